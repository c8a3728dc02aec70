/*
 * Builds a live network made only of routers, for tests that need many devices. Generate has
 * Builder clear the live tables and load the variables from config_template, then add routers R0
 * to R(n-1) and link them in a line, a ring or a grid. Each link is its own /30 between two serial
 * interfaces, written into the routing, OSPF and EIGRP interface tables. The returned
 * GeneratedNetwork records each router's neighbours, the links, and a target address with its
 * router. The console is then placed on R0 in privileged mode, and LinksBetween counts hops over
 * the recorded neighbours.
 */
#include "support/GeneratedNetwork.h"

#include <cmath>
#include <deque>

#include "store/NetworkReset.h"
#include "store/RouterVariables.h"

namespace testsupport {

namespace {

using store::Tbl;

class Builder {
 public:
  // Switches the session to the live set and empties it, together with the device, int_device and
  // int_det tables. It then loads the variables from config_template so each router added gets
  // every template variable.
  Builder(store::Session& s, GeneratedNetwork& net, Process process)
      : s_(s), net_(net), vars_(*s.db, store::TableSet::Live), process_(process) {
    s_.tables = store::TableSet::Live;
    store::NetworkReset::EmptyLiveNetwork(s_);
    for (const char* t : {"device", "int_device", "int_det"}) s_.db->Exec(std::string("DELETE FROM ") + t);
    vars_.DropAllVariables();
    for (auto& r : s_.db->Query("SELECT Config_Variable FROM config_template ORDER BY rowid").rows)
      vars_.AddVariable(r[0].Text());
  }

  void Router(int i) {
    std::string name = Name(i);
    // dev_no is i + 1, the same number Side writes as ref, which ties a router's interface rows to
    // its device rows.
    s_.db->Exec("INSERT INTO device (\"index\", Dev_cat, Device_Name) VALUES (1, '2620', ?)", {name});
    for (auto t : {Tbl::RoutDev, Tbl::OspfDev, Tbl::EigrpDev, Tbl::NatDev})
      s_.db->Exec("INSERT INTO " + s_.T(t) + " (dev_no, dev_name) VALUES (?, ?)", {i + 1, name});
    vars_.AddDevice(name);
    vars_.Set("hostname", name, name);
    // Every link sits in 10.0.0.0, all in OSPF's backbone, or all in RIP.
    if (process_ == Process::Rip)
      vars_.Set("rip_networks", name, "10.0.0.0");
    else
      vars_.Set("ospf_networks", name, "10.0.0.0 0.255.255.255 0");
    // ports_[i] is the next Serial number for router i, and an empty neighbour list keeps indices
    // aligned with routers.
    ports_.push_back(0);
    net_.neighbours.emplace_back();
  }

  // A point-to-point link between routers a and b in its own /30; b's end becomes the target.
  void Link(int a, int b) {
    int n = links_++;
    std::string prefix = Prefix(n);
    // Post-increment: a router's first link uses Serial0, its next one Serial1.
    std::string ia = "Serial" + std::to_string(ports_[a]++), ib = "Serial" + std::to_string(ports_[b]++);
    // Both ends are written, each naming the other as its next hop.
    Side(a, ia, prefix + "1", b, ib, prefix + "2");
    Side(b, ib, prefix + "2", a, ia, prefix + "1");
    net_.neighbours[a].push_back(b);
    net_.neighbours[b].push_back(a);
    net_.links.emplace_back(a, b);
    // Each new link overwrites the target, so it ends at the b end of the last link added.
    net_.target = prefix + "2";
    net_.targetRouter = b;
  }

  // Each link gets its own /30: link 0 gives 10.0.0., link 1 gives 10.0.4., link 63 gives
  // 10.0.252. and link 64 gives 10.1.0.; the ends take .1 and .2.
  static std::string Prefix(int link) {
    return "10." + std::to_string(link / 64) + "." + std::to_string(link % 64 * 4) + ".";
  }

 private:
  static std::string Name(int i) { return "R" + std::to_string(i); }
  void Side(int dev, const std::string& in, const std::string& ip, int peer, const std::string& peerIn,
            const std::string& peerIp) {
    // The same row goes into all three tables, with protocol o in the OSPF table and d elsewhere.
    for (auto t : {Tbl::RouteIp, Tbl::OspfIp, Tbl::EigrpIp})
      s_.db->Exec("INSERT INTO " + s_.T(t) +
                      " (\"index\", int_name, ip, mask, next_hop_devname, next_hop_intname, next_hopip, next_hopmask, "
                      "metric, nw_protocol, int_status, ref) VALUES (0, ?, ?, '255.255.255.252', ?, ?, ?, "
                      "'255.255.255.252', 1, ?, 1, ?)",
                  {in, ip, Name(peer), peerIn, peerIp, t == Tbl::OspfIp ? "o" : "d", dev + 1});
  }
  store::Session& s_;
  GeneratedNetwork& net_;
  store::RouterVariables vars_;
  Process process_;
  std::vector<int> ports_;
  int links_ = 0;
};

}  // namespace

GeneratedNetwork Generate(store::Session& s, Topology topology, int n, Process process) {
  GeneratedNetwork net;
  Builder b(s, net, process);
  for (int i = 0; i < n; ++i) b.Router(i);
  if (topology == Topology::Grid) {
    // For n = 8, cols = ceil(sqrt(16)) = 4 and rows = 2. Links join right-hand and lower
    // neighbours, R0–R1–R2–R3, R4–R5–R6–R7 and R0–R4 through R3–R7, giving 10 links.
    int cols = static_cast<int>(std::ceil(std::sqrt(2.0 * n))), rows = (n + cols - 1) / cols;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        int i = r * cols + c;
        if (i >= n) continue;
        if (c + 1 < cols && i + 1 < n) b.Link(i, i + 1);
        if (i + cols < n) b.Link(i, i + cols);
      }
  } else {
    for (int i = 0; i + 1 < n; ++i) b.Link(i, i + 1);
    if (topology == Topology::Ring && n > 2) {
      // The closing link; the target is the router opposite R0, entered by
      // link n/2 - 1 at its second address, as far round one way as the other.
      b.Link(n - 1, 0);
      const int link = n / 2 - 1;
      net.target = LinkTarget(link);
      net.targetRouter = n / 2;
    }
  }
  // The console starts on R0 in privileged mode.
  s.pos.CurDeviceColumn = s.pos.CurHostName = "R0";
  s.pos.CurDeviceKind = store::DeviceKind::Router;
  s.pos.Mode = store::ConsoleMode::Privileged;
  return net;
}

std::string LinkTarget(int link) { return Builder::Prefix(link) + "2"; }

int LinksBetween(const GeneratedNetwork& net, int a, int b) {
  // Breadth-first search from a; -1 marks a router not yet reached, and the result stays -1 if b
  // is never reached.
  std::vector<int> dist(net.neighbours.size(), -1);
  std::deque<int> todo{a};
  dist[a] = 0;
  while (!todo.empty()) {
    int x = todo.front();
    todo.pop_front();
    for (int y : net.neighbours[x])
      if (dist[y] < 0) {
        dist[y] = dist[x] + 1;
        todo.push_back(y);
      }
  }
  return dist[b];
}

}  // namespace testsupport
