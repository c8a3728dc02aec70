// Ping and traceroute across generated networks of 10, 50, 200 and 1000
// routers (chains, rings and grids), from one corner to the farthest router,
// through the interpreter's driver as a typed command runs them. Budget:
// traceroute on a 50-router grid under 50 ms; the cost grows no faster than
// the routers times the length of the path.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "commands/show/ShowOutputs.h"
#include "common/Db.h"
#include "common/Paths.h"
#include "interpreter/Interpreter.h"
#include "interpreter/ReachabilityDriver.h"
#include "net/Current.h"
#include "store/Session.h"
#include "support/GeneratedNetwork.h"

namespace {

using testsupport::Topology;

int Blocks(const std::string& text) {
  int n = 0;
  for (auto at = text.find("Sending 5,100-byte"); at != std::string::npos; at = text.find("Sending 5,100-byte", at + 1))
    ++n;
  return n;
}

// `rebuild`: the network model is read again from the tables for every
// command, as after a configuration line; otherwise it is kept from the
// command before, as when nothing changed in between.
void Command(benchmark::State& state, reach::Probe probe, bool rebuild) {
  common::SetDataDir(KESTRINE_BENCH_DATA_DIR);
  common::Db db = common::Db::OpenCopy(common::SimulatorDatabase().string());
  store::Session s(db);
  auto net = testsupport::Generate(s, static_cast<Topology>(state.range(0)), static_cast<int>(state.range(1)));
  const int links = testsupport::LinksBetween(net, 0, net.targetRouter);
  for (auto _ : state) {
    if (rebuild) net::DropModel(s);
    s.CmdLine = (probe == reach::Probe::Ping ? "ping " : "traceroute ") + net.target;
    s.cmd = store::CommandResult{};
    interpreter::RunReachabilityDriver(s, probe, net.target);
    if (s.CmdResponse.find("Success rate") == std::string::npos) state.SkipWithError("target not reached");
    // A trace prints both ends of every link of the shortest way, and the
    // target when the way enters its router by another interface.
    const int blocks = Blocks(s.CmdResponse);
    if (probe == reach::Probe::Traceroute && blocks != 2 * links && blocks != 2 * links + 1)
      state.SkipWithError("the trace does not follow the shortest way");
  }
  state.counters["hops"] = links;
}

void Args(benchmark::internal::Benchmark* b) {
  for (auto topo : {Topology::Chain, Topology::Ring, Topology::Grid})
    for (int n : {10, 50, 200, 1000}) b->Args({static_cast<long>(topo), n});
  b->ArgNames({"topology", "routers"})->Unit(benchmark::kMillisecond);
}

void BM_Ping(benchmark::State& state) { Command(state, reach::Probe::Ping, true); }
void BM_PingUnchanged(benchmark::State& state) { Command(state, reach::Probe::Ping, false); }
void BM_Traceroute(benchmark::State& state) { Command(state, reach::Probe::Traceroute, true); }
BENCHMARK(BM_Ping)->Apply(Args);
BENCHMARK(BM_PingUnchanged)->Apply(Args);
BENCHMARK(BM_Traceroute)->Apply(Args);

// show ip route on the first router of an OSPF chain, which lists a route to
// every link, as the first line after a change: the model is read again and
// the router's own routes worked out. Beside it, on the same chain, the
// first ping after a change, from that router to the far end: the show is
// to cost at most three times as much at 1000 routers. The same on a RIP
// grid, where R0 lists every link within 15 hops and pings a router 10 hops
// away.
void AfterChange(benchmark::State& state, bool show, testsupport::Process process) {
  common::SetDataDir(KESTRINE_BENCH_DATA_DIR);
  common::Db db = common::Db::OpenCopy(common::SimulatorDatabase().string());
  store::Session s(db);
  const int n = static_cast<int>(state.range(0));
  const bool rip = process == testsupport::Process::Rip;
  auto net = testsupport::Generate(s, rip ? Topology::Grid : Topology::Chain, n, process);
  int expected = n - 2;
  if (rip) {
    // A link whose nearer end lies 1 to 15 hops from R0 is listed; the
    // target is the far end of a link that ends 10 hops away.
    expected = 0;
    for (std::size_t i = 0; i < net.links.size(); ++i) {
      const auto [a, b] = net.links[i];
      const int near = std::min(testsupport::LinksBetween(net, 0, a), testsupport::LinksBetween(net, 0, b));
      if (near >= 1 && near <= 15) ++expected;
      if (testsupport::LinksBetween(net, 0, b) == 10) {
        net.target = testsupport::LinkTarget(static_cast<int>(i));
        net.targetRouter = b;
      }
    }
  }
  for (auto _ : state) {
    net::DropModel(s);
    if (show) {
      commands::show::Scratch out;
      commands::show::IpRoute(s, s.pos.CurDeviceColumn, out);
      // One line per link: its own connected ones, a learned route to each other.
      const std::string& text = out.empty() ? std::string() : out.back();
      const std::string code = rip ? "\r\nR " : "\r\nO ";
      int learned = 0;
      for (auto at = text.find(code); at != std::string::npos; at = text.find(code, at + 1)) ++learned;
      if (learned != expected) state.SkipWithError("not every link is shown by its learned route");
    } else {
      s.CmdLine = "ping " + net.target;
      s.cmd = store::CommandResult{};
      interpreter::RunReachabilityDriver(s, reach::Probe::Ping, net.target);
      if (s.CmdResponse.find("Success rate") == std::string::npos) state.SkipWithError("target not reached");
    }
  }
}
void BM_ShowIpRoute(benchmark::State& state) { AfterChange(state, true, testsupport::Process::Ospf); }
void BM_PingBesideShowIpRoute(benchmark::State& state) { AfterChange(state, false, testsupport::Process::Ospf); }
void BM_RipShowIpRoute(benchmark::State& state) { AfterChange(state, true, testsupport::Process::Rip); }
void BM_RipPingBesideShowIpRoute(benchmark::State& state) { AfterChange(state, false, testsupport::Process::Rip); }
BENCHMARK(BM_ShowIpRoute)->Arg(10)->Arg(1000)->ArgName("routers")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PingBesideShowIpRoute)->Arg(10)->Arg(1000)->ArgName("routers")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RipShowIpRoute)->Arg(10)->Arg(1000)->ArgName("routers")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RipPingBesideShowIpRoute)->Arg(1000)->ArgName("routers")->Unit(benchmark::kMillisecond);

