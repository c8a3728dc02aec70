// The hop-by-hop search: from the source router's interfaces over their
// links, depth first through the devices behind them, until the destination
// is reached or every way is used up.
#include <algorithm>

#include "common/Text.h"
#include "reach/ModRoutSim.h"
#include "reach/HopChecks.h"
#include "reach/SearchSetup.h"
#include "reach/Walk.h"
#include "store/Markers.h"

namespace reach::ModRoutSim {

namespace {

// The default gateway of device d, when the walk may go on through it.
bool DefaultGatewayOk(store::Session& s, WalkState& w, const std::string& d, std::string& gateway,
                      std::string& gatewayDevice) {
  gateway.clear();
  gatewayDevice.clear();
  if (!w.v.DefaultGateway(d, gateway)) return false;
  if (common::IEquals(gateway, "Unassigned")) return false;
  const Iface* owner = w.v.rip.Find(gateway);
  if (!owner) return false;  // an address that no interface carries leads nowhere
  gatewayDevice = owner->dev;
  bool subnet = false;
  for (const Iface* f : w.v.rip.OfDevice(d))
    if (f->nhIp == gateway && !common::IEquals(gateway, store::kUnassignedMarker)) {
      subnet = IsLinkOnSameSubnet(s, gateway);
      break;
    }
  return !w.Visited(gateway) && gatewayDevice != w.StartDevice && !In(w.OwnAddresses, gateway) &&
         !In(s.SrcAddrList, gateway) && StatusOk(s, gateway) && subnet;
}

enum class Outcome { Done, Exhausted };

struct Walker {
  store::Session& s;
  WalkState& w;
  std::string hopProtocol;
  bool aclOk = true;

  bool Excluded(const std::string& ip) const { return ip == s.PrevHopDevice || ip == s.PrevHopIp; }

  bool CandidateBase(const std::string& ip, const std::string& hop) const {
    return ip != hop && !Unset(ip) && !common::IEquals(ip, "Unassigned") && !Excluded(ip);
  }

  // The device behind the first hop: destination, candidates or gateway.
  Outcome ExpandFirst() {
    const std::string hop = s.PathHopIp;
    std::vector<const Iface*> rows;
    for (const Iface* f : RowsTable(s, w.v).OfDevice(w.NextDevice))
      if (f->ip != hop) rows.push_back(f);
    std::vector<std::string> cands;
    for (const Iface* f : rows) {
      bool status = StatusOk(s, f->ip), proto = ProtocolOk(s, f->ip, hopProtocol);
      RowArea(s, w, *f);
      bool area = !Unset(f->ip) && AreaOk(s, w);
      bool nat = NatOk(s, f->ip, f->mask, f->dev);
      if (Reached(s, f->ip, nat) && proto && status && area && aclOk) {
        RecordPath(s, w.CurrentPath);
        return Outcome::Done;
      }
      if (CandidateBase(f->ip, hop) && proto && status && area && aclOk) cands.push_back(f->ip);
    }
    std::string gw, gwDev;
    bool gwOk = DefaultGatewayOk(s, w, w.NextDevice, gw, gwDev);
    if (!cands.empty()) {
      w.CandidateStack = cands;
      w.StackTop = static_cast<long long>(cands.size()) - 1;
    } else if (gwOk) {
      s.PathSearchDone = false;
      BacktrackPath(s, w, gw, gwDev);
      if (s.PathSearchDone) return Outcome::Done;
    } else {
      return Outcome::Exhausted;
    }
    return Loop();
  }

  void Drop() {
    w.CutPathBefore(w.CandidateStack[w.StackTop]);
    --w.StackTop;
  }

