#include "commands/InterfaceAddresses.h"

#include "commands/switching/VlanInterfaceSteps.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/FrameRelayRows.h"
#include "net/tables/InterfaceRows.h"
#include "net/tables/InterfaceSettingRows.h"
#include "store/RouterVariables.h"
#include "store/VlanInterfaces.h"

namespace commands {

namespace tables = net::tables;

bool IsAddressAssigned(store::Session& s, const store::LineTarget& at, const std::string& address) {
  if (!common::IsIpv4(address)) return false;
  bool taken = false;

  // Interfaces: any row but the place's own interface.
  for (const auto& held : tables::InterfacesWithAddress(s.Tables(), address))
    if (!common::IEquals(held.device, at.device) || !common::IEquals(held.interface, at.intName)) taken = true;

  // Switch VLAN interfaces but the one the place is in; a shipped value
  // stays taken even after its switch changed its own address.
  store::RouterVariables vars(*s.db, s.tables);
  const auto own = switching::ConsoleVlanInterface(at);
  for (auto& held : store::VlanInterfaceAddresses(vars)) {
    bool itself = !held.pristine && common::IEquals(held.device, at.device) && own == held.vlan;
    if (held.address == address && !itself) {
      taken = true;
      break;
    }
  }

  // Frame-relay sub-interfaces of every device.
  if (tables::SubInterfaceHoldsAddress(s.Tables(), address)) taken = true;
  return taken;
}

bool SetInterfaceAddress(store::Session& s, const std::string& device, const std::string& intName,
                         const std::string& address, const std::string& mask) {
  if (!common::IsIpv4(address) || !common::IsIpv4(mask)) return false;
  long long no = tables::RoutingDeviceNumber(s.Tables(), device).value_or(0);
  if (no == 0 || !tables::HasInterfaceRow(s.Tables(), no, intName)) return false;

  // What follows from the address (the router id, what the peer sees of
  // it) the network model works out.
  tables::WriteInterfaceAddress(s.Tables(), no, intName, address, mask);
  return true;
}

bool RemoveIpAddress(store::Session& s, const std::string& device, const std::string& intName) {
  long long no = tables::RoutingDeviceNumber(s.Tables(), device).value_or(0);
  if (no == 0) return false;

  tables::WriteInterfaceAddress(s.Tables(), no, intName, std::nullopt, std::nullopt);
  tables::ClearInterfaceSettingsAddress(s.Tables(), no, intName);
  return true;
}

bool SetInterfaceAddress(store::Session& s, const store::LineTarget& at, const std::string& address,
                         const std::string& mask) {
  return SetInterfaceAddress(s, at.device, at.intName, address, mask);
}

bool RemoveIpAddress(store::Session& s, const store::LineTarget& at) {
  return RemoveIpAddress(s, at.device, at.intName);
}

}  // namespace commands
