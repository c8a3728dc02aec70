// The hop-by-hop search: from the source router's interfaces over their
// links, depth first through the devices behind them, until the destination
// is reached or every way is used up.
#include <algorithm>

#include "common/Text.h"
#include "reach/HopChecks.h"
#include "reach/ModRoutSim.h"
#include "reach/SearchSetup.h"
#include "reach/Walk.h"
#include "store/Markers.h"

namespace reach::ModRoutSim {

namespace {

// The default gateway of device d, when the walk may go on through it.
bool DefaultGatewayOk(store::Session& s, PathSearch& p, WalkState& w, const std::string& d, std::string& gateway,
                      std::string& gatewayDevice) {
  // Both outputs are emptied so nothing from an earlier device survives. A refusal after the owner
  // is found still leaves gatewayDevice set.
  gateway.clear();
  gatewayDevice.clear();
  if (!w.v.DefaultGateway(d, gateway)) return false;
  if (common::IEquals(gateway, "Unassigned")) return false;
  const Iface* owner = w.v.rip.Find(gateway);
  if (!owner) return false;  // an address that no interface carries leads nowhere
  gatewayDevice = owner->dev;
  // The gateway must be the far end of one of d's own links. When no interface of d names it as
  // next hop, subnet stays false and the gateway is refused. The first interface that names it
  // decides the subnet check.
  bool subnet = false;
  for (const Iface* f : w.v.rip.OfDevice(d))
    if (f->nhIp == gateway && !common::IEquals(gateway, store::kUnassignedMarker)) {
      subnet = IsLinkOnSameSubnet(s, p, gateway);
      break;
    }
  // The gateway is also refused when it leads back to the start device, onto an address of the
  // source, or to an interface that is down.
  return !w.Visited(gateway) && gatewayDevice != w.StartDevice && !In(w.OwnAddresses, gateway) &&
         !In(p.SrcAddrList, gateway) && StatusOk(s, p, gateway) && subnet;
}

// Done ends the whole search; Exhausted sends FindPath on to its next start.
enum class Outcome { Done, Exhausted };

struct Walker {
  store::Session& s;
  PathSearch& p;
  WalkState& w;
  // These hold the protocol of the hop last crossed and whether that hop passed its inbound list.
  // Both carry into the checks of the device behind the hop.
  std::string hopProtocol;
  bool aclOk = true;

  bool Excluded(const std::string& ip) const { return ip == p.PrevHopDevice || ip == p.PrevHopIp; }

  // A usable exit is not the arrival address, holds an assigned address, and is not one of the
  // search's previous hops.
  bool CandidateBase(const std::string& ip, const std::string& hop) const {
    return ip != hop && !Unset(ip) && !common::IEquals(ip, "Unassigned") && !Excluded(ip);
  }

  // The device behind the first hop: destination, candidates or gateway.
  Outcome ExpandFirst() {
    const std::string hop = p.PathHopIp;
    std::vector<const Iface*> rows;
    for (const Iface* f : RowsTable(p, w.v).OfDevice(w.NextDevice))
      if (f->ip != hop) rows.push_back(f);
    std::vector<std::string> cands;
    for (const Iface* f : rows) {
      bool status = StatusOk(s, p, f->ip), proto = ProtocolOk(s, p, f->ip, hopProtocol);
      RowArea(p, w, *f);
      bool area = !Unset(f->ip) && AreaOk(p, w);
      bool nat = NatOk(s, p, f->ip, f->mask, f->dev);
      // The destination counts only when protocol, status, area and the arrival's list all allow
      // it. The same checks decide which other rows become candidates.
      if (Reached(p, f->ip, nat) && proto && status && area && aclOk) {
        RecordPath(p, w.CurrentPath);
        return Outcome::Done;
      }
      if (CandidateBase(f->ip, hop) && proto && status && area && aclOk) cands.push_back(f->ip);
    }
    std::string gw, gwDev;
    bool gwOk = DefaultGatewayOk(s, p, w, w.NextDevice, gw, gwDev);
    // Loop takes the top of the stack, so the last candidate is tried first. The gateway is used
    // only when the device offers no candidate. PathSearchDone is cleared so that only the
    // backtrack can set it; otherwise Loop carries on with the stack the backtrack left.
    if (!cands.empty()) {
      w.CandidateStack = cands;
      w.StackTop = static_cast<long long>(cands.size()) - 1;
    } else if (gwOk) {
      p.PathSearchDone = false;
      BacktrackPath(s, p, w, gw, gwDev);
      if (p.PathSearchDone) return Outcome::Done;
    } else {
      return Outcome::Exhausted;
    }
    return Loop();
  }

