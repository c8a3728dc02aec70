/*
 * Finds an address's class A, B or C network and decides, for each routing process, over which
 * links a network travels. ClassfulBorders is built from a Network that it keeps by reference. For
 * each router it records the classful network of each usable routed interface and the processes
 * running there. RuleFor classifies a prefix once, and Takes checks it at each receiving
 * interface.
 */
#include "net/Classful.h"

#include "net/InterfaceProcesses.h"

namespace net {

std::optional<Subnet> MajorNetwork(Addr a) {
  const Addr first = a >> 24;
  Addr mask = 0;
  if (first >= 1 && first <= 126)
    mask = 0xFF000000u;
  else if (first >= 128 && first <= 191)
    mask = 0xFFFF0000u;
  else if (first >= 192 && first <= 223)
    mask = 0xFFFFFF00u;
  else
    return std::nullopt;
  return Subnet{a & mask, mask};
}

bool ClassfulCovers(Addr address, Addr mask, Addr network) {
  if ((address & mask) == network) return true;
  auto own = MajorNetwork(address), typed = MajorNetwork(network);
  return own && typed && *own == *typed;
}

std::optional<Subnet> SubnetOf(const Subnet& s) {
  auto major = MajorNetwork(s.network);
  if (!major || s.mask <= major->mask) return std::nullopt;
  return major;
}

ClassfulBorders::ClassfulBorders(const Network& n) : n_(n), held_(n.devices.size()) {
  for (const Interface& f : n.interfaces) {
    if (!f.address || f.switchPort || !n.Usable(f)) continue;
    auto major = MajorNetwork(*f.address);
    Held h{major ? major->network : 0, {}};
    for (int p = 0; p < kProtocols; ++p)
      h.covered[static_cast<std::size_t>(p)] = RunsOn(n, f, static_cast<Protocol>(p));
    held_[static_cast<std::size_t>(f.device)].push_back(h);
  }
}

bool ClassfulBorders::Inside(DeviceId d, const Subnet& major, Protocol p) const {
  for (const Held& h : held_[static_cast<std::size_t>(d)])
    if (h.major == major.network && (p == Protocol::Rip || h.covered[Index(p)])) return true;
  return false;
}

bool ClassfulBorders::Beyond(DeviceId d, const Subnet& major, Protocol p) const {
  for (const Held& h : held_[static_cast<std::size_t>(d)])
    if (h.major != major.network && h.covered[Index(p)]) return true;
  return false;
}

ClassfulBorders::Rule ClassfulBorders::RuleFor(const Prefix& s, Protocol p) {
  if (auto major = SubnetOf(s.subnet)) return {major, true, p, p == Protocol::Rip ? s.subnet.mask : 0};
  if (s.Split(p)) return {s.subnet, false, p};
  return {std::nullopt, false, p};
}

bool ClassfulBorders::Takes(const Rule& r, DeviceId receiver, IfaceId local) const {
  // A prefix with no classful rule travels over every link.
  if (!r.major) return true;
  const Interface& f = n_.iface(local);
  const bool within = f.address && r.major->Contains(*f.address) && (r.mask == 0 || f.mask == r.mask);
  // A subnet stays within its network; the summary is taken only where
  // none of the network is held, and among those that hold some of it
  // only their subnets' ways count (the summary's own figures).
  if (r.subnet) return within;
  return within || !Inside(receiver, *r.major, r.protocol);
}

}  // namespace net
