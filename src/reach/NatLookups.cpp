// Address translation on the way: where a search behind a NAT router starts,
// and when a translated destination counts as reached.
#include "common/Ipv4.h"
#include "common/Text.h"
#include "reach/ModRoutSim.h"
#include "reach/NetView.h"
#include "reach/SearchSetup.h"
#include "store/Markers.h"

namespace reach::ModRoutSim {

namespace {

// A pool is walked address by address; no real pool comes near this, and a
// mistyped range must not keep the console busy.
constexpr std::uint32_t kMaxPoolWalk = 65536;

bool Unset(const std::string& ip) { return ip.empty() || common::IEquals(ip, store::kUnassignedMarker); }

bool SameNetwork(const std::string& a, const std::string& b, const std::string& mask) {
  std::string x = common::NetworkText(a, mask);
  return !x.empty() && common::IEquals(x, common::NetworkText(b, mask));
}

bool OwnsAddress(const NetView& v, const std::string& dev, const std::string& ip, bool natInsideOnly) {
  for (const Iface* f : v.rip.OfDevice(dev))
    if (common::IEquals(f->ip, ip) && (!natInsideOnly || f->natIn)) return true;
  return false;
}

// The address lies on a switched segment behind an inside interface of the router.
bool BehindInside(const NetView& v, const std::string& router, const std::string& address) {
  for (const auto& [master, sub] : v.ethIpList)
    if (common::IEquals(sub, address) && OwnsAddress(v, router, master, true)) return true;
  return false;
}

// Whether a pool's access list lets the address through: its first entry
// that matches the address, bit by bit under the entry's wildcard mask,
// decides ("access-list 1 permit 10.0.0.0 0.0.0.255" admits 10.0.0.5).
bool AccessListAdmits(const std::vector<AclEntry>& entries, const std::string& address) {
  auto a = common::ParseIpv4(address);
  for (const auto& e : entries) {
    bool match = common::IEquals(e.ip, "any");
    if (!match) {
      auto ip = common::ParseIpv4(e.ip), wild = common::ParseIpv4(e.wildcard);
      match = a && ip && wild ? common::MatchWildcard(*a, *ip, *wild) : common::IEquals(e.ip, address);
    }
    if (match) return !e.deny;
  }
  return false;
}

bool PoolReachesNetwork(const NatPool& p, const std::string& network) {
  auto b = common::ParseIpv4(p.begin), e = common::ParseIpv4(p.end);
  if (!b || !e) return false;
  for (std::uint64_t c = *b, n = 0; c <= *e && n < kMaxPoolWalk; ++c, ++n)
    if (common::IEquals(common::NetworkText(common::FormatIpv4(static_cast<std::uint32_t>(c)), p.mask), network))
      return true;
  return false;
}

// A static inside translation makes its inside host reachable from outside
// under the global address: traffic that enters the translating router by
// an outside interface on which the global address is reached (its subnet,
// or the routing protocol that advertises the address) is passed to the
// inside local address, on a segment behind an inside interface that is up.
bool InsideHostByGlobal(const NetView& v, const std::string& router, const std::string& entry, const std::string& mask,
                        const std::string& global) {
  const Iface* in = v.rip.Find(entry);
  if (!in || in->dev != router || !in->natOut) return false;
  for (const auto& e : v.NatEntries(router)) {
    if (!common::IEquals(e.insideGlobal, global)) continue;
    if (!SameNetwork(global, entry, mask) && (e.inProto != in->proto || e.inProto == "d")) continue;
    for (const auto& [master, sub] : v.ethIpList) {
      if (!common::IEquals(sub, e.insideLocal)) continue;
      const Iface* side = v.rip.Find(master);
      if (side && side->dev == router && side->natIn && side->up) return true;
    }
  }
  return false;
}

}  // namespace

bool IsNatEnabled(store::Session& s, PathSearch& p) {
  ViewScope v(s, p);
  if (s.CurDeviceKind == store::DeviceKind::Router || !v.view().HasNatRow(p.PathSrcDevice)) return false;
  return v.view().NatStatus(p.PathSrcDevice) != 0;
}

std::vector<std::string> GetNatSourceAddresses(store::Session& s, PathSearch& p, const std::string& router) {
  ViewScope scope(s, p);
  const NetView& v = scope.view();
  std::vector<std::string> out;
  auto console = v.rip.OfDevice(s.CurDeviceColumn);
  auto outside = [&] {
    std::vector<const Iface*> o;
    for (const Iface* f : v.rip.OfDevice(router))
      if (f->natOut && !Unset(f->ip)) o.push_back(f);
    return o;
  }();

  // Static inside translation of the console device's own address.
  for (const Iface* c : console) {
    const NatEntry* entry = nullptr;
    for (const auto& e : v.NatEntries(router))
      if (common::IEquals(e.insideLocal, c->ip)) {
        entry = &e;
        break;
      }
    if (!entry || !BehindInside(v, router, c->ip)) continue;
    for (const Iface* o : outside)
      if (SameNetwork(entry->insideGlobal, o->ip, o->mask) || (o->proto == entry->inProto && entry->inProto != "d"))
        out.push_back(o->ip);
  }

  // Otherwise a pool whose access list admits the console device's address.
  if (out.empty()) {
    long long devNo = v.DeviceNumber(router);
    for (const Iface* c : console) {
      if (common::IEquals(c->ip, store::kUnassignedMarker) || !BehindInside(v, router, c->ip)) continue;
      const NatPool* pool = nullptr;
      for (const auto& candidate : v.Pools(devNo)) {
        if (common::IEquals(candidate.begin, store::kUnassignedMarker)) continue;
        if (AccessListAdmits(v.AccessList(candidate.acl, devNo), c->ip)) {
          pool = &candidate;
          break;
        }
      }
      if (!pool) continue;
      for (const Iface* o : outside) {
        std::string network = common::NetworkText(o->ip, o->mask);
        if ((!network.empty() && PoolReachesNetwork(*pool, network)) || (o->proto == pool->proto && pool->proto != "d"))
          out.push_back(o->ip);
      }
    }
  }
  out.emplace_back();
  return out;
}

bool FindNatOutsideEntry(store::Session& s, PathSearch& p, const std::string& device) {
  ViewScope scope(s, p);
  const NetView& v = scope.view();
  p.NatHopEnabled = false;
  bool result = false;
  if (v.HasNatRow(device)) result = p.NatHopEnabled = v.NatStatus(device) != 0;
  if (v.HasNatRow(p.PathSrcDevice)) p.NatSrcEnabled = v.NatStatus(p.PathSrcDevice) != 0;
  // Decided afresh for every hop: what one device holds says nothing of the next.
  // Only an outside translation holds an outside local address; an inside
  // one leaves the column unassigned.
  p.NatNoOutsideEntry = true;
  for (const auto& e : v.NatEntries(device))
    if (!Unset(e.outsideLocal) && !common::IEquals(e.outsideLocal, store::kNotApplicableMarker) &&
        !common::IEquals(e.outsideLocal, p.PathHopIp))
      p.NatNoOutsideEntry = false;
  return result;
}

bool GetOutsideLocalAddress(store::Session& s, PathSearch& p, const std::string& address, const std::string& mask,
                            const std::string& destination, const std::string& device) {
  ViewScope scope(s, p);
  const NetView& v = scope.view();
  if (address == p.PathHopIp && InsideHostByGlobal(v, device, address, mask, destination)) return true;
  if (SameNetwork(destination, address, mask)) {
    for (const auto& e : v.NatEntries(device)) {
      if (!common::IEquals(e.outsideGlobal, destination)) continue;
      for (const auto& [master, sub] : v.ethIpList)
        if (common::IEquals(sub, e.outsideLocal) && !common::IEquals(sub, store::kUnassignedMarker) &&
            OwnsAddress(v, device, master, false))
          return true;
    }
  }
  for (const Iface* f : v.rip.OfDevice(device))
    if (common::IEquals(f->ip, destination)) return f->natOut;
  return false;
}

bool IsInsideGlobalAddress(store::Session& s, PathSearch& p) {
  ViewScope scope(s, p);
  const NetView& v = scope.view();
  if (!v.HasNatRow(p.PathSrcDevice) || v.NatStatus(p.PathSrcDevice) != 1) return false;
  for (const auto& e : v.NatEntries(p.PathSrcDevice))
    if (common::IEquals(e.insideGlobal, p.PathDestIp)) return true;
  return false;
}

}  // namespace reach::ModRoutSim
