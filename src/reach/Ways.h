// The way a packet takes from a device toward an address: the routes, the
// interface that takes the frame on each cable and a global destination
// translated back to its inside address follow from the destination alone,
// so the way is worked out once for every packet sent that way. What each
// router judges of the packet's source (its lists, the translation of an
// inside source) is noted on the way and judged by the sender of each
// packet (Probe.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "net/Current.h"
#include "reach/NatTranslation.h"

namespace reach {

// One device on a way.
struct Step {
  enum class End { Onward, Delivered, Dropped };

  net::DeviceId device = 0;
  // What the device judges of the source, in this order: the inbound list
  // of the interface the packet came in by, the translation of an inside
  // source leaving by an outside interface, and the outbound list of the
  // interface it leaves by (a router's own packets meet none of them).
  std::optional<long long> inList;
  bool translates = false;
  std::optional<long long> outList;
  // The destination as the device holds it: a global address it translates
  // goes on as the inside address behind it.
  net::Addr dst = 0;
  bool dstTranslated = false;
  End end = End::Dropped;
  // Onward: the cable it leaves by, from its interface's address (a
  // router's unnumbered end has none) to the address it enters the next
  // device by, and that next step.
  std::optional<net::Addr> leftFrom;
  net::Addr enteredBy = 0;
  int next = -1;
  // The first step from `next` on that judges the source or ends the way.
  int nextJudging = -1;

  bool Judges() const { return inList || translates || outList; }
};

class Ways {
 public:
  Ways(const net::Model& m, const NatTranslation& nat) : n_(m.network), r_(m.routing), nat_(nat) {}

  // The first step of the way from `device` (entered by `in`, or sending
  // its own packet) toward `dst`. A way that comes back to a device it
  // passed, entered alike for the same destination, is a loop: it ends
  // there, undelivered.
  int From(net::DeviceId device, std::optional<net::IfaceId> in, net::Addr dst);
  const Step& operator[](int i) const { return steps_[static_cast<std::size_t>(i)]; }
  // The translations ways were worked out with changed.
  void Forget();

  // The address a device sends from toward `dst`: a router's the one of the
  // interface its route leaves by, a host's its own.
  std::optional<net::Addr> SourceFor(net::DeviceId d, net::Addr dst) const;

 private:
  const net::Network& n_;
  const net::Routing& r_;
  const NatTranslation& nat_;
  std::vector<Step> steps_;
  // (interface entered by, or the sending device; destination) -> step.
  std::unordered_map<unsigned long long, int> known_;
  bool stale_ = false;

  // Fills `s` at `device` entered by `in`; the far interface when it goes on.
  std::optional<net::IfaceId> Work(Step& s, std::optional<net::IfaceId> in) const;
  bool Owns(net::DeviceId d, net::Addr a) const;
  std::optional<net::IfaceId> Receiver(const net::Interface& out, net::Addr next) const;
  bool NextHop(net::DeviceId d, net::Addr dst, net::IfaceId& out, net::Addr& next) const;
};

}  // namespace reach
