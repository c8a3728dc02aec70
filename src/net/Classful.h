// RIP (version 1) and EIGRP summarise at the border of a classful network,
// as the console runs them: a router advertises a subnet as it is out of an
// interface in the subnet's own class A, B or C network, and as that
// classful network out of any other. So a subnet travels only over links of
// its network, and its network beyond them. A router that holds a subnet
// of a classful network itself does not take that network from beyond its
// border: RIP ignores it, and EIGRP keeps its own summary.
#pragma once

#include <optional>
#include <vector>

#include "net/Network.h"
#include "net/Prefixes.h"

namespace net {

// The class A, B or C network an address lies in; none for 0, 127 and 224 up.
std::optional<Subnet> MajorNetwork(Addr a);
// RIP and EIGRP are classful: a typed network covers an interface when it is
// the interface's subnet, or lies in the interface address's class A, B or C
// network ("network 10.1.1.0" stands for 10.0.0.0).
bool ClassfulCovers(Addr address, Addr mask, Addr network);
// The classful network `s` is a subnet of (a longer mask than its class
// gives); none when `s` is a classful network itself, or a wider one.
std::optional<Subnet> SubnetOf(const Subnet& s);

class ClassfulBorders {
 public:
  explicit ClassfulBorders(const Network& n);

  // Router d holds a subnet of `major`: RIP on any interface that is up,
  // EIGRP on one where it runs.
  bool Inside(DeviceId d, const Subnet& major, Protocol p) const;
  // Router d runs `p` on an interface beyond `major`: EIGRP summarises the
  // network there.
  bool Beyond(DeviceId d, const Subnet& major, Protocol p) const;

  // How process `p` carries the network `s`: a subnet within its classful
  // network, a classful network with subnets as their summary, anything
  // else everywhere.
  struct Rule {
    std::optional<Subnet> major;
    bool subnet = false;
    Protocol protocol = Protocol::Rip;
    Addr mask = 0;  // RIP: the subnet's mask, which a link must share to carry it (0: any link)
  };
  static Rule RuleFor(const Prefix& s, Protocol p);
  // Whether router `receiver` takes the network from the neighbour beyond
  // its own interface `local`.
  bool Takes(const Rule& r, DeviceId receiver, IfaceId local) const;

 private:
  const Network& n_;
  // Per router, the classful network of each usable interface (0: none)
  // and the processes that run there.
  struct Held {
    Addr major = 0;
    std::array<bool, kProtocols> covered{};
  };
  std::vector<std::vector<Held>> held_;
};

}  // namespace net
