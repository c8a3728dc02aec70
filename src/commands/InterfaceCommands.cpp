// The write of a router's interface and sub-interface commands: their
// variables are columns of int_det (interface) or frame_map (sub-interface).
// What a command does beyond that write is its action's.
#include <utility>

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
  const std::string intName = line.target.intName;
  if (!tables::HasInterfaceSettings(s.Tables(), index, intName)) return RefuseUnknownInterface(s, intName);
  line.write = [&s, &line, index, intName](std::size_t i, const std::string& value) {
    tables::WriteInterfaceSetting(s.Tables(), index, intName, line.names[i], value);
  };
  line.WriteWithSteps(action);
}

void SubInterfacePath(ConfigLine& line, const Action* action) {
  store::Session& s = line.session;
  std::string subName = SubInterfaceName(s, line.target);
  auto frameIndex = tables::FrameInterfaceIndex(s.Tables(), line.target.device, line.target.intName);
  // Without its own row (never created, or removed by "no ip address") a
  // sub-interface takes nothing: the writes would land on the main
  // interface's maps.
  const long long sub = line.target.subIntNum;
  if (!frameIndex || sub < 0 || !tables::SubInterfaceMapExists(s.Tables(), *frameIndex, sub))
    return RefuseUnknownInterface(s, subName);
  line.write = [&s, &line, frame = *frameIndex, sub](std::size_t i, const std::string& value) {
    tables::WriteSubInterfaceSetting(s.Tables(), frame, sub, line.names[i], value);
  };
  line.WriteWithSteps(action);
}

}  // namespace

void ExecInterfaceCmd(store::Session& s, store::LineTarget at, const std::vector<std::string>& names,
                      const Action* action, const Args& args) {
  common::Transaction unit(*s.db);
  store::RouterVariables vars(*s.db, s.tables);
  ConfigLine line(s, args, std::move(at), vars, names, nullptr);
  // A loopback taken up by "interface loopback N" is known by its number from now on.
  line.Move([](store::LineTarget& to) { to.intName = CurrentInterface(to); });
  const std::string& device = line.target.device;
  line.interfaceIndex = tables::InterfaceDeviceIndex(s.Tables(), device).value_or(0);
  if (line.interfaceIndex == 0)
    RefuseUnknownDevice(s, device);
  else if (line.target.mode == store::ConsoleMode::SubInterface)
    SubInterfacePath(line, action);
  else
    InterfacePath(line, action);
  unit.Commit();
}

}  // namespace commands
