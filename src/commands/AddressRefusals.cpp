#include "commands/AddressRefusals.h"

#include <cctype>
#include <cstdio>

#include "commands/switching/VlanInterfaceSteps.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/InterfaceKind.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/InterfaceKinds.h"
#include "net/tables/InterfaceRows.h"
#include "store/VlanInterfaces.h"

namespace commands {

namespace {

bool Contiguous(std::uint32_t mask) {
  std::uint32_t hosts = ~mask;
  return (hosts & (hosts + 1)) == 0;
}

int PrefixLength(std::uint32_t mask) {
  int n = 0;
  for (std::uint32_t m = mask; m & 0x80000000u; m <<= 1) ++n;
  return n;
}

std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

// "This network" (0), the loopback range (127), multicast (224 to 239) and
// the reserved class E (240 and up) name no single host.
bool HostClass(std::uint32_t address) {
  const std::uint32_t first = address >> 24;
  return first != 0 && first != 127 && first < 224;
}

// As the router prints its interfaces: "Serial1", "Ethernet0".
std::string Shown(std::string name) {
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace

std::optional<std::string> AddressRefusal(store::Session& s, const store::LineTarget& at, const std::string& address,
                                          const std::string& mask, const std::string& intName) {
  const std::string& device = at.device;
  auto a = common::ParseIpv4(address), m = common::ParseIpv4(mask);
  if (!a || !m) return std::nullopt;
  if (!HostClass(*a)) return "Not a valid host address - " + address;
  // A zero mask leaves no network: the router refuses it as it does a broken one.
  if (*m == 0 || !Contiguous(*m)) return "Bad mask " + Hex(*m) + " for address " + address;
  // /31 and /32 have no host part to spare: every address of them is a host.
  // A LAN interface needs room in its subnet for the hosts it serves: a
  // router gives it no single address.
  int prefix = PrefixLength(*m);
  if ((prefix <= 30 && (*a == (*a & *m) || *a == (*a | ~*m))) ||
      (prefix == 32 && net::IsEthernet(net::tables::InterfaceKindOf(s.Tables(), device, intName))))
    return "Bad mask /" + std::to_string(prefix) + " for address " + address;

  // Two subnets overlap when the wider one holds the other.
  auto overlap = [&](std::optional<std::uint32_t> b, std::optional<std::uint32_t> n,
                     const std::string& name) -> std::optional<std::string> {
    if (!b || !n) return std::nullopt;
    std::uint32_t wider = *m & *n;
    if ((*a & wider) != (*b & wider)) return std::nullopt;
    return "% " + common::FormatIpv4(*a & *m) + " overlaps with " + name;
  };
  // A switch's addresses are those of its VLAN interfaces.
  if (at.kind == store::DeviceKind::Switch) {
    auto own = switching::ConsoleVlanInterface(at).value_or(1);
    store::RouterVariables vars(*s.db, s.tables);
    for (const auto& other : store::VlanInterfaces(vars, device))
      if (other.vlan != own)
        if (auto refusal = overlap(common::ParseIpv4(other.address), common::ParseIpv4(other.mask),
                                   "Vlan" + std::to_string(other.vlan)))
          return refusal;
    return std::nullopt;
  }
  long long no = net::tables::RoutingDeviceNumber(s.Tables(), device).value_or(0);
  if (no == 0) return std::nullopt;
  for (const auto& other : net::tables::InterfaceSubnets(s.Tables(), no)) {
    if (common::IEquals(other.name, intName)) continue;
    if (auto refusal = overlap(other.address, other.mask, Shown(other.name))) return refusal;
  }
  return std::nullopt;
}

}  // namespace commands
