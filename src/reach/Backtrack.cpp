// A device that offers the walk no exit may still pass traffic on to its
// default gateway: examine the gateway's device, and the gateway's gateway
// after it, until the destination, new exits or a dead end turn up.
#include <algorithm>

#include "common/Text.h"
#include "reach/ModRoutSim.h"
#include "reach/Walk.h"
#include "store/Markers.h"

namespace reach::ModRoutSim {

namespace {

bool Unset(const std::string& ip) { return ip.empty() || common::IEquals(ip, store::kUnassignedMarker); }
bool In(const std::vector<std::string>& list, const std::string& ip) {
  return std::find(list.begin(), list.end(), ip) != list.end();
}
bool StubOrNormal(const std::string& t) { return t == "S" || t == "N"; }

void Continue(store::Session& s, PathSearch& p, WalkState& w, const std::string& gateway,
              const std::string& gatewayDevice, bool deadDevice) {
  const NetView& v = w.v;
  const bool ospf = p.PathProtocol == "o";
  const bool known = p.PathProtocol == "r" || ospf || p.PathProtocol == "e";
  std::string arrival = gateway, device = gatewayDevice, walkDevice = w.NextDevice, from = walkDevice;
  AreaSide arrivalArea;
  // A chain of gateways that leads in a circle would never end; no sound
  // network needs more than a few steps.
  for (int stage = 0; stage < kMaxGatewayChain; ++stage) {
    if (arrival == p.PathDestIp) return RecordPath(p, w.CurrentPath);
    if (ospf)
      if (const Iface* a = v.ospf().Find(arrival)) arrivalArea = {a->area, a->areaType, a->toBackbone};
    std::string arrivalProtocol;
    if (known) {
      const RouteTable* t = v.Table(p.PathProtocolTable);
      if (const Iface* a = t ? t->Find(arrival) : nullptr) arrivalProtocol = a->proto;
    }
    auto rows = (ospf ? v.ospf() : v.rip).OfDevice(device);
    auto passes = [&](const Iface& f) {
      if (Unset(f.ip)) return false;
      bool proto = !p.PathProtocol.empty() && p.PathProtocol == arrivalProtocol &&
                   IsProtocolOnInterface(s, p, arrivalProtocol, f.ip);
      bool area = !ospf || f.nxtArea == arrivalArea.num ||
                  (arrivalArea.toBackbone && f.nxtToBackbone && StubOrNormal(arrivalArea.type) &&
                   (StubOrNormal(f.nxtAreaType) || f.nxtAreaType == "T"));
      return proto && area && GetInterfaceStatus(s, p, f.ip);
    };
    for (const Iface* f : rows)
      if (f->ip == p.PathDestIp && passes(*f)) return RecordPath(p, w.CurrentPath);
    std::vector<std::string> cands;
    for (const Iface* f : rows)
      if (!common::IEquals(f->ip, "Unassigned") && f->ip != p.PrevHopDevice && f->ip != p.PrevHopIp && passes(*f))
        cands.push_back(f->ip);

    bool move = false;
    std::string g;
    if (v.DefaultGateway(device, g)) {
      bool unassigned = common::IEquals(g, "Unassigned");
      bool status = !unassigned && GetInterfaceStatus(s, p, g);
      walkDevice = device;
      if (const Iface* owner = v.rip.Find(g)) device = owner->dev;
      bool link = false;
      if (!unassigned)
        for (const Iface* f : v.rip.OfDevice(walkDevice))
          if (f->nhIp == g && !common::IEquals(f->nhIp, store::kUnassignedMarker)) {
            link = IsLinkOnSameSubnet(s, p, g);
            break;
          }
      move = link && !unassigned && g != "<>" && !w.Visited(g) && device != from && !In(w.OwnAddresses, g) &&
             !In(p.SrcAddrList, g) && status && g != p.PrevHopDevice && g != p.PrevHopIp;
    }

    if (!cands.empty()) {
      // The walk takes the new exits first, the last one first. Entries above
      // the top were given up already and make room.
      if (deadDevice)
        w.CandidateStack.resize(static_cast<std::size_t>(std::max<long long>(w.StackTop + 1, 0)));
      else
        w.CandidateStack.clear();
      w.CandidateStack.insert(w.CandidateStack.end(), cands.begin(), cands.end());
      w.StackTop = static_cast<long long>(w.CandidateStack.size()) - 1;
      w.NextDevice = walkDevice;
      return;
    }
    if (!move) break;
    from = walkDevice;
    arrival = g;
  }

  w.NextDevice = walkDevice;
  if (!deadDevice) {
    w.StackTop = -1;
    w.ResetPath();
  } else if (p.DeadEndReason == "all_int_down" && w.StackTop >= 0) {
    --w.StackTop;
    w.CutPathBefore(w.CandidateStack[w.StackTop + 1]);
  }
}

}  // namespace

void BacktrackPath(store::Session& s, PathSearch& p, WalkState& w, const std::string& gateway,
                   const std::string& gatewayDevice) {
  Continue(s, p, w, gateway, gatewayDevice, false);
}

void BacktrackPathOnDeadDevice(store::Session& s, PathSearch& p, WalkState& w, const std::string& gateway,
                               const std::string& gatewayDevice) {
  Continue(s, p, w, gateway, gatewayDevice, true);
}

}  // namespace reach::ModRoutSim
