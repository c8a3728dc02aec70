// The device state store: opening the console (reset of the default network)
// and the variable reads and writes every configuration command makes.
#include <benchmark/benchmark.h>

#include "common/Paths.h"
#include "store/NetworkReset.h"
#include "store/RouterVariables.h"

namespace {

common::Db Shipped() {
  common::SetDataDir(KESTRINE_BENCH_DATA_DIR);
  return common::Db::OpenCopy(common::SimulatorDatabase().string());
}

void BM_ResetDefaultNetwork(benchmark::State& state) {
  auto db = Shipped();
  store::Session s(db);
  for (auto _ : state) store::NetworkReset::PutDefaultNetwork(s);
}
BENCHMARK(BM_ResetDefaultNetwork)->Unit(benchmark::kMillisecond);

void BM_VariableRead(benchmark::State& state) {
  auto db = Shipped();
  store::RouterVariables vars(db, store::TableSet::Default);
  for (auto _ : state) benchmark::DoNotOptimize(vars.Get("enable_password", "R2"));
}
BENCHMARK(BM_VariableRead)->Unit(benchmark::kMicrosecond);

void BM_VariableWrite(benchmark::State& state) {
  auto db = Shipped();
  store::RouterVariables vars(db, store::TableSet::Default);
  for (auto _ : state) vars.Set("enable_password", "R2", "cisco");
}
BENCHMARK(BM_VariableWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
