// Traces over many generated networks, with lists on their links as well as
// their switches, in and out: every hop a trace prints answers exactly as a
// ping of its address does that takes the trace's way there (leaving by the
// same interface, through the same hops), whether the trace's target
// answers or not; and a trace shows how far its probes went wherever a hop
// beyond the sender answers.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/Ipv4.h"
#include "net/Current.h"
#include "reach/Probe.h"
#include "support/GeneratedRouters.h"

namespace {

using net::Addr;

// The network of `seed`, with one to three lists more: each on an
// interface, in or out, denying another router's address and permitting
// the rest.
net::Network Drawn(unsigned seed) {
  net::Network n = testsupport::GeneratedNetwork(seed);
  std::mt19937 rng(seed);
  auto pick = [&](std::size_t below) { return std::uniform_int_distribution<std::size_t>(0, below - 1)(rng); };
  for (int lists = 1 + static_cast<int>(pick(3)); lists > 0; --lists) {
    net::Interface& at = n.interfaces[pick(n.interfaces.size())];
    const net::Interface& denied = n.interfaces[pick(n.interfaces.size())];
    if (at.kind == net::InterfaceKind::Loopback || denied.device == at.device) continue;
    const long long number = 50 + lists;
    (pick(2) ? at.inAcl : at.outAcl) = number;
    n.accessLists[net::Network::AclKey(at.device, number)] = {{false, *denied.address, 0, true}, {true, 0, 0, false}};
  }
  return n;
}

std::string Way(const std::vector<reach::Hop>& path, std::size_t upTo) {
  std::string out;
  for (std::size_t i = 0; i < upTo && i < path.size(); ++i) out += common::FormatIpv4(path[i].address) + " ";
  return out;
}

TEST(GeneratedTracesTest, EveryHopAnswersAsAPingOfItByTheSameWay) {
  int compared = 0, inRefused = 0, silent = 0, refusedTraces = 0, refusedHopsAnswering = 0;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    net::OspfMemory memory;
    const net::Model m(Drawn(seed), memory);
    const net::Network& n = m.network;
    for (const net::Device& from : n.devices)
      for (const net::Interface& f : n.interfaces) {
        if (f.id % 3 != from.id % 3) continue;
        const reach::Outcome trace = reach::SendEcho(m, from.id, *f.address, reach::Probe::Traceroute);
        bool answering = false;
        for (std::size_t i = 1; i < trace.path.size(); ++i) {
          const reach::Hop& hop = trace.path[i];
          answering = answering || hop.answers;
          const reach::Outcome ping = reach::SendEcho(m, from.id, hop.address, reach::Probe::Ping);
          // The ping of the hop's address goes the trace's way to the
          // hop's device: up to the address it enters it by, the hop's own
          // or the one before.
          if (ping.path.size() < i || Way(ping.path, ping.path.size()) != Way(trace.path, ping.path.size())) continue;
          EXPECT_EQ(hop.answers, ping.reached)
              << "R" << from.id << " traces " << common::FormatIpv4(*f.address) << " by " << Way(trace.path, i + 1)
              << (trace.reached ? "(answered)" : "(unanswered)");
          ++compared;
          inRefused += !trace.reached;
          silent += !hop.answers;
        }
        if (!trace.reached) {
          ++refusedTraces;
          refusedHopsAnswering += answering;
        }
      }
  }
  // The networks drawn reach what the rule is about.
  EXPECT_GT(compared, 30000);
  EXPECT_GT(inRefused, 10000);
  EXPECT_GT(silent, 3000);
  EXPECT_GT(refusedTraces, 10000);
  EXPECT_GT(refusedHopsAnswering, 3000);
}

}  // namespace
