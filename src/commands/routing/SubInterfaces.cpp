#include "commands/routing/SubInterfaces.h"

#include "commands/DeviceRows.h"
#include "commands/InterfaceAddresses.h"
#include "commands/routing/FrameInterface.h"
#include "commands/routing/FrameRelayMaps.h"
#include "common/Db.h"
#include "common/Text.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/FrameRelayRows.h"
#include "net/tables/InterfaceRows.h"
#include "net/tables/SubInterfaceRows.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"
#include "store/VlanInterfaces.h"

namespace commands::routing {

namespace tables = net::tables;

bool HasSubInterfaces(store::Session& s, const store::LineTarget& at) {
  return tables::HasSubInterfaceMaps(s.Tables(), at.device, at.intName);
}

bool CanCreateSubInterface(store::Session& s, const store::LineTarget& at) {
  bool addressed = tables::InterfaceAddress(s.Tables(), at.device, at.intName).has_value();
  bool mapped = tables::HasMainInterfaceMap(s.Tables(), at.device, at.intName);
  return !addressed && !mapped;
}

bool SubInterfaceExists(store::Session& s, const store::LineTarget& at) {
  long long index = FrameInterfaceIndex(s, at);
  return index != 0 && net::tables::SubInterfaceMapExists(s.Tables(), index, at.subIntNum);
}

void CreateSubInterface(Context& c) {
  store::Session& s = c.session;
  const store::LineTarget& at = c.target;
  common::Transaction unit(*s.db);
  long long no = tables::RoutingDeviceNumber(s.Tables(), at.device).value_or(0);
  long long index = FrameInterfaceIndex(s, at);
  if (no == 0 || index == 0 || at.subIntNum < 1) {
    // Rows under number 0 would belong to no device and be made again at
    // every entry; the sub-interface is not entered at all.
    RefuseUnknownFrameInterface(s, at.device, at.intName);
    c.Move([](store::LineTarget& to) {
      to.mode = store::ConsoleMode::Config;
      to.intName.clear();
      to.intContext = store::kNillMarker;
      to.subIntNum = -1;
    });
    return;
  }
  if (net::tables::SubInterfaceMapExists(s.Tables(), index, at.subIntNum)) return;  // entered again unchanged

  tables::AddSubInterfaceMap(s.Tables(), index, at.subIntNum);
  // A loaded network may already hold the routing rows of a sub-interface
  // whose map row it lacks; they are not doubled.
  std::string name = SubInterfaceName(s, at);
  // It is up or down with its main interface, as "no shutdown" on the
  // main interface leaves it; its own "shutdown" takes it down alone.
  if (!tables::HasInterfaceRow(s.Tables(), no, name))
    tables::AddSubInterfaceRoutingRows(s.Tables(), no, at.device, name,
                                       tables::RoutingInterfaceUp(s.Tables(), no, at.intName));
  unit.Commit();
}

void SubInterfacesFollowMain(store::Session& s, const store::LineTarget& at, bool mainUp) {
  auto noKnown = tables::RoutingDeviceNumber(s.Tables(), at.device);
  if (!noKnown) return;
  const long long no = *noKnown;
  for (const auto& sub : tables::SubInterfaceMapsOf(s.Tables(), at.device, at.intName))
    tables::WriteInterfaceStatus(s.Tables(), no, MainInterfaceName(s, at) + "." + std::to_string(sub.number),
                                 mainUp && sub.adminUp);
}

bool MainInterfaceUp(store::Session& s, const store::LineTarget& at) {
  auto no = tables::RoutingDeviceNumber(s.Tables(), at.device);
  return no && tables::RoutingInterfaceUp(s.Tables(), *no, at.intName);
}

bool IsSubintAddressAssigned(store::Session& s, const store::LineTarget& at, const std::string& address) {
  // Unlike an interface's own test, the sub-interface's own routing row
  // counts: its address cannot be typed again.
  bool taken = tables::AnyInterfaceHoldsAddress(s.Tables(), address);

  store::RouterVariables vars(*s.db, s.tables);
  for (auto& held : store::VlanInterfaceAddresses(vars))
    if (held.address == address) {
      taken = true;
      break;
    }

  for (const auto& owner : tables::SubInterfacesWithAddress(s.Tables(), address))
    if (owner.device != at.device || !common::IEquals(owner.intName, at.intName) || owner.subIntNum != at.subIntNum)
      taken = true;
  return taken;
}

void SetSubIntIpAddress(store::Session& s, const store::LineTarget& at, const std::string& address,
                        const std::string& mask) {
  if (at.subIntNum == -1) {
    s.CmdResponse = kCreateSubInterfaceFirst;
    return;
  }
  common::Transaction unit(*s.db);
  long long index = FrameInterfaceIndex(s, at);
  std::string name = SubInterfaceName(s, at);
  if (index == 0) return RefuseUnknownFrameInterface(s, at.device, at.intName);
  if (!net::tables::SubInterfaceMapExists(s.Tables(), index, at.subIntNum)) return RefuseUnknownInterface(s, name);

  tables::SetSubInterfaceMapAddress(s.Tables(), index, at.subIntNum, tables::AddressAndMask{address, mask});
  // The routing rows are an interface address's like any other. The circuit
  // to the far end the network model works out from the DLCIs and subnets.
  if (!SetInterfaceAddress(s, at.device, name, address, mask))
    return RefuseUnknownFrameInterface(s, at.device, name);  // the map row's address goes with the unit
  unit.Commit();
}

void RemoveSubIntIpAddress(store::Session& s, const store::LineTarget& at) {
  if (at.subIntNum == -1) {
    s.CmdResponse = kCreateSubInterfaceFirst;
    return;
  }
  common::Transaction unit(*s.db);
  long long index = FrameInterfaceIndex(s, at);
  if (index == 0) return RefuseUnknownFrameInterface(s, at.device, at.intName);
  std::string name = SubInterfaceName(s, at);
  if (!net::tables::SubInterfaceMapExists(s.Tables(), index, at.subIntNum)) return RefuseUnknownInterface(s, name);

  // Only the address goes: the sub-interface, its DLCI, its map and its
  // link to the peer stay, so the learner can address it again without
  // recabling anything.
  tables::SetSubInterfaceMapAddress(s.Tables(), index, at.subIntNum, std::nullopt);
  if (!RemoveIpAddress(s, at.device, name)) return RefuseUnknownDevice(s, at.device);
  unit.Commit();
}

void RemoveSubInterface(Context& c) {
  store::Session& s = c.session;
  const store::LineTarget& at = c.target;
  const std::string name = SubInterfaceName(s, at);
  const long long number = at.subIntNum;
  // The line named the sub-interface only: the console configures none.
  c.Move([](store::LineTarget& to) { to.subIntNum = -1; });
  common::Transaction unit(*s.db);
  const long long index = FrameInterfaceIndex(s, at);
  auto no = tables::RoutingDeviceNumber(s.Tables(), at.device);
  if (index == 0 || !no) return RefuseUnknownFrameInterface(s, at.device, at.intName);
  if (number < 1 || !net::tables::SubInterfaceMapExists(s.Tables(), index, number))
    return RefuseUnknownInterface(s, name);
  tables::RemoveSubInterfaceMap(s.Tables(), index, number);
  tables::RemoveSubInterfaceRoutingRows(s.Tables(), *no, at.device, name);
  unit.Commit();
}

}  // namespace commands::routing
