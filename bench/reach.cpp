// Ping and traceroute across generated networks of 10, 50, 200 and 1000
// routers (chains, rings and grids), from one corner to the farthest router,
// through the interpreter's driver as a typed command runs them. Budget:
// traceroute on a 50-router grid under 50 ms; the cost grows no faster than
// the routers times the length of the path.
#include <benchmark/benchmark.h>

#include <string>

#include "common/Db.h"
#include "common/Paths.h"
#include "interpreter/ReachabilityDriver.h"
#include "store/Session.h"
#include "support/GeneratedNetwork.h"

namespace {

using testsupport::Topology;

void Command(benchmark::State& state, const std::string& command) {
  common::SetDataDir(KESTRINE_BENCH_DATA_DIR);
  common::Db db = common::Db::OpenCopy(common::SimulatorDatabase().string());
  store::Session s(db);
  auto net = testsupport::Generate(s, static_cast<Topology>(state.range(0)), static_cast<int>(state.range(1)));
  long long paths = 0;
  for (auto _ : state) {
    s.CmdLine = command + " " + net.target;
    s.cmd = store::CommandResult{};
    s.cmd.CmdKeywords[0] = command;
    reach::PathSearch search;
    interpreter::RunReachabilityDriver(s, search);
    paths = static_cast<long long>(search.PathStarts.size()) - 1;
    if (s.CmdResponse.find("Success rate") == std::string::npos) state.SkipWithError("target not reached");
  }
  state.counters["paths"] = static_cast<double>(paths);
  state.counters["hops"] = testsupport::LinksBetween(net, 0, net.targetRouter);
}

void Args(benchmark::internal::Benchmark* b) {
  for (auto topo : {Topology::Chain, Topology::Ring, Topology::Grid})
    for (int n : {10, 50, 200, 1000}) b->Args({static_cast<long>(topo), n});
  b->ArgNames({"topology", "routers"})->Unit(benchmark::kMillisecond);
}

void BM_Ping(benchmark::State& state) { Command(state, "ping"); }
void BM_Traceroute(benchmark::State& state) { Command(state, "traceroute"); }
BENCHMARK(BM_Ping)->Apply(Args);
BENCHMARK(BM_Traceroute)->Apply(Args);

}  // namespace
