// Networks of routers drawn at random from a seed, for the tests that hold
// the routing rules over many networks at once: routers only, joined by
// cables and shared segments, with networks of their own (LANs, loopbacks).
#pragma once

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "net/Network.h"

namespace testsupport {

using net::Addr;

inline net::Device Router(int r) {
  net::Device d;
  d.id = r;
  d.name = "R" + std::to_string(r);
  d.kind = store::DeviceKind::Router;
  return d;
}

// Routers in one to three OSPF areas (ends that now and then disagree on
// the area, stub and totally stubby areas, loopbacks, typed bandwidths,
// interfaces down, switches where the routers elect a DR and a list may
// part a pair), each with its router id, RIP beside OSPF on some of them.
class AreasBuilder {
 public:
  explicit AreasBuilder(unsigned seed) : rng_(seed) {}

  net::Network Make() {
    const int routers = Pick(3, 9);
    for (int r = 0; r < routers; ++r) {
      n_.devices.push_back(Router(r));
      rip_.push_back(Chance(25));
    }
    const int areas = Pick(1, 3);
    std::vector<std::pair<int, int>> links;
    for (int r = 1; r < routers; ++r) links.emplace_back(Pick(0, r - 1), r);
    for (int extra = Pick(0, routers); extra > 0; --extra) {
      int a = Pick(0, routers - 1), b = Pick(0, routers - 1);
      if (a != b) links.emplace_back(a, b);
    }
    for (std::size_t i = 0; i < links.size(); ++i) {
      const Addr subnet = 0x0A000000u | (static_cast<Addr>(i) << 8);
      const long long area = Pick(0, areas - 1);
      // Now and then the two ends disagree on the area.
      const long long other = Chance(10) ? Pick(0, areas - 1) : area;
      const int segment = static_cast<int>(n_.segments.size());
      n_.segments.emplace_back();
      Add(links[i].first, net::InterfaceKind::Serial, subnet | 1, 0xFFFFFF00u, area, segment);
      Add(links[i].second, Chance(20) ? net::InterfaceKind::Ethernet : net::InterfaceKind::Serial, subnet | 2,
          0xFFFFFF00u, other, segment);
    }
    // Switches: three to five routers on one subnet, most in one area; now
    // and then an inbound list denies one of them, parting a pair, or two
    // lists part two.
    for (int sw = Pick(0, 2); sw > 0; --sw) {
      const Addr subnet = 0xC0A80000u | (static_cast<Addr>(sw) << 8);
      const long long area = Pick(0, areas - 1);
      const int segment = static_cast<int>(n_.segments.size());
      n_.segments.emplace_back();
      std::vector<net::IfaceId> members;
      for (int r : Several(Pick(3, 5), routers)) {
        members.push_back(static_cast<net::IfaceId>(n_.interfaces.size()));
        Add(r, Chance(50) ? net::InterfaceKind::Ethernet : net::InterfaceKind::FastEthernet,
            subnet | static_cast<Addr>(members.size()), 0xFFFFFF00u, Chance(90) ? area : Pick(0, areas - 1), segment);
      }
      for (int lists = Chance(60) ? Pick(1, 2) : 0; lists > 0 && members.size() > 1; --lists) {
        const auto pair = Several(2, static_cast<int>(members.size()));
        net::Interface& listener = n_.interfaces[static_cast<std::size_t>(members[static_cast<std::size_t>(pair[0])])];
        listener.inAcl = 10 + lists;
        n_.accessLists[net::Network::AclKey(listener.device, *listener.inAcl)] = {
            {false, *n_.iface(members[static_cast<std::size_t>(pair[1])]).address, 0, true}, {true, 0, 0, false}};
      }
    }
    for (int r = 0; r < routers; ++r)
      if (Chance(50)) {
        const Addr address = 0xAC100001u | (static_cast<Addr>(r) << 8);
        Add(r, net::InterfaceKind::Loopback, address, Chance(50) ? 0xFFFFFF00u : 0xFFFFFFFFu, Pick(0, areas - 1), -1);
      }
    // Stub areas, declared by every router in them; totally stubby at some
    // of their border routers.
    for (long long area = 1; area < areas; ++area) {
      if (!Chance(40)) continue;
      std::set<net::DeviceId> noSummary;
      for (const auto& f : n_.interfaces)
        if (f.area == area && Chance(50)) noSummary.insert(f.device);
      for (auto& f : n_.interfaces)
        if (f.area == area) f.areaType = noSummary.count(f.device) ? net::AreaType::TotallyStubby : net::AreaType::Stub;
    }
    // Each router's id as a typed network gives it: its highest loopback
    // address, else its highest address on an interface that is up.
    for (auto& d : n_.devices) {
      std::optional<Addr> loopback, any;
      for (net::IfaceId id : d.interfaces) {
        const net::Interface& f = n_.iface(id);
        if (!n_.Usable(f)) continue;
        any = std::max(any.value_or(0), *f.address);
        if (f.kind == net::InterfaceKind::Loopback) loopback = std::max(loopback.value_or(0), *f.address);
      }
      d.routerId = loopback ? loopback : any;
    }
    return std::move(n_);
  }

