#include "reach/Probe.h"

#include "reach/NatTranslation.h"
#include "reach/Ways.h"

namespace reach {

using net::Addr;
using net::DeviceId;

namespace {

struct Packet {
  Addr src = 0, dst = 0;
};

// An address on the echo's way, the device that holds it and the source
// as that device took the echo in.
struct Passed {
  Addr address = 0;
  DeviceId device = 0;
  Addr src = 0;
};

struct Walk {
  bool delivered = false;
  DeviceId at = 0;
  Packet packet;
  std::vector<Passed> path;
  // Where the way went on behind a translation: what lies beyond is the
  // inside of a router's NAT, hidden from who sent it.
  std::optional<std::size_t> translatedAt;
  // The last address passed when the inbound list of the interface it
  // names dropped the packet: that device never took it in.
  bool refusedAtEntry = false;
};

class Forwarder {
 public:
  explicit Forwarder(const net::Model& m) : n_(m.network), nat_(m.network), ways_(m, nat_) {}

  std::optional<Addr> SourceFor(DeviceId d, Addr dst) const { return ways_.SourceFor(d, dst); }

  // Sends the packet on its way, translations made on it remembered.
  Walk Forward(DeviceId from, Packet p) {
    Walk w;
    w.packet = p;
    for (int i = ways_.From(from, std::nullopt, p.dst);;) {
      const Step& s = ways_[i];
      w.at = s.device;
      if (!Permits(s.device, s.inList, w.packet.src)) {
        w.refusedAtEntry = true;
        return w;
      }
      const Addr taken = w.packet.src;
      if (s.translates && nat_.Outbound(s.device, w.packet.src)) ways_.Forget();
      if (!Permits(s.device, s.outList, w.packet.src)) return w;
      if (s.dstTranslated && !w.translatedAt) w.translatedAt = w.path.size();
      w.packet.dst = s.dst;
      if (s.end != Step::End::Onward) {
        w.delivered = s.end == Step::End::Delivered;
        return w;
      }
      if (s.leftFrom) w.path.push_back({*s.leftFrom, s.device, taken});
      w.path.push_back({s.enteredBy, ways_[s.next].device, w.packet.src});
      i = s.next;
    }
  }

  // Whether what `device` sends from `address` to `to` reaches `sender` as
  // coming from `seenAs`: an answer from another address (translated on its
  // way) answers nothing.
  bool Answers(DeviceId device, Addr address, Addr to, DeviceId sender, Addr seenAs) {
    Addr src = address;
    for (int i = ways_.From(device, std::nullopt, to);; i = ways_[i].nextJudging) {
      const Step& s = ways_[i];
      if (!Permits(s.device, s.inList, src)) return false;
      if (s.translates) src = nat_.Translated(s.device, src);
      if (!Permits(s.device, s.outList, src)) return false;
      if (s.end != Step::End::Onward) return s.end == Step::End::Delivered && s.device == sender && src == seenAs;
    }
  }

 private:
  const net::Network& n_;
  // Translations made for one echo, so that its reply is translated back.
  NatTranslation nat_;
  Ways ways_;

  bool Permits(DeviceId d, const std::optional<long long>& list, Addr src) const {
    return !list || net::Permits(n_.FindAccessList(d, *list), src);
  }
};

// A host's own stack answers every host address of the loopback network
// 127.0.0.0/8 without sending anything; a router's and a switch's console
// have no such network. Nothing listens there for telnet.
bool OwnLoopback(const net::Device& d, Addr dst) {
  constexpr Addr kNetwork = 0x7F000000, kMask = 0xFF000000;
  return d.kind == store::DeviceKind::Pc && (dst & kMask) == kNetwork && dst != kNetwork && dst != (kNetwork | ~kMask);
}

}  // namespace

Outcome SendEcho(const net::Model& m, DeviceId from, Addr dst, Probe probe) {
  Outcome o;
  if (probe != Probe::Telnet && OwnLoopback(m.network.device(from), dst)) {
    o.reached = true;
    o.target = from;
    o.source = dst;
    return o;
  }
  Forwarder f(m);
  auto src = f.SourceFor(from, dst);
  if (!src) return o;
  Walk there = f.Forward(from, {*src, dst});
  // The inbound list that dropped the echo judged the last address passed,
  // unless what lies there is hidden behind a translation.
  const bool refusedAtLast = there.refusedAtEntry && !there.translatedAt;
  // An outside sender sees the way up to the translating router, and the
  // global address it asked for answering.
  if (there.translatedAt) there.path.resize(*there.translatedAt);
  for (const Passed& p : there.path) o.path.push_back({p.address, false});
  // The answer goes from the address the echo reached to the address it
  // came from, as the target saw them.
  if (there.delivered && f.Answers(there.at, there.packet.dst, there.packet.src, from, dst)) {
    o.reached = true;
    o.target = there.at;
    o.source = there.packet.src;
  }
  if (probe != Probe::Traceroute) return o;
  // Each hop of a trace answers from its own address to the source as it
  // took the echo in, as it would answer a ping of that address, as far as
  // the probes go, whether the target answers or not: the device whose
  // inbound list dropped them answers none, and neither does the target
  // that does not answer the echo itself.
  for (std::size_t i = 0; i < there.path.size(); ++i) {
    const Passed& p = there.path[i];
    const bool refused = (refusedAtLast && i + 1 == there.path.size()) || (!o.reached && p.address == dst);
    o.path[i].answers = !refused && f.Answers(p.device, p.address, p.src, from, p.address);
  }
  return o;
}

}  // namespace reach
