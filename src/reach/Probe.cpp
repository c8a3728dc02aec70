#include "reach/Probe.h"

#include "reach/NatTranslation.h"

namespace reach {

using net::Addr;
using net::DeviceId;
using net::IfaceId;
using net::Interface;

namespace {

struct Packet {
  Addr src = 0, dst = 0;
};

struct Walk {
  bool delivered = false;
  DeviceId at = 0;
  Packet packet;
  std::vector<Addr> path;
  // Where the way went on behind a translation: what lies beyond is the
  // inside of a router's NAT, hidden from who sent it.
  std::optional<std::size_t> translatedAt;
};

class Forwarder {
 public:
  Forwarder(const net::Model& m) : n_(m.network), r_(m.routing), nat_(m.network) {}

  // The address a device sends from toward `dst`: a router's the one of the
  // interface its route leaves by, a host's its own.
  std::optional<Addr> SourceFor(DeviceId d, Addr dst) const {
    if (Owns(d, dst)) return dst;
    IfaceId out = 0;
    Addr next = 0;
    if (!NextHop(d, dst, out, next)) return std::nullopt;
    return n_.iface(out).address;
  }

  Walk Forward(DeviceId from, Packet p) {
    Walk w;
    w.packet = p;
    DeviceId cur = from;
    std::optional<IfaceId> in;
    // A way without loops enters each device at most once; a routing loop
    // ends there.
    for (std::size_t hop = 0; hop <= n_.devices.size(); ++hop) {
      if (in) {
        const Interface& entered = n_.iface(*in);
        if (entered.inAcl && !net::Permits(n_.FindAccessList(cur, *entered.inAcl), w.packet.src)) break;
        if (entered.natOutside && nat_.Inbound(cur, w.packet.dst) && !w.translatedAt) w.translatedAt = w.path.size();
      }
      if (Owns(cur, w.packet.dst)) {
        w.delivered = true;
        w.at = cur;
        return w;
      }
      // A router without "ip routing" takes in only what is for itself.
      if (in && !n_.device(cur).routing) break;
      IfaceId out = 0;
      Addr next = 0;
      if (!NextHop(cur, w.packet.dst, out, next)) break;
      const Interface& leaving = n_.iface(out);
      if (in && n_.iface(*in).natInside && leaving.natOutside) nat_.Outbound(cur, w.packet.src);
      // A router's own traffic is not judged by its outbound lists.
      if (in && leaving.outAcl && !net::Permits(n_.FindAccessList(cur, *leaving.outAcl), w.packet.src)) break;
      auto far = Receiver(leaving, next);
      if (!far) break;
      if (leaving.address) w.path.push_back(*leaving.address);
      w.path.push_back(n_.iface(*far).address.value_or(next));
      in = far;
      cur = n_.iface(*far).device;
    }
    w.at = cur;
    return w;
  }

 private:
  const net::Network& n_;
  const net::Routing& r_;
  // Translations made for one echo, so that its reply is translated back.
  NatTranslation nat_;

  bool Owns(DeviceId d, Addr a) const {
    for (IfaceId id : n_.Holders(a))
      if (n_.iface(id).device == d && n_.Usable(n_.iface(id))) return true;
    return false;
  }

  // The interface a device's interface on `out`'s segment that takes a
  // frame for `next`: the holder of the address, or a router that answers
  // for it as a translated address.
  std::optional<IfaceId> Receiver(const Interface& out, Addr next) const {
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

  bool NextHop(DeviceId d, Addr dst, IfaceId& out, Addr& next) const {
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
};

}  // namespace

Outcome SendEcho(const net::Model& m, DeviceId from, Addr dst) {
  Outcome o;
  Forwarder f(m);
  auto src = f.SourceFor(from, dst);
  if (!src) return o;
  Walk there = f.Forward(from, {*src, dst});
  o.path = there.path;
  // An outside sender sees the way up to the translating router, and the
  // global address it asked for answering.
  if (there.translatedAt) o.path.resize(*there.translatedAt);
  if (!there.delivered) return o;
  // The answer goes from the address the echo reached to the address it
  // came from, as the target saw them.
  Walk back = f.Forward(there.at, {there.packet.dst, there.packet.src});
  // An answer from another address than the one asked (translated on its
  // way) does not answer the echo.
  if (!back.delivered || back.at != from || back.packet.src != dst) return o;
  o.reached = true;
  o.target = there.at;
  o.source = there.packet.src;
  return o;
}

}  // namespace reach