 private:
  std::mt19937 rng_;
  net::Network n_;
  std::vector<bool> rip_;

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  bool Chance(int percent) { return Pick(1, 100) <= percent; }
  // `count` distinct numbers below `below` (as many as there are), in random order.
  std::vector<int> Several(int count, int below) {
    std::vector<int> all(static_cast<std::size_t>(below));
    std::iota(all.begin(), all.end(), 0);
    std::shuffle(all.begin(), all.end(), rng_);
    all.resize(static_cast<std::size_t>(std::min(count, below)));
    return all;
  }

  void Add(int device, net::InterfaceKind kind, Addr address, Addr mask, long long area, int segment) {
    net::Interface f;
    f.id = static_cast<net::IfaceId>(n_.interfaces.size());
    f.device = device;
    f.name = "If" + std::to_string(f.id);
    f.kind = kind;
    f.address = address;
    f.mask = mask;
    f.up = f.protocolUp = !Chance(5);
    f.status = f.up ? net::LineStatus::Up : net::LineStatus::Down;
    static const long long kBandwidths[] = {64, 512, 1544, 10000};
    if (kind != net::InterfaceKind::Loopback && Chance(40)) f.bandwidth = kBandwidths[Pick(0, 3)];
    f.covered[net::Index(net::Protocol::Rip)] = rip_[static_cast<std::size_t>(device)];
    if (Chance(90)) {
      f.covered[net::Index(net::Protocol::Ospf)] = true;
      f.area = area;
    }
    f.segment = segment;
    if (segment >= 0) n_.segments[static_cast<std::size_t>(segment)].push_back(f.id);
    n_.devices[static_cast<std::size_t>(device)].interfaces.push_back(f.id);
    n_.byAddress.emplace(address, f.id);
    n_.interfaces.push_back(f);
  }
};

// Routers running RIP and EIGRP over links in a few classful networks (a
// class A, a class B and a class C one, subnetted with more than one mask),
// some of them chains longer than RIP's 15 hops, with LANs of their own and
// switched segments that a list may part; each process runs on some of a
// router's interfaces. With `ospfToo`, some routers run OSPF in area 0 as
// well.
class ClassfulBuilder {
 public:
  explicit ClassfulBuilder(unsigned seed, bool ospfToo = false) : rng_(seed), ospfToo_(ospfToo) {}