  // Needs a non-empty stack. The path is cut back to before the top candidate, and then that
  // candidate is popped.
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
      bool outOk = CheckAccessList(s, p, c, "outbound_check");
      bool linkOk = LinkLayerOk(p, w, c);
      w.Visit(c);
      w.AddToPath(c);
      // The candidate stays on the stack, but it is now visited, so the next pass drops it.
      if (!linkOk) continue;

      const Iface* row = RowsTable(p, w.v).Find(c);
      if (!row) {
        Drop();
        continue;
      }
      std::string hop = row->nhIp, hopMask = row->nhMask;
      w.NextDevice = row->nhDev;
      bool status = StatusOk(s, p, hop), subnet = false;
      if (!Marker(hop)) {
        hopProtocol = HopProtocolOf(p, w.v, hop);
        subnet = IsLinkOnSameSubnet(s, p, c);
      }
      // The far end must be a real address that is neither a previous hop nor an address of the
      // source. Its link must be on one subnet, it must be up, and its area must match the next
      // one. The candidate must also have passed its outbound list.
      bool hopOk = !Marker(hop) && !Excluded(hop) && !In(w.OwnAddresses, hop) && !In(p.SrcAddrList, hop) && subnet &&
                   status && w.area.num == w.next.num && outOk;
      if (!hopOk) {
        Drop();
        continue;
      }

      // Across the link.
      p.PathHopIp = hop;
      w.Visit(hop);
      w.AddToPath(hop);
      bool hopLink = LinkLayerOk(p, w, hop);
      w.area = w.next;
      aclOk = CheckAccessList(s, p, hop, "inbound_check");
      std::vector<const Iface*> exits;
      // A true result means the destination was reached behind the hop. Otherwise the exits it
      // filled become the next candidates.
      if (AcrossTheLink(s, p, w, w.NextDevice, hop, hopProtocol, hopLink, aclOk, exits)) {
        RecordPath(p, w.CurrentPath);
        return Outcome::Done;
      }
      std::vector<std::string> cands;
      for (const Iface* f : exits)
        if (!Excluded(f->ip)) cands.push_back(f->ip);
      std::string gw, gwDev;
      bool gwOk = DefaultGatewayOk(s, p, w, w.NextDevice, gw, gwDev);
      if (!cands.empty()) {
        // Entries above the top were given up and are cut off before the first push. The new exits
        // then go above c, which stays beneath them. Once c surfaces again, already visited, it is
        // dropped and the path cut back.
        for (auto& x : cands) {
          if (static_cast<long long>(w.CandidateStack.size()) > w.StackTop + 1) w.CandidateStack.resize(w.StackTop + 1);
          w.CandidateStack.push_back(x);
          ++w.StackTop;
        }
        continue;
      }
      // A dead end: the far end of the link may itself be the destination.
      bool nat = NatOk(s, p, hop, hopMask, w.NextDevice);
      if (Reached(p, hop, nat) && StatusOk(s, p, hop) && hopLink && aclOk) {
        RecordPath(p, w.CurrentPath);
        return Outcome::Done;
      }
      // With no exits, the gateway is tried as for a dead device. Whether or not the backtrack
      // refilled the stack, the loop goes on.
      if (gwOk) {
        p.PathSearchDone = false;
        p.DeadEndReason = "all_int_down";
        BacktrackPathOnDeadDevice(s, p, w, gw, gwDev);
        if (p.PathSearchDone) return Outcome::Done;
        continue;
      }
      // Nothing lies beyond this candidate, so it is cut and popped, just as Drop would do.
      w.CutPathBefore(c);
      --w.StackTop;
    }
  }
};

}  // namespace