  Outcome Loop() {
    while (true) {
      if (++w.steps > kMaxWalkSteps) return Outcome::Exhausted;
      while (w.StackTop >= 0 && w.Visited(w.CandidateStack[w.StackTop])) Drop();
      if (w.StackTop < 0) return Outcome::Exhausted;
      const std::string c = w.CandidateStack[w.StackTop];
      bool outOk = CheckAccessList(s, c, "outbound_check");
      bool linkOk = LinkLayerOk(s, w, c);
      w.Visit(c);
      w.AddToPath(c);
      if (!linkOk) continue;

      const Iface* row = RowsTable(s, w.v).Find(c);
      if (!row) {
        Drop();
        continue;
      }
      std::string hop = row->nhIp, hopMask = row->nhMask;
      w.NextDevice = row->nhDev;
      bool status = StatusOk(s, hop), subnet = false;
      if (!Marker(hop)) {
        hopProtocol = HopProtocolOf(s, w.v, hop);
        subnet = IsLinkOnSameSubnet(s, c);
      }
      bool hopOk = !Marker(hop) && !Excluded(hop) && !In(w.OwnAddresses, hop) && !In(s.SrcAddrList, hop) && subnet &&
                   status && w.area.num == w.next.num && outOk;
      if (!hopOk) {
        Drop();
        continue;
      }

      // Across the link.
      s.PathHopIp = hop;
      w.Visit(hop);
      w.AddToPath(hop);
      bool hopLink = LinkLayerOk(s, w, hop);
      w.area = w.next;
      aclOk = CheckAccessList(s, hop, "inbound_check");
      std::vector<const Iface*> exits;
      if (AcrossTheLink(s, w, w.NextDevice, hop, hopProtocol, hopLink, aclOk, exits)) {
        RecordPath(s, w.CurrentPath);
        return Outcome::Done;
      }
      std::vector<std::string> cands;
      for (const Iface* f : exits)
        if (!Excluded(f->ip)) cands.push_back(f->ip);
      std::string gw, gwDev;
      bool gwOk = DefaultGatewayOk(s, w, w.NextDevice, gw, gwDev);
      if (!cands.empty()) {
        for (auto& x : cands) {
          if (static_cast<long long>(w.CandidateStack.size()) > w.StackTop + 1)
            w.CandidateStack.resize(w.StackTop + 1);
          w.CandidateStack.push_back(x);
          ++w.StackTop;
        }
        continue;
      }
      // A dead end: the far end of the link may itself be the destination.
      bool nat = NatOk(s, hop, hopMask, w.NextDevice);
      if (Reached(s, hop, nat) && StatusOk(s, hop) && hopLink && aclOk) {
        RecordPath(s, w.CurrentPath);
        return Outcome::Done;
      }
      if (gwOk) {
        s.PathSearchDone = false;
        s.DeadEndReason = "all_int_down";
        BacktrackPathOnDeadDevice(s, w, gw, gwDev);
        if (s.PathSearchDone) return Outcome::Done;
        continue;
      }
      w.CutPathBefore(c);
      --w.StackTop;
    }
  }
};

}  // namespace

void FindPath(store::Session& s) {
  ViewScope scope(s);
  const NetView& v = scope.view();
  WalkState w(v);
  Walker walker{s, w, {}, true};
  const bool router = RouterConsole(s);

  std::string hopProtocol;
  if (!s.PrevHopIp.empty()) hopProtocol = HopProtocolOf(s, v, s.PathHopIp);

  for (const Iface* f : v.rip.OfDevice(s.PathSrcDevice))
    if (!Unset(f->ip)) w.OwnAddresses.push_back(f->ip);

  std::vector<std::string> starts;
  // Behind a translating router the search leaves by the router's outside
  // interface, over its link, like a search from the router itself.
  const bool translated = IsNatEnabled(s);
  if (translated) {
    starts = GetNatSourceAddresses(s, s.PathSrcDevice);
  } else {
    for (const Iface* f : v.rip.OfDevice(s.PathSrcDevice)) {
      if (Unset(f->ip) || f->ip == s.PrevHopDevice || f->ip == s.PrevHopIp || !f->up) continue;
      if (!s.PrevHopIp.empty() && !ProtocolOk(s, f->ip, hopProtocol)) continue;
      if (s.PathSrcDevice == s.PingFromDevice && In(s.PathHops, f->ip)) continue;
      starts.push_back(f->ip);
    }
    if (starts.empty()) return;
  }

  for (const std::string& start : starts) {
    if (start.empty() || !v.rip.Find(start)) continue;
    bool aclOk = true;
    if (router)
      s.AclSourceIp = start;
    else
      aclOk = CheckAccessList(s, start, "inbound_check");

    if (s.PathProtocol.empty()) {
      for (int k = 0; k < NetView::kTables; ++k) {
        const RouteTable* t = &v.InLookupOrder(k);
        const Iface* p = t->Find(start);
        if (p && !p->proto.empty() && p->proto != "d") {
          s.PathProtocol = p->proto;
          s.PathProtocolTable = t->name;
          break;
        }
      }
    }

    w.ResetPath();
    bool visited = w.Visited(start);
    bool linkOk = LinkLayerOk(s, w, start);
    if (visited || !linkOk || !aclOk) continue;
    w.VisitInPlace(start);
    w.AddToPath(start);

    const Iface* row = v.rip.Find(start);
    std::string hopMask;
    const bool acrossLink = router || translated;
    if (acrossLink) {
      w.NextDevice = row->nhDev;
      s.PathHopIp = row->nhIp;
      hopMask = row->nhMask;
      w.StartDevice = row->dev;
      aclOk = CheckAccessList(s, s.PathHopIp, "inbound_check");
    } else {
      // The walk begins inside the router, on its interface towards the
      // switch: it stands in that interface's own area, not in the area of
      // the switch port at the far end of the link (which runs no OSPF).
      w.NextDevice = w.StartDevice = row->dev;
      s.PathHopIp = start;
      hopMask = row->mask;
      if (Ospf(s))
        if (const Iface* own = v.ospf().Find(start)) w.area = w.next = {own->area, own->areaType, own->toBackbone};
    }
    const std::string hop = s.PathHopIp;
    bool status = false, subnet = true;
    if (!Marker(hop)) {
      hopProtocol = HopProtocolOf(s, v, hop);
      status = StatusOk(s, hop);
      if (acrossLink) subnet = IsLinkOnSameSubnet(s, hop);
    }
    bool firstOk = !Marker(hop) && hop != s.PrevHopDevice && hop != s.PrevHopIp && status && linkOk &&
                   w.area.num == w.next.num;
    if (acrossLink) firstOk = firstOk && !In(w.OwnAddresses, hop) && !In(s.SrcAddrList, hop) && subnet;
    if (!firstOk) {
      // The start's entry in the visited list is taken by the next start.
      w.visited.erase(Key(start));
      continue;
    }
    w.Visit(hop);
    w.AddToPath(hop);
    bool nat = NatOk(s, hop, hopMask, w.NextDevice);
    if (Reached(s, hop, nat) && aclOk) {
      RecordPath(s, w.CurrentPath);
      return;
    }
    w.area = w.next;
    walker.hopProtocol = hopProtocol;
    walker.aclOk = aclOk;
    if (walker.ExpandFirst() == Outcome::Done) return;
    if (w.steps > kMaxWalkSteps) return;
    w.VisitedList.emplace_back();
  }
}

}  // namespace reach::ModRoutSim
