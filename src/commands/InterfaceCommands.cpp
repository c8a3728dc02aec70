// The write of a router's interface and sub-interface commands: their
// variables are columns of int_det (interface) or frame_map (sub-interface).
// What a command does beyond that write is its action's.
#include "commands/ActionTable.h"
#include "commands/ConfigExecutors.h"
#include "commands/ConfigLine.h"
#include "commands/CurrentInterface.h"
#include "commands/DeviceRows.h"
#include "commands/routing/FrameInterface.h"
#include "common/Db.h"
#include "common/Text.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/FrameRelayRows.h"
#include "net/tables/InterfaceRows.h"
#include "net/tables/InterfaceSettingRows.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace commands {

namespace tables = net::tables;

namespace {

void InterfacePath(ConfigLine& line, const Action* action) {
  store::Session& s = line.session;
  const long long index = line.interfaceIndex;
  if (!tables::HasInterfaceSettings(s.Tables(), index, s.pos.CurIntName))
    return RefuseUnknownInterface(s, s.pos.CurIntName);
  const std::string intName = s.pos.CurIntName;
  line.write = [&s, &line, index, intName](std::size_t i, const std::string& value) {
    tables::WriteInterfaceSetting(s.Tables(), index, intName, line.names[i], value);
  };
  line.WriteWithSteps(action);
}

void SubInterfacePath(ConfigLine& line, const Action* action) {
  store::Session& s = line.session;
  std::string subName = SubInterfaceName(s, line.device);
  auto frameIndex = tables::FrameInterfaceIndex(s.Tables(), line.device, s.pos.CurIntName);
  // Without its own row (never created, or removed by "no ip address") a
  // sub-interface takes nothing: the writes would land on the main
  // interface's maps.
  if (!frameIndex || s.pos.CurSubIntNum < 0 ||
      !tables::SubInterfaceMapExists(s.Tables(), *frameIndex, s.pos.CurSubIntNum))
    return RefuseUnknownInterface(s, subName);
  line.write = [&s, &line, frame = *frameIndex, sub = s.pos.CurSubIntNum](std::size_t i, const std::string& value) {
    tables::WriteSubInterfaceSetting(s.Tables(), frame, sub, line.names[i], value);
  };
  line.WriteWithSteps(action);
}

}  // namespace

void ExecInterfaceCmd(store::Session& s, const std::string& device, const std::vector<std::string>& names,
                      const Action* action, const Args& args) {
  common::Transaction unit(*s.db);
  CompleteCurrentInterface(s.pos);
  store::RouterVariables vars(*s.db, s.tables);
  ConfigLine line(s, args, device, vars, names, nullptr);
  line.interfaceIndex = tables::InterfaceDeviceIndex(s.Tables(), device).value_or(0);
  if (line.interfaceIndex == 0)
    RefuseUnknownDevice(s, device);
  else if (s.pos.Mode == store::ConsoleMode::SubInterface)
    SubInterfacePath(line, action);
  else
    InterfacePath(line, action);
  unit.Commit();
}

}  // namespace commands