void FindPath(store::Session& s, PathSearch& p) {
  ViewScope scope(s, p);
  const NetView& v = scope.view();
  WalkState w(v);
  Walker walker{s, p, w, {}, true};
  const bool router = RouterConsole(s);

  std::string hopProtocol;
  // When a previous hop is given, the protocol of the hop address restricts the starts below to
  // interfaces that pass ProtocolOk with it.
  if (!p.PrevHopIp.empty()) hopProtocol = HopProtocolOf(p, v, p.PathHopIp);

  // Holds every assigned address of the source; a hop landing on one of them would lead back into
  // the source.
  for (const Iface* f : v.rip.OfDevice(p.PathSrcDevice))
    if (!Unset(f->ip)) w.OwnAddresses.push_back(f->ip);

  std::vector<std::string> starts;
  // Behind a translating router the search leaves by the router's outside
  // interface, over its link, like a search from the router itself.
  const bool translated = IsNatEnabled(s, p);
  if (translated) {
    starts = GetNatSourceAddresses(s, p, p.PathSrcDevice);
  } else {
    for (const Iface* f : v.rip.OfDevice(p.PathSrcDevice)) {
      if (Unset(f->ip) || f->ip == p.PrevHopDevice || f->ip == p.PrevHopIp || !f->up) continue;
      if (!p.PrevHopIp.empty() && !ProtocolOk(s, p, f->ip, hopProtocol)) continue;
      // A search from the pinging device itself skips addresses already on the recorded hops.
      if (p.PathSrcDevice == p.PingFromDevice && In(p.PathHops, f->ip)) continue;
      starts.push_back(f->ip);
    }
    // With no usable start nothing is recorded. A translating source that yields no addresses
    // likewise just tries none.
    if (starts.empty()) return;
  }

  for (const std::string& start : starts) {
    if (start.empty() || !v.rip.Find(start)) continue;
    bool aclOk = true;
    // On a router console the start becomes the list source; otherwise the start must pass its own
    // inbound list.
    if (router)
      p.AclSourceIp = start;
    else
      aclOk = CheckAccessList(s, p, start, "inbound_check");

    // The protocol is taken once, from the first start whose row in some table, in lookup order,
    // names a protocol other than "d". Later starts keep it.
    if (p.PathProtocol.empty()) {
      for (int k = 0; k < NetView::kTables; ++k) {
        const RouteTable* t = &v.InLookupOrder(k);
        const Iface* f = t->Find(start);
        if (f && !f->proto.empty() && f->proto != "d") {
          p.PathProtocol = f->proto;
          p.PathProtocolTable = t->name;
          break;
        }
      }
    }

    w.ResetPath();
    bool visited = w.Visited(start);
    bool linkOk = LinkLayerOk(p, w, start);
    if (visited || !linkOk || !aclOk) continue;
    w.VisitInPlace(start);
    w.AddToPath(start);

    const Iface* row = v.rip.Find(start);
    std::string hopMask;
    // From a router, or behind translation, the first hop is the far end of the start's link and
    // is checked against its inbound list. Otherwise the first hop is the start itself, on its own
    // device.
    const bool acrossLink = router || translated;
    if (acrossLink) {
      w.NextDevice = row->nhDev;
      p.PathHopIp = row->nhIp;
      hopMask = row->nhMask;
      w.StartDevice = row->dev;
      aclOk = CheckAccessList(s, p, p.PathHopIp, "inbound_check");
    } else {
      // The walk begins inside the router, on its interface towards the
      // switch: it stands in that interface's own area, not in the area of
      // the switch port at the far end of the link (which runs no OSPF).
      w.NextDevice = w.StartDevice = row->dev;
      p.PathHopIp = start;
      hopMask = row->mask;
      if (Ospf(p))
        if (const Iface* own = v.ospf().Find(start)) w.area = w.next = {own->area, own->areaType, own->toBackbone};
    }
    const std::string hop = p.PathHopIp;
    bool status = false, subnet = true;
    if (!Marker(hop)) {
      hopProtocol = HopProtocolOf(p, v, hop);
      status = StatusOk(s, p, hop);
      if (acrossLink) subnet = IsLinkOnSameSubnet(s, p, hop);
    }
    bool firstOk =
        !Marker(hop) && hop != p.PrevHopDevice && hop != p.PrevHopIp && status && linkOk && w.area.num == w.next.num;
    // Across a link, the far end also must not be an address of the source, and its link must be
    // on one subnet.
    if (acrossLink) firstOk = firstOk && !In(w.OwnAddresses, hop) && !In(p.SrcAddrList, hop) && subnet;
    if (!firstOk) {
      // The start's entry in the visited list is taken by the next start.
      w.visited.erase(Key(start));
      continue;
    }
    w.Visit(hop);
    w.AddToPath(hop);
    bool nat = NatOk(s, p, hop, hopMask, w.NextDevice);
    // The first hop may itself be the destination, provided the list check on arrival passed.
    if (Reached(p, hop, nat) && aclOk) {
      RecordPath(p, w.CurrentPath);
      return;
    }
    w.area = w.next;
    walker.hopProtocol = hopProtocol;
    walker.aclOk = aclOk;
    if (walker.ExpandFirst() == Outcome::Done) return;
    // w.steps is never reset between starts, so reaching the cap ends the search rather than
    // moving on to the next start.
    if (w.steps > kMaxWalkSteps) return;
    w.VisitedList.emplace_back();
  }
}

}  // namespace reach::ModRoutSim
