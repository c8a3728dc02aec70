// Split horizon as RIP's routes follow it where a hub's one interface
// reaches two spokes that do not hear each other: on a frame relay main
// interface it is off, so each spoke learns the other's LAN through the hub;
// on a sub-interface or an Ethernet it holds, and neither does. The console's
// frame relay joins only the two ends of one cable, so the hub's hearing is
// given to the routes as the routers would have it.
#include <gtest/gtest.h>

#include <string>

#include "net/RipRoutes.h"
#include "net/RoutingStatements.h"

namespace {

using net::Addr;
using net::Adjacency;

constexpr Addr Ip(Addr a, Addr b, Addr c, Addr d) { return a << 24 | b << 16 | c << 8 | d; }

struct HubCase {
  const char* name;
  net::InterfaceKind kind;
  bool frameRelay, subInterface, spokesLearn;
};

class Hub {
 public:
  explicit Hub(const HubCase& c) {
    for (int d = 0; d < 3; ++d) {
      net::Device device;
      device.id = d;
      device.name = d == 0 ? "Hub" : "Spoke" + std::to_string(d);
      n.devices.push_back(device);
    }
    if (c.subInterface) mainOfHub = Add(0, c.kind, std::nullopt, true);
    hub = Add(0, c.kind, Ip(10, 1, 1, 1), c.frameRelay);
    if (c.subInterface) n.interfaces[static_cast<std::size_t>(hub)].main = mainOfHub;
    for (int s = 1; s <= 2; ++s) {
      spoke[s] = Add(s, c.kind, Ip(10, 1, 1, 1 + static_cast<Addr>(s)), c.frameRelay);
      lan[s] = Add(s, net::InterfaceKind::Ethernet, Ip(192, 168, static_cast<Addr>(s), 1), false, 0xFFFFFF00u);
      // The hub hears both spokes, and each spoke the hub alone.
      adjacent[0].push_back({hub, spoke[s]});
      adjacent[static_cast<std::size_t>(s)].push_back({spoke[s], hub});
      net::Prefix& p = prefixes[{Ip(192, 168, static_cast<Addr>(s), 0), 0xFFFFFF00u}];
      p.subnet = {Ip(192, 168, static_cast<Addr>(s), 0), 0xFFFFFF00u};
      p.origins[net::Index(net::Protocol::Rip)].push_back(lan[s]);
    }
  }

  net::Network n;
  std::vector<std::vector<Adjacency>> adjacent{3};
  net::Prefixes prefixes;
  net::IfaceId mainOfHub = -1, hub = -1, spoke[3]{}, lan[3]{};

 private:
  net::IfaceId Add(net::DeviceId d, net::InterfaceKind kind, std::optional<Addr> address, bool frameRelay,
                   Addr mask = 0xFFFFFF00u) {
    net::Interface f;
    f.id = static_cast<net::IfaceId>(n.interfaces.size());
    f.device = d;
    f.kind = kind;
    f.address = address;
    f.mask = mask;
    f.up = f.protocolUp = true;
    f.status = net::LineStatus::Up;
    f.frameRelay = frameRelay;
    f.covered[net::Index(net::Protocol::Rip)] = address.has_value();
    n.devices[static_cast<std::size_t>(d)].interfaces.push_back(f.id);
    n.interfaces.push_back(f);
    return f.id;
  }
};

TEST(RipSplitHorizonTest, OffOnAFrameRelayMainInterfaceOnlySoSpokesLearnEachOtherThroughTheHub) {
  const HubCase cases[] = {
      {"frame relay main interface", net::InterfaceKind::Serial, true, false, true},
      {"frame relay sub-interface", net::InterfaceKind::Serial, true, true, false},
      {"Ethernet", net::InterfaceKind::Ethernet, false, false, false},
  };
  for (const HubCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Hub h(c);
    const net::ClassfulBorders borders(h.n);
    const net::RipRoutes rip(h.n, h.adjacent, borders);
    for (int s = 1; s <= 2; ++s) {
      const int other = 3 - s;
      const net::Prefix& far = h.prefixes.at({Ip(192, 168, static_cast<Addr>(other), 0), 0xFFFFFF00u});
      // The hub itself learns each spoke's LAN from that spoke.
      const auto atHub = rip.RouteAt(far, rip.CostsToward(far), 0);
      ASSERT_TRUE(atHub);
      EXPECT_EQ(atHub->metric, 1);
      const auto forwarded = rip.RouteAt(far, rip.CostsToward(far), s);
      const auto table = rip.RoutesFrom(s, h.prefixes);
      const auto listed = table.find({far.subnet.network, far.subnet.mask});
      EXPECT_EQ(forwarded.has_value(), c.spokesLearn) << "spoke " << s;
      EXPECT_EQ(listed != table.end(), c.spokesLearn) << "spoke " << s;
      if (!forwarded || listed == table.end()) continue;
      EXPECT_EQ(forwarded->metric, 2);
      EXPECT_EQ(forwarded->hops, (std::vector<Adjacency>{{h.spoke[s], h.hub}}));
      EXPECT_EQ(listed->second.metric, 2);
      EXPECT_EQ(listed->second.hops, forwarded->hops);
    }
  }
}

}  // namespace