  net::Network Make() {
    const int routers = Pick(3, 24);
    for (int r = 0; r < routers; ++r) n_.devices.push_back(Router(r));
    if (ospfToo_)
      for (int r = 0; r < routers; ++r) ospf_.push_back(Chance(40));
    std::vector<std::pair<int, int>> links;
    // A chain through every router within 10.0.0.0 now and then, else a
    // tree across the three networks.
    chain_ = Chance(30);
    const bool chain = chain_;
    for (int r = 1; r < routers; ++r) links.emplace_back(chain ? r - 1 : Pick(0, r - 1), r);
    for (int extra = Pick(0, routers / 3); extra > 0; --extra) {
      int a = Pick(0, routers - 1), b = Pick(0, routers - 1);
      if (a != b) links.emplace_back(a, b);
    }
    for (const auto& [a, b] : links) {
      const auto [network, mask] =
          chain_ ? std::pair(0x0A000000u | (static_cast<Addr>(next_++) << 8), 0xFFFFFF00u) : Subnet();
      const int segment = static_cast<int>(n_.segments.size());
      n_.segments.emplace_back();
      Add(a, network | 1, mask, segment);
      Add(b, network | 2, mask, segment);
    }
    // Now and then three or four routers on one switched segment, where an
    // inbound list may keep one from hearing another.
    for (int shared = chain_ ? 0 : Pick(0, 2); shared > 0; --shared) {
      const auto [network, mask] = Subnet();
      const int segment = static_cast<int>(n_.segments.size());
      n_.segments.emplace_back();
      std::vector<net::IfaceId> members;
      for (int m = Pick(3, 4); m > 0; --m) {
        const int r = Pick(0, routers - 1);
        if (std::any_of(members.begin(), members.end(), [&](net::IfaceId id) { return n_.iface(id).device == r; }))
          continue;
        members.push_back(static_cast<net::IfaceId>(n_.interfaces.size()));
        Add(r, network | static_cast<Addr>(members.size()), mask, segment);
      }
      if (members.size() < 2 || !Chance(60)) continue;
      net::Interface& listener = n_.interfaces[static_cast<std::size_t>(members[0])];
      listener.inAcl = 10 + segment;
      n_.accessLists[net::Network::AclKey(listener.device, *listener.inAcl)] = {
          {false, *n_.iface(members[1]).address, 0, true}, {true, 0, 0, false}};
    }
    for (int r = 0; r < routers; ++r)
      if (Chance(40)) {
        const auto [network, mask] = Subnet();
        Add(r, network | 1, mask, -1);
      }
    return std::move(n_);
  }

 private:
  std::mt19937 rng_;
  net::Network n_;
  int next_ = 0;
  bool chain_ = false;
  bool ospfToo_ = false;
  std::vector<bool> ospf_;

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  bool Chance(int percent) { return Pick(1, 100) <= percent; }

  // A fresh subnet of 10.0.0.0, 172.16.0.0 or 192.168.1.0.
  std::pair<Addr, Addr> Subnet() {
    const Addr n = static_cast<Addr>(next_++);
    switch (Pick(0, 2)) {
      case 0:
        return {0x0A000000u | (n << 8), Chance(50) ? 0xFFFFFF00u : 0xFFFFFFFCu};
      case 1:
        return {0xAC100000u | (n << 8), 0xFFFFFF00u};
      default:
        return {0xC0A80100u | ((n % 16) << 4), 0xFFFFFFF0u};
    }
  }

  void Add(int device, Addr address, Addr mask, int segment) {
    net::Interface f;
    f.id = static_cast<net::IfaceId>(n_.interfaces.size());
    f.device = device;
    f.name = "If" + std::to_string(f.id);
    f.kind = segment < 0 ? net::InterfaceKind::Ethernet
                         : (Chance(20) ? net::InterfaceKind::FastEthernet : net::InterfaceKind::Serial);
    f.address = address;
    f.mask = mask;
    f.up = f.protocolUp = !Chance(chain_ ? 1 : 5);
    f.status = f.up ? net::LineStatus::Up : net::LineStatus::Down;
    if (Chance(20)) f.bandwidth = Pick(0, 1) ? 512 : 64;
    f.covered[net::Index(net::Protocol::Rip)] = Chance(chain_ ? 98 : 80);
    f.covered[net::Index(net::Protocol::Eigrp)] = Chance(60);
    if (ospfToo_ && ospf_[static_cast<std::size_t>(device)] && Chance(85)) {
      f.covered[net::Index(net::Protocol::Ospf)] = true;
      f.area = 0;
    }
    f.segment = segment;
    if (segment >= 0) n_.segments[static_cast<std::size_t>(segment)].push_back(f.id);
    n_.devices[static_cast<std::size_t>(device)].interfaces.push_back(f.id);
    n_.byAddress.emplace(address, f.id);
    n_.interfaces.push_back(f);
  }
};

// The network of `seed`, odd seeds classful with OSPF on some routers too,
// even ones in OSPF areas: the two kinds the model's agreement tests draw.
inline net::Network GeneratedNetwork(unsigned seed) {
  return seed % 2 ? ClassfulBuilder(seed, true).Make() : AreasBuilder(seed).Make();
}

}  // namespace testsupport
