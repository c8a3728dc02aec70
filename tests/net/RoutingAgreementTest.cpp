// A router's routing table (one search from it, for the show) and the route
// it forwards a packet by (one search per network, for every router at
// once, for ping and traceroute) come from the same rules: on many generated
// networks (OSPF areas with mismatched ends, stub and totally stubby areas,
// loopbacks, typed bandwidths, RIP beside OSPF, interfaces down, switches
// where the routers elect a DR and a list may part a pair) every route the
// table lists is exactly the route forwarded by, and nothing forwarded by is
// missing from the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "common/Ipv4.h"
#include "net/Routing.h"
#include "support/GeneratedRouters.h"

namespace {

using net::Addr;
using testsupport::AreasBuilder;
using testsupport::ClassfulBuilder;

std::string Text(const net::Route& r) {
  std::string out = common::FormatIpv4(r.subnet.network) + "/" + common::FormatIpv4(r.subnet.mask) + " " +
                    std::to_string(static_cast<int>(r.source)) + (r.interArea ? " IA " : " ") +
                    std::to_string(r.metric) + (r.summary ? " summary" : "");
  for (const auto& p : r.paths) out += " via " + std::to_string(p.out) + "," + common::FormatIpv4(p.via.value_or(0));
  return out;
}

TEST(RoutingAgreementTest, TheTableListsWhatEachRouterForwardsBy) {
  int routes = 0, interArea = 0, defaults = 0, multiPath = 0, networkLsas = 0, partedSwitches = 0;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const net::Network n = AreasBuilder(seed).Make();
    std::set<std::pair<Addr, Addr>> networks{{0, 0}};
    for (const auto& f : n.interfaces) {
      networks.insert({*f.address & f.mask, f.mask});
      networks.insert({*f.address, 0xFFFFFFFFu});
    }
    // Each router's table asked first on one model and the routes forwarded
    // by first on another, so that neither answer is read from the other's.
    const net::Routing tables(n), forwarding(n);
    for (const auto& members : n.segments) {
      const auto lsas = std::count_if(members.begin(), members.end(),
                                      [&](net::IfaceId id) { return tables.OspfViews().Originates(id); });
      networkLsas += static_cast<int>(lsas);
      partedSwitches += lsas > 1;
    }
    for (const auto& d : n.devices) {
      std::map<std::pair<Addr, Addr>, std::string> listed;
      for (const auto& r : tables.TableOf(d.id)) {
        listed[{r.subnet.network, r.subnet.mask}] = Text(r);
        ++routes;
        interArea += r.interArea;
        defaults += r.subnet.mask == 0;
        multiPath += r.paths.size() > 1;
      }
      for (const auto& [network, mask] : networks) {
        auto forwarded = forwarding.RouteTo(d.id, net::Subnet{network, mask});
        auto it = listed.find({network, mask});
        EXPECT_EQ(forwarded ? Text(*forwarded) : "none", it == listed.end() ? "none" : it->second)
            << "R" << d.id << " to " << common::FormatIpv4(network) << "/" << common::FormatIpv4(mask);
      }
    }
  }
  // The networks drawn reach what the rules are about.
  EXPECT_GT(interArea, 100);
  EXPECT_GT(defaults, 20);
  EXPECT_GT(multiPath, 20);
  EXPECT_GT(routes, 3000);
  EXPECT_GT(networkLsas, 100);
  EXPECT_GT(partedSwitches, 10);
}

TEST(RoutingAgreementTest, ClassfulSummariesAndRipsLimitAgreeBetweenTableAndForwarding) {
  int summaries = 0, classful = 0, farthest = 0, routes = 0;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const net::Network n = ClassfulBuilder(seed).Make();
    std::set<std::pair<Addr, Addr>> networks{
        {0x0A000000u, 0xFF000000u}, {0xAC100000u, 0xFFFF0000u}, {0xC0A80100u, 0xFFFFFF00u}};
    for (const auto& f : n.interfaces) networks.insert({*f.address & f.mask, f.mask});
    const net::Routing tables(n), forwarding(n);
    for (const auto& d : n.devices) {
      std::map<std::pair<Addr, Addr>, std::string> listed;
      const auto table = tables.TableOf(d.id);
      for (const auto& r : table) {
        listed[{r.subnet.network, r.subnet.mask}] = Text(r);
        ++routes;
        summaries += r.summary;
        classful += !r.summary && r.source != net::RouteSource::Connected && r.subnet.mask == 0xFFFF0000u;
        if (r.source == net::RouteSource::Rip) {
          EXPECT_LE(r.metric, 15) << Text(r);
          farthest += r.metric == 15;
        }
      }
      for (const auto& [network, mask] : networks) {
        auto forwarded = forwarding.RouteTo(d.id, net::Subnet{network, mask});
        auto it = listed.find({network, mask});
        EXPECT_EQ(forwarded ? Text(*forwarded) : "none", it == listed.end() ? "none" : it->second)
            << "R" << d.id << " to " << common::FormatIpv4(network) << "/" << common::FormatIpv4(mask);
        // A packet to the network's second address goes by the longest
        // network the table lists for it.
        const Addr probe = network | 2;
        const net::Route* longest = nullptr;
        for (const auto& r : table)
          if (r.subnet.Contains(probe) && (!longest || r.subnet.mask > longest->subnet.mask)) longest = &r;
        auto lookup = forwarding.Lookup(d.id, probe);
        EXPECT_EQ(lookup ? Text(*lookup) : "none", longest ? Text(*longest) : "none")
            << "R" << d.id << " to " << common::FormatIpv4(probe);
      }
    }
  }
  // The networks drawn reach what the rules are about.
  EXPECT_GT(summaries, 500);
  EXPECT_GT(classful, 500);
  EXPECT_GT(farthest, 5);
  EXPECT_GT(routes, 10000);
}

}  // namespace
