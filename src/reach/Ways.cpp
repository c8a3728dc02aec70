#include "reach/Ways.h"

namespace reach {

using net::Addr;
using net::DeviceId;
using net::IfaceId;
using net::Interface;

namespace {

// A step is known by the interface the packet came in by (or the device
// that sends it) and the destination it came with.
unsigned long long KeyOf(DeviceId device, std::optional<IfaceId> in, Addr dst) {
  const auto at = static_cast<std::uint32_t>(in ? *in : -1 - device);
  return (static_cast<unsigned long long>(at) << 32) | dst;
}

}  // namespace

void Ways::Forget() { stale_ = true; }

int Ways::From(DeviceId device, std::optional<IfaceId> in, Addr dst) {
  if (stale_) {
    steps_.clear();
    known_.clear();
    stale_ = false;
  }
  const int first = static_cast<int>(steps_.size());
  int joined = -1;
  for (;;) {
    const auto key = KeyOf(device, in, dst);
    if (auto known = known_.find(key); known != known_.end()) {
      joined = known->second;
      break;
    }
    Step s;
    s.device = device;
    s.dst = dst;
    const auto far = Work(s, in);
    known_.emplace(key, static_cast<int>(steps_.size()));
    steps_.push_back(s);
    if (!far) break;
    in = far;
    device = n_.iface(*far).device;
    dst = s.dst;
  }
  const int last = static_cast<int>(steps_.size()) - 1;
  // Back at a step of this very way: a routing loop, which delivers nothing.
  if (joined >= first) {
    steps_[static_cast<std::size_t>(last)].end = Step::End::Dropped;
    joined = -1;
  }
  int next = joined;
  for (int i = last; i >= first; --i) {
    Step& s = steps_[static_cast<std::size_t>(i)];
    if (s.end == Step::End::Onward) {
      const Step& n = steps_[static_cast<std::size_t>(next)];
      s.next = next;
      s.nextJudging = n.Judges() || n.end != Step::End::Onward ? next : n.nextJudging;
    }
    next = i;
  }
  return first <= last ? first : joined;
}

std::optional<IfaceId> Ways::Work(Step& s, std::optional<IfaceId> in) const {
  const DeviceId cur = s.device;
  if (in) {
    const Interface& entered = n_.iface(*in);
    s.inList = entered.inAcl;
    if (entered.natOutside && nat_.Inbound(cur, s.dst)) s.dstTranslated = true;
  }
  if (Owns(cur, s.dst)) {
    s.end = Step::End::Delivered;
    return std::nullopt;
  }
  // A router without "ip routing" takes in only what is for itself.
  if (in && !n_.device(cur).routing) return std::nullopt;
  IfaceId out = 0;
  Addr next = 0;
  if (!NextHop(cur, s.dst, out, next)) return std::nullopt;
  const Interface& leaving = n_.iface(out);
  if (in) {
    s.translates = n_.iface(*in).natInside && leaving.natOutside;
    s.outList = leaving.outAcl;
  }
  auto far = Receiver(leaving, next);
  if (!far) return std::nullopt;
  s.end = Step::End::Onward;
  s.leftFrom = leaving.address;
  s.enteredBy = n_.iface(*far).address.value_or(next);
  return far;
}

std::optional<Addr> Ways::SourceFor(DeviceId d, Addr dst) const {
  if (Owns(d, dst)) return dst;
  IfaceId out = 0;
  Addr next = 0;
  if (!NextHop(d, dst, out, next)) return std::nullopt;
  return n_.iface(out).address;
}

bool Ways::Owns(DeviceId d, Addr a) const {
  for (IfaceId id : n_.Holders(a))
    if (n_.iface(id).device == d && n_.Usable(n_.iface(id))) return true;
  return false;
}

// The interface of a device on `out`'s segment that takes a frame for
// `next`: the holder of the address, or a router that answers for it as a
// translated address.
std::optional<IfaceId> Ways::Receiver(const Interface& out, Addr next) const {
  if (out.segment < 0) return std::nullopt;
  const auto& members = n_.segments[static_cast<std::size_t>(out.segment)];
  for (IfaceId id : members) {
    const Interface& g = n_.iface(id);
    if (g.device != out.device && g.address == next) return id;
  }
  for (IfaceId id : members) {
    const Interface& g = n_.iface(id);
    if (g.device != out.device && g.natOutside && nat_.Claims(g.device, next)) return id;
  }
  return std::nullopt;
}

bool Ways::NextHop(DeviceId d, Addr dst, IfaceId& out, Addr& next) const {
  const net::Device& dev = n_.device(d);
  if (dev.kind == store::DeviceKind::Router) {
    auto route = r_.Lookup(d, dst);
    // A summary's own route leads nowhere (Null0).
    if (!route || route->paths.empty()) return false;
    out = route->Forwarded().out;
    next = route->Forwarded().via.value_or(dst);
    return true;
  }
  // A switch or PC sends on its own subnet directly, elsewhere to its
  // default gateway on that subnet.
  for (IfaceId id : dev.interfaces) {
    const Interface& f = n_.iface(id);
    auto sub = f.subnet();
    if (f.switchPort || !sub || !n_.Usable(f)) continue;
    if (sub->Contains(dst)) {
      out = id, next = dst;
      return true;
    }
    if (dev.gateway && sub->Contains(*dev.gateway)) {
      out = id, next = *dev.gateway;
      return true;
    }
  }
  return false;
}

}  // namespace reach
