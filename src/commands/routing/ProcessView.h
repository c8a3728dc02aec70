// A routing process (RIP, EIGRP or OSPF) as the network model works it out:
// which interfaces the kept statements cover, which of them run, the
// neighbours across links whose both ends run the process, and the networks
// learned from them. The process shows read it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/Network.h"
#include "store/Session.h"

namespace commands::routing {

// An interface as the process sees it; an empty address, mask or peer is
// none.
struct Iface {
  std::string dev, name, ip, mask, peerDev, peerInt;
  bool marked = false;  // a kept network statement takes it into the process
  bool up = false;
  std::optional<long long> area;  // OSPF's
};

// One protocol's interface table, read once for the whole network.
class ProcessView {
 public:
  ProcessView(store::Session& s, net::Protocol p);

  // The device's interfaces in name order.
  const std::vector<Iface>& Of(const std::string& dev) const;
  // Marked for the process by a network command.
  bool Marked(const Iface& f) const { return f.marked; }
  // Taking part: marked, up and addressed.
  bool Running(const Iface& f) const;
  // The interface at the far end of `f`'s link, when both ends run the process.
  const Iface* Neighbor(const Iface& f) const;
  bool AnyMarked(const std::string& device) const;

 private:
  std::map<std::string, std::vector<Iface>> byDevice_;
};

struct Route {
  std::uint32_t network = 0, mask = 0;
  int hops = 0;
  std::string via, out;  // via is empty for a connected network
};

// The networks the device knows by the process: its own, then those of the
// routers beyond its links up to `maxHops` away, nearest first, each by the
// first way found; in numeric order of the networks.
std::vector<Route> Routes(const ProcessView& v, const std::string& device, int maxHops);

// The classful networks of the device's interfaces marked for the process,
// as a router lists the networks it routes for.
std::vector<std::string> ClassfulNetworks(const ProcessView& v, const std::string& device);

int PrefixLength(std::uint32_t mask);
// "10.1.1.0/24".
std::string Prefix(const Route& r);

}  // namespace commands::routing
