#include "commands/routing/FrameRelayMaps.h"

#include <optional>
#include <string>
#include <vector>

#include "commands/DeviceRows.h"
#include "commands/routing/FrameInterface.h"
#include "common/Db.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/tables/FrameRelayRows.h"

namespace commands::routing {

using net::tables::FrameMap;

namespace {

// The map the line names: the protocol, the address and the DLCI, then
// "broadcast" and the encapsulation when typed. Nothing when the address or
// the DLCI is not one.
std::optional<FrameMap> ReadMap(const Args& args) {
  auto protocol = args.Word(0);
  auto dlci = args.Number(0);
  if (!protocol || !args.Address(0) || !dlci) return std::nullopt;
  FrameMap m;
  m.protocol = *protocol;
  m.address = args.AddressText(0);
  m.dlci = *dlci;
  m.broadcast = args.Has("broadcast");
  for (const char* type : {"cisco", "ietf"})
    if (args.Has(type)) m.frameType = type;
  return m;
}

// The interface a map command works on, after the refusals the map
// commands share; 0 when the command is refused or does nothing here.
long long MapInterface(store::Session& s, const store::LineTarget& at, bool& sub) {
  sub = at.mode == store::ConsoleMode::SubInterface;
  if (!sub && at.mode != store::ConsoleMode::Interface) return 0;
  if (sub && at.subIntNum == -1) {
    s.CmdResponse = kCreateSubInterface;
    return 0;
  }
  long long index = FrameInterfaceIndex(s, at);
  if (index == 0) {
    RefuseUnknownFrameInterface(s, at.device, at.intName);
  } else if (sub && !net::tables::SubInterfaceMapExists(s.Tables(), index, at.subIntNum)) {
    RefuseUnknownInterface(s, SubInterfaceName(s, at));
    index = 0;
  }
  return index;
}

}  // namespace

void SetFrameRelayMap(store::Session& s, const store::LineTarget& at, const Args& args) {
  bool sub = false;
  long long index = MapInterface(s, at, sub);
  auto map = ReadMap(args);
  if (index == 0 || !map) return;
  common::Transaction unit(*s.db);

  if (sub) {
    // One map per sub-interface: the new one replaces it, whatever DLCI
    // another sub-interface carries.
    net::tables::SetSubInterfaceMap(s.Tables(), index, at.subIntNum, *map);
  } else {
    // A DLCI names one circuit of the interface, whether a main-interface
    // map or a sub-interface's map carries it.
    if (net::tables::DlciInUse(s.Tables(), index, map->dlci)) {
      s.CmdResponse = kDlciTaken;
      return;
    }
    net::tables::AddMainInterfaceMap(s.Tables(), index, *map);
  }
  unit.Commit();
}

void RemoveFrameRelayMap(store::Session& s, const store::LineTarget& at, const Args& args) {
  bool sub = false;
  long long index = MapInterface(s, at, sub);
  auto map = ReadMap(args);
  if (index == 0 || !map) return;
  common::Transaction unit(*s.db);
  // The sub-interface stays with its address and DLCI; only its map
  // columns go back to what a new sub-interface has.
  if (sub)
    net::tables::ClearSubInterfaceMap(s.Tables(), index, at.subIntNum, *map);
  else
    net::tables::RemoveMainInterfaceMap(s.Tables(), index, *map);
  unit.Commit();
}

namespace {

// The frame_ip index of the sub-interface the place configures; 0, with
// the console's answer, when there is none.
long long DlciSubInterface(store::Session& s, const store::LineTarget& at) {
  if (at.subIntNum == -1) {
    s.CmdResponse = kCreateSubInterfaceFirst;
    return 0;
  }
  long long index = FrameInterfaceIndex(s, at);
  if (index == 0) {
    RefuseUnknownFrameInterface(s, at.device, at.intName);
  } else if (!net::tables::SubInterfaceMapExists(s.Tables(), index, at.subIntNum)) {
    RefuseUnknownInterface(s, SubInterfaceName(s, at));
    index = 0;
  }
  return index;
}

}  // namespace

void SetIntDlciNum(store::Session& s, const store::LineTarget& at, long long dlci) {
  common::Transaction unit(*s.db);
  const long long index = DlciSubInterface(s, at);
  if (index == 0) return;
  net::tables::SetSubInterfaceDlci(s.Tables(), index, at.subIntNum, dlci);
  unit.Commit();
}

void RemoveIntDlciNum(store::Session& s, const store::LineTarget& at, long long dlci) {
  common::Transaction unit(*s.db);
  const long long index = DlciSubInterface(s, at);
  if (index == 0) return;
  net::tables::RemoveSubInterfaceDlci(s.Tables(), index, at.subIntNum, dlci);
  unit.Commit();
}

}  // namespace commands::routing
