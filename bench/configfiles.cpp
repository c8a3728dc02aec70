// Configuration files: loading and saving networks of 50, 500 and 2000
// routers in a chain, every variable set and three interfaces each. Budget:
// 50 devices load under 20 ms, and the cost per device (the "per_device"
// counter) stays within a factor of 1.5 from 50 devices to 2000. Each
// checks its answer: the load gives the chain, the save the file it first
// wrote.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Paths.h"
#include "common/TextFile.h"
#include "configfiles/LoadSteps.h"
#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "store/NetworkReset.h"
#include "store/RouterVariables.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using namespace configfiles;

// Every benchmark opens its own database with OpenCopy from the simulator database in the bench
// data directory.
common::Db Shipped() {
  common::SetDataDir(KESTRINE_BENCH_DATA_DIR);
  return common::Db::OpenCopy(common::SimulatorDatabase().string());
}

std::string Address(int net, int host) {
  return "10." + std::to_string(net / 250) + "." + std::to_string(net % 250) + "." + std::to_string(host);
}

// Builds the chain R1 - R2 - ... - R50 in the live tables.
void BuildChain(store::Session& s, int routers) {
  auto& db = *s.db;
  // The tables are switched to the live set, emptied and their router variables rebuilt before any
  // device is added, so the chain is the only network in them.
  SwitchToLiveTables(s);
  EmptyNetworkTables(s, true);
  RebuildRouterVariables(s);
  store::NetworkReset::EmptyLiveNetwork(s);
  store::RouterVariables vars(db, s.tables);
  // The template defaults are read once and set on each router in rowid order; the hostname is
  // then set to the router's own name over its default.
  auto defaults = db.Query("SELECT Config_Variable, \"default\" FROM config_template ORDER BY rowid");
  // Interface indexes run on across routers, three per router: R1 has 1 to 3, R2 has 4 to 6.
  int index = 0;
  for (int r = 1; r <= routers; ++r) {
    std::string name = "R" + std::to_string(r);
    db.Exec("INSERT INTO device VALUES (1, '2620', ?)", {name});
    vars.AddDevice(name);
    for (auto& row : defaults.rows) vars.Set(row[0].Text(), name, row[1].Text());
    vars.Set("hostname", name, name);
    for (const char* t : {"rout_dev", "ospf_dev", "eigrp_dev", "nat_dev", "frame_device"})
      db.Exec(std::string("INSERT INTO ") + t + " (dev_no, dev_name) VALUES (?, ?)", {r, name});
    db.Exec("INSERT INTO int_device VALUES (?, ?)", {r, name});
    // Each router's Serial0/0 faces the Serial0/1 of the router before it on net r - 1, and its
    // Serial0/1 faces the next router's Serial0/0 on net r; the ends of the chain use "UA", so
    // R1's Serial0/0 and the last router's Serial0/1 have no peer.
    struct Int {
      const char* name;
      std::string ip, peer, peerInt;
    } ints[] = {
        {"FastEthernet0/0", Address(1000 + r, 1), "UA", "UA"},
        {"Serial0/0", r > 1 ? Address(r - 1, 2) : "UA", r > 1 ? "R" + std::to_string(r - 1) : "UA", "Serial0/1"},
        {"Serial0/1", r < routers ? Address(r, 1) : "UA", r < routers ? "R" + std::to_string(r + 1) : "UA",
         "Serial0/0"},
    };
    for (auto& i : ints) {
      ++index;
      for (const char* t : {"route_ip", "ospf_ip", "eigrp_ip"})
        db.Exec(std::string("INSERT INTO ") + t +
                    " (\"index\", int_name, ip, mask, next_hop_devname, next_hop_intname, int_status, ref) "
                    "VALUES (?, ?, ?, '255.255.255.0', ?, ?, 1, ?)",
                {index, i.name, i.ip, i.peer, i.peerInt, r});
      db.Exec("INSERT INTO int_det (\"index\", int_name, ip_address, ref) VALUES (?, ?, ?, ?)",
              {index, i.name, i.ip, r});
      db.Exec("INSERT INTO frame_ip VALUES (?, ?, ?)", {index, i.name, r});
    }
  }
  s.NetDescription = "routers in a chain";
}

fs::path ChainFile(store::Session& s, int routers, const fs::path& dir) {
  BuildChain(s, routers);
  fs::path file = dir / ("chain" + std::to_string(routers) + ".con");
  // A failed first save throws rather than letting the benchmark time loads or saves of a file
  // that was never written.
  if (!SaveConfig(s, file)) throw std::runtime_error("the chain file cannot be written");
  return file;
}

std::vector<std::string> FileLines(const fs::path& file) {
  std::vector<std::string> lines;
  common::ReadTextLines(file, lines);
  return lines;
}

// Times `step` over the saved chain file of state.range(0) routers, then
// has `check` look at what the last step left: the session and the file as
// first saved.
template <class Step, class Check>
void OverChainFile(benchmark::State& state, Step step, Check check) {
  auto db = Shipped();
  store::Session s(db);
  const int routers = static_cast<int>(state.range(0));
  const testsupport::ScratchDir dir("kestrine-bench-chain");
  fs::path file = ChainFile(s, routers, dir.path());
  // The lines of this first save are the reference the save benchmark compares against.
  const auto saved = FileLines(file);
  // Every iteration runs on the same session and file: a load reads the same file again, a save
  // writes over it.
  for (auto _ : state) step(s, file);
  if (const char* wrong = check(s, file, saved, routers)) state.SkipWithError(wrong);
  // With both flags the counter is the time per device: 50 routers at 10 ms an iteration give 0.2
  // ms per device.
  state.counters["per_device"] =
      benchmark::Counter(routers, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgName("devices")->Arg(50)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
}

void BM_LoadConfig(benchmark::State& state) {
  OverChainFile(
      state, [](store::Session& s, const fs::path& file) { LoadConfig(s, file); },
      [](store::Session& s, const fs::path&, const std::vector<std::string>&, int routers) -> const char* {
        const auto devices = store::RouterVariables(*s.db, s.tables).Devices();
        // The load counts as the chain when it has as many devices as routers and the last one
        // listed is numbered like the count, as "R500" for 500.
        const bool chain =
            devices.size() == static_cast<std::size_t>(routers) && devices.back().substr(1) == std::to_string(routers);
        return chain ? nullptr : "the loaded network is not the chain";
      });
}
BENCHMARK(BM_LoadConfig)->Apply(Sizes);

void BM_SaveConfig(benchmark::State& state) {
  OverChainFile(
      state, [](store::Session& s, const fs::path& file) { SaveConfig(s, file); },
      [](store::Session&, const fs::path& file, const std::vector<std::string>& saved, int) -> const char* {
        // Saving the unchanged chain must write exactly the lines of the first save.
        return FileLines(file) == saved ? nullptr : "a save of the unchanged chain wrote another file";
      });
}
BENCHMARK(BM_SaveConfig)->Apply(Sizes);

}  // namespace
