/*
 * AddSwitchInterfaces reads each port's settings from the switch's variables, named after the port
 * with a suffix. It also appends one Vlan interface per typed VLAN interface. NegotiateTrunks
 * reads the far port's mode, so it needs peers already linked and all switches' modes read.
 * VlanExists needs n.vlans sorted ascending, because it uses a binary search.
 */
#include "net/SwitchInterfaces.h"

#include <algorithm>

#include "common/Ipv4.h"
#include "common/Text.h"
#include "store/VlanInterfaces.h"

namespace net {

void AddSwitchInterfaces(Network& n, DeviceId sw, store::RouterVariables& vars) {
  const std::string name = n.device(sw).name;
  // A variable that is not set reads as empty, which parses as no number and matches no keyword.
  auto var = [&](const std::string& variable) { return vars.Get(variable, name).value_or(""); };
  for (IfaceId id : n.device(sw).interfaces) {
    Interface& f = n.interfaces[static_cast<std::size_t>(id)];
    f.switchPort = true;
    long long vlan = 1;
    // A missing, unparsable, zero or negative VLAN leaves f.vlan as it was.
    if (common::ParseInt(var(f.name + "_vlan"), vlan) && vlan > 0) f.vlan = static_cast<int>(vlan);
    // Only a port whose show says its mode is dynamic negotiates.
    if (common::IEquals(var(f.name + "_trunk_opmode"), "trunk"))
      f.portMode = PortMode::Trunk;
    else if (common::IEquals(var(f.name + "_mode"), "dynamic"))
      f.portMode = PortMode::Dynamic;
    // A port's state is the switch's own setting; its routing row keeps none.
    f.up = !common::IEquals(var(f.name + "_shutdown"), "down");
    // Ports never keep an address, whatever their row held.
    f.address.reset();
  }
  for (const auto& typed : store::VlanInterfaces(vars, name)) {
    Interface m;
    // The id is the interface's position in n.interfaces, taken before the push, so it can be used
    // as an index.
    m.id = static_cast<IfaceId>(n.interfaces.size());
    m.device = sw;
    m.name = "Vlan" + std::to_string(typed.vlan);
    m.kind = InterfaceKind::Vlan;
    m.vlan = typed.vlan;
    m.address = common::ParseIpv4(typed.address);
    m.mask = common::ParseIpv4(typed.mask).value_or(0);
    // An unparsable mask drops the address as well, so an address is never kept with the fallback
    // mask of 0.
    if (!common::ParseIpv4(typed.mask)) m.address.reset();
    m.up = !typed.shutdown;
    n.devices[static_cast<std::size_t>(sw)].interfaces.push_back(m.id);
    n.interfaces.push_back(std::move(m));
  }
}

void NegotiateTrunks(Network& n) {
  for (Interface& f : n.interfaces) {
    if (!f.switchPort) continue;
    const Interface* far = f.peer ? &n.iface(*f.peer) : nullptr;
    // For example, a dynamic port facing a port set to trunk becomes a trunk. Two dynamic ports
    // facing each other both stay access ports. A dynamic port with no peer, or facing a router,
    // also stays an access port.
    f.trunk = f.portMode == PortMode::Trunk ||
              (f.portMode == PortMode::Dynamic && far && far->switchPort && far->portMode == PortMode::Trunk);
  }
}

bool VlanExists(const Network& n, int vlan) {
  // VLANs 1002 to 1005 count as existing even when n.vlans lacks them.
  return (vlan >= 1002 && vlan <= 1005) || std::binary_search(n.vlans.begin(), n.vlans.end(), vlan);
}

bool PortInactive(const Network& n, const Interface& port) {
  // A trunk is never inactive, whatever its own VLAN.
  return port.switchPort && !port.trunk && !VlanExists(n, port.vlan);
}

}  // namespace net
