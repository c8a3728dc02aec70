// Ping and traceroute across generated networks of 10, 50 and 200 routers
// (chains, rings and grids), from one corner to the farthest router, through
// the interpreter's driver as a typed command runs them. Budget: traceroute
// on a 50-router grid under 50 ms; the cost grows with the links walked
// times the searches made, both bounded.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/Db.h"
#include "common/Paths.h"
#include "interpreter/Executors.h"
#include "shell/DeviceStore.h"
#include "shell/RouterVariables.h"
#include "shell/Session.h"

namespace {

using shell::Tbl;

enum Topology { Chain, Ring, Grid };

struct Network {
  common::Db db;
  shell::Session s;
  std::string target;
  explicit Network(common::Db d) : db(std::move(d)), s(db) {}
};

class Builder {
 public:
  explicit Builder(shell::Session& s) : s_(s), vars_(*s.db, shell::TableSet::Live) {
    s_.tables = shell::TableSet::Live;
    shell::frmRoutSim::DelPrevInfoFromTbles(s_);
    for (const char* t : {"device", "int_device", "int_det", "eth_iplist", "sw_riplist"})
      s_.db->Exec(std::string("DELETE FROM ") + t);
    vars_.DropAllVariables();
    for (auto& r : s_.db->Query("SELECT Config_Variable FROM config_template ORDER BY rowid").rows)
      vars_.AddVariable(r[0].Text());
  }

  void Router(int i) {
    std::string name = Name(i);
    s_.db->Exec("INSERT INTO device (\"index\", Dev_cat, Device_Name) VALUES (1, '2620', ?)", {name});
    for (auto t : {Tbl::RoutDev, Tbl::OspfDev, Tbl::EigrpDev, Tbl::NatDev})
      s_.db->Exec("INSERT INTO " + s_.T(t) + " (dev_no, dev_name) VALUES (?, ?)", {i + 1, name});
    vars_.AddDevice(name);
    vars_.Set("hostname", name, name);
    ports_.push_back(0);
  }

  // A point-to-point link between routers a and b in its own /30; returns b's address.
  std::string Link(int a, int b) {
    int n = links_++;
    std::string net = "10." + std::to_string(n / 64) + "." + std::to_string(n % 64 * 4) + ".";
    std::string ia = "Serial" + std::to_string(ports_[a]++), ib = "Serial" + std::to_string(ports_[b]++);
    Side(a, ia, net + "1", b, ib, net + "2");
    Side(b, ib, net + "2", a, ia, net + "1");
    return net + "2";
  }

 private:
  static std::string Name(int i) { return "R" + std::to_string(i); }
  void Side(int dev, const std::string& in, const std::string& ip, int peer, const std::string& peerIn,
            const std::string& peerIp) {
    for (auto t : {Tbl::RouteIp, Tbl::OspfIp, Tbl::EigrpIp})
      s_.db->Exec("INSERT INTO " + s_.T(t) +
                      " (\"index\", int_name, ip, mask, next_hop_devname, next_hop_intname, next_hopip, next_hopmask, "
                      "metric, nw_protocol, int_status, ref) VALUES (0, ?, ?, '255.255.255.252', ?, ?, ?, "
                      "'255.255.255.252', 1, ?, 1, ?)",
                  {in, ip, Name(peer), peerIn, peerIp, t == Tbl::RouteIp ? "r" : "d", dev + 1});
  }
  shell::Session& s_;
  shell::RouterVariables vars_;
  std::vector<int> ports_;
  int links_ = 0;
};

Network Generate(Topology topo, int n) {
  common::SetDataDir(KESTRINE_BENCH_DATA_DIR);
  Network net(common::Db::OpenCopy(common::SimulatorDatabase().string()));
  Builder b(net.s);
  for (int i = 0; i < n; ++i) b.Router(i);
  if (topo == Grid) {
    int cols = static_cast<int>(std::ceil(std::sqrt(2.0 * n))), rows = (n + cols - 1) / cols;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        int i = r * cols + c;
        if (i >= n) continue;
        if (c + 1 < cols && i + 1 < n) net.target = b.Link(i, i + 1);
        if (i + cols < n) net.target = b.Link(i, i + cols);
      }
  } else {
    for (int i = 0; i + 1 < n; ++i) net.target = b.Link(i, i + 1);
    // The ring's closing link; the target stays the far end of the chain.
    if (topo == Ring) b.Link(n - 1, 0);
  }
  net.s.CurDeviceColumn = net.s.CurHostName = "R0";
  net.s.CurDevKind = "1";
  net.s.ModePrompt = "#";
  return net;
}

void Command(benchmark::State& state, const std::string& command) {
  auto topo = static_cast<Topology>(state.range(0));
  Network net = Generate(topo, static_cast<int>(state.range(1)));
  shell::Session& s = net.s;
  auto& x = interpreter::ExecutorsOf(s);
  for (auto _ : state) {
    s.CmdLine = command + " " + net.target;
    s.cmd = shell::CommandResult{};
    s.cmd.CmdKeywords[0] = command;
    x.RunReachabilityCommand(s);
    if (s.CmdResponse.find("Success rate") == std::string::npos) state.SkipWithError("target not reached");
  }
  state.counters["paths"] = static_cast<double>(s.PathStarts.size() - 1);
}

void Args(benchmark::internal::Benchmark* b) {
  for (int topo : {Chain, Ring, Grid})
    for (int n : {10, 50, 200}) b->Args({topo, n});
  b->ArgNames({"topology", "routers"})->Unit(benchmark::kMillisecond);
}

void BM_Ping(benchmark::State& state) { Command(state, "ping"); }
void BM_Traceroute(benchmark::State& state) { Command(state, "traceroute"); }
BENCHMARK(BM_Ping)->Apply(Args);
BENCHMARK(BM_Traceroute)->Apply(Args);

}  // namespace