// A configuration line typed on the first router of the same OSPF chain, as
// the console runs it. A routing line: its network statement given area 1
// and area 0 by turns (on a RIP chain, taken away and typed again), which
// drops and brings back its adjacency: the routers take it in before the
// next line (the network is read again), to cost no more than the first
// show ip route after a change at 1000 routers. Otherwise its enable
// password, which the network does not read: the same cost on 10 routers as
// on 1000, within 2 times.
enum class Typed { Password, OspfNetwork, RipNetwork };
void TypedLine(benchmark::State& state, Typed line) {
  common::SetDataDir(KESTRINE_BENCH_DATA_DIR);
  common::Db db = common::Db::OpenCopy(common::SimulatorDatabase().string());
  store::Session s(db);
  const bool rip = line == Typed::RipNetwork, routing = line != Typed::Password;
  testsupport::Generate(s, Topology::Chain, static_cast<int>(state.range(0)),
                        rip ? testsupport::Process::Rip : testsupport::Process::Ospf);
  auto type = [&](const std::string& line) {
    s.CmdLine = line;
    s.CmdResponse.clear();
    interpreter::ExecuteConsoleLine(s);
  };
  type("configure terminal");
  if (routing) type(rip ? "router rip" : "router ospf 1");
  const net::DeviceId r0 = net::CurrentModel(s).network.FindDevice("R0")->id;
  bool apart = false;
  for (auto _ : state) {
    const auto kept = s.network->model;
    apart = !apart;
    type(line == Typed::Password ? "enable password topsail"
         : rip                   ? (apart ? "no network 10.0.0.0" : "network 10.0.0.0")
         : apart                 ? "network 10.0.0.0 0.255.255.255 area 1"
                                 : "network 10.0.0.0 0.255.255.255 area 0");
    // RIP keeps no state of its own: its routes are worked out when read.
    if (rip) net::CurrentModel(s);
    if (!s.cmd.CmdFound) {
      state.SkipWithError("the line was refused");
    } else if (s.network->model == kept) {
      // Nothing was read again: the line must have changed nothing it reads.
      if (routing) state.SkipWithError("the routers did not take the line in");
    } else if (!routing) {
      state.SkipWithError("a password built the network again");
    } else if (net::CurrentModel(s).routing.Neighbours(r0, rip ? net::Protocol::Rip : net::Protocol::Ospf).size() !=
               (apart ? 0u : 1u)) {
      state.SkipWithError("R0's adjacency does not follow its statement");
    }
  }
}
void BM_OspfLine(benchmark::State& state) { TypedLine(state, Typed::OspfNetwork); }
void BM_RipLine(benchmark::State& state) { TypedLine(state, Typed::RipNetwork); }
void BM_LineBesideOspf(benchmark::State& state) { TypedLine(state, Typed::Password); }
BENCHMARK(BM_OspfLine)->Arg(10)->Arg(1000)->ArgName("routers")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RipLine)->Arg(10)->Arg(1000)->ArgName("routers")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineBesideOspf)->Arg(10)->Arg(1000)->ArgName("routers")->Unit(benchmark::kMicrosecond);

}  // namespace
