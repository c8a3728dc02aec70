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

bool HasSubInterfaces(store::Session& s, const std::string& device) {
  return tables::HasSubInterfaceMaps(s.Tables(), device, s.pos.CurIntName);
}

bool CanCreateSubInterface(store::Session& s, const std::string& device) {
  bool addressed = tables::InterfaceAddress(s.Tables(), device, s.pos.CurIntName).has_value();
  bool mapped = tables::HasMainInterfaceMap(s.Tables(), device, s.pos.CurIntName);
  return !addressed && !mapped;
}

bool SubInterfaceExists(store::Session& s, const std::string& device) {
  long long index = FrameInterfaceIndex(s, device);
  return index != 0 && net::tables::SubInterfaceMapExists(s.Tables(), index, s.pos.CurSubIntNum);
}

void CreateSubInterface(store::Session& s, const std::string& device) {
  common::Transaction unit(*s.db);
  long long no = tables::RoutingDeviceNumber(s.Tables(), device).value_or(0);
  long long index = FrameInterfaceIndex(s, device);
  if (no == 0 || index == 0 || s.pos.CurSubIntNum < 1) {
    // Rows under number 0 would belong to no device and be made again at
    // every entry; the sub-interface is not entered at all.
    RefuseUnknownFrameInterface(s, device, s.pos.CurIntName);
    s.pos.Mode = store::ConsoleMode::Config;
    s.pos.CurIntName.clear();
    s.pos.CurIntContext = store::kNillMarker;
    s.pos.CurSubIntNum = -1;
    return;
  }
  if (net::tables::SubInterfaceMapExists(s.Tables(), index, s.pos.CurSubIntNum)) return;  // entered again unchanged

  tables::AddSubInterfaceMap(s.Tables(), index, s.pos.CurSubIntNum);
  // A loaded network may already hold the routing rows of a sub-interface
  // whose map row it lacks; they are not doubled.
  std::string name = SubInterfaceName(s, device);
  // It is up or down with its main interface, as "no shutdown" on the
  // main interface leaves it; its own "shutdown" takes it down alone.
  if (!tables::HasInterfaceRow(s.Tables(), no, name))
    tables::AddSubInterfaceRoutingRows(s.Tables(), no, name,
                                       tables::RoutingInterfaceUp(s.Tables(), no, s.pos.CurIntName));
  unit.Commit();
}

void SubInterfacesFollowMain(store::Session& s, const std::string& device, bool mainUp) {
  auto noKnown = tables::RoutingDeviceNumber(s.Tables(), device);
  if (!noKnown) return;
  const long long no = *noKnown;
  for (const auto& sub : tables::SubInterfaceMapsOf(s.Tables(), device, s.pos.CurIntName))
    tables::WriteInterfaceStatus(s.Tables(), no, MainInterfaceName(s, device) + "." + std::to_string(sub.number),
                                 mainUp && sub.adminUp);
}

bool MainInterfaceUp(store::Session& s, const std::string& device) {
  auto no = tables::RoutingDeviceNumber(s.Tables(), device);
  return no && tables::RoutingInterfaceUp(s.Tables(), *no, s.pos.CurIntName);
}

bool IsSubintAddressAssigned(store::Session& s, const std::string& device, const std::string& address) {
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
    if (owner.device != device || !common::IEquals(owner.intName, s.pos.CurIntName) ||
        owner.subIntNum != s.pos.CurSubIntNum)
      taken = true;
  return taken;
}

void SetSubIntIpAddress(store::Session& s, const std::string& device, const std::string& address,
                        const std::string& mask) {
  if (s.pos.CurSubIntNum == -1) {
    s.CmdResponse = kCreateSubInterfaceFirst;
    return;
  }
  common::Transaction unit(*s.db);
  long long index = FrameInterfaceIndex(s, device);
  std::string name = SubInterfaceName(s, device);
  if (index == 0) return RefuseUnknownFrameInterface(s, device, s.pos.CurIntName);
  if (!net::tables::SubInterfaceMapExists(s.Tables(), index, s.pos.CurSubIntNum))
    return RefuseUnknownInterface(s, name);

  tables::SetSubInterfaceMapAddress(s.Tables(), index, s.pos.CurSubIntNum, tables::AddressAndMask{address, mask});
  // The routing rows are an interface address's like any other. The circuit
  // to the far end the network model works out from the DLCIs and subnets.
  if (!SetInterfaceAddress(s, device, name, address, mask))
    return RefuseUnknownFrameInterface(s, device, name);  // the map row's address goes with the unit
  unit.Commit();
}

void RemoveSubIntIpAddress(store::Session& s, const std::string& device) {
  if (s.pos.CurSubIntNum == -1) {
    s.CmdResponse = kCreateSubInterfaceFirst;
    return;
  }
  common::Transaction unit(*s.db);
  long long index = FrameInterfaceIndex(s, device);
  if (index == 0) return RefuseUnknownFrameInterface(s, device, s.pos.CurIntName);
  std::string name = SubInterfaceName(s, device);
  if (!net::tables::SubInterfaceMapExists(s.Tables(), index, s.pos.CurSubIntNum))
    return RefuseUnknownInterface(s, name);

  // Only the address goes: the sub-interface, its DLCI, its map and its
  // link to the peer stay, so the learner can address it again without
  // recabling anything.
  tables::SetSubInterfaceMapAddress(s.Tables(), index, s.pos.CurSubIntNum, std::nullopt);
  if (!RemoveIpAddress(s, device, name)) return RefuseUnknownDevice(s, device);
  unit.Commit();
}

void RemoveSubInterface(store::Session& s, const std::string& device) {
  const std::string name = SubInterfaceName(s, device);
  const long long number = s.pos.CurSubIntNum;
  // The line named the sub-interface only: the console configures none.
  s.pos.CurSubIntNum = -1;
  common::Transaction unit(*s.db);
  const long long index = FrameInterfaceIndex(s, device);
  auto no = tables::RoutingDeviceNumber(s.Tables(), device);
  if (index == 0 || !no) return RefuseUnknownFrameInterface(s, device, s.pos.CurIntName);
  if (number < 1 || !net::tables::SubInterfaceMapExists(s.Tables(), index, number))
    return RefuseUnknownInterface(s, name);
  tables::RemoveSubInterfaceMap(s.Tables(), index, number);
  tables::RemoveSubInterfaceRoutingRows(s.Tables(), *no, device, name);
  unit.Commit();
}

}  // namespace commands::routing
