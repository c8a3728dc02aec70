// Ping and traceroute on generated chains, rings and grids up to 1000
// routers: the target is reached, and the trace shows the shortest way
// whatever the size (a ring is traced the short way round, not along the
// chain the walk happened to follow first).
#include <gtest/gtest.h>

#include "common/Text.h"
#include "interpreter/ReachActions.h"
#include "reach/ProbeAnswers.h"
#include "support/GeneratedNetwork.h"
#include "support/TestDb.h"

namespace {

using testsupport::Topology;

std::string Typed(store::Session& s, reach::Probe probe, const std::string& target) {
  s.CmdLine = (probe == reach::Probe::Ping ? "ping " : "traceroute ") + target;
  s.cmd = store::CommandResult{};
  s.CmdResponse = "nill";
  interpreter::RunReachabilityDriver(s, probe, target);
  return s.CmdResponse;
}

int Blocks(const std::string& text) {
  int n = 0;
  for (auto at = text.find("Sending 5,100-byte"); at != std::string::npos; at = text.find("Sending 5,100-byte", at + 1))
    ++n;
  return n;
}

TEST(GeneratedNetworks, TracerouteShowsTheShortestWayUpTo1000Routers) {
  struct Case {
    Topology topology;
    const char* name;
  } topologies[] = {{Topology::Chain, "chain"}, {Topology::Ring, "ring"}, {Topology::Grid, "grid"}};
  for (const auto& t : topologies)
    for (int n : {10, 50, 130, 200, 1000}) {
      SCOPED_TRACE(std::string(t.name) + " of " + std::to_string(n));
      common::Db db = testsupport::ShippedDb();
      store::Session s(db);
      auto net = testsupport::Generate(s, t.topology, n);
      EXPECT_EQ(Typed(s, reach::Probe::Ping, net.target), reach::EchoBlock(net.target));
      std::string trace = Typed(s, reach::Probe::Traceroute, net.target);
      // One block per exit and far end of each link, and the target's own
      // when the way enters its router by another interface.
      int links = testsupport::LinksBetween(net, 0, net.targetRouter);
      int blocks = Blocks(trace);
      EXPECT_GE(blocks, 2 * links);
      EXPECT_LE(blocks, 2 * links + 1);
      EXPECT_TRUE(trace.ends_with(reach::EchoBlock(net.target) + "\r\n"));
    }
}

TEST(GeneratedNetworks, ARingOf1000RoutersIsTracedTheShortWayRound) {
  common::Db db = testsupport::ShippedDb();
  store::Session s(db);
  auto net = testsupport::Generate(s, Topology::Ring, 1000);
  // R0's closing link to R999, then R999's own address on the chain's last link.
  const std::string closing = "10.15.156.";       // the 1000th /30: link 999
  const std::string lastOfChain = "10.15.152.2";  // link 998, R999's end
  std::string expected;
  for (const std::string& hop : {closing + "2", closing + "1", lastOfChain}) expected += reach::EchoBlock(hop) + "\r\n";
  EXPECT_EQ(Typed(s, reach::Probe::Traceroute, lastOfChain), expected);
}

}  // namespace
