#include "reach/HopChecks.h"

#include "reach/ModRoutSim.h"

namespace reach::ModRoutSim {

std::string HopProtocolOf(const store::Session& s, const NetView& v, const std::string& ip) {
  if (s.PathProtocol != "o" && s.PathProtocol != "r" && s.PathProtocol != "e") return {};
  const RouteTable* t = v.Table(s.PathProtocolTable);
  const Iface* f = t ? t->Find(ip) : nullptr;
  return f ? f->proto : std::string();
}

bool ProtocolOk(store::Session& s, const std::string& ip, const std::string& hopProtocol) {
  return !Unset(ip) && !s.PathProtocol.empty() && s.PathProtocol == hopProtocol &&
         IsProtocolOnInterface(s, hopProtocol, ip);
}

bool StatusOk(store::Session& s, const std::string& ip) { return !Unset(ip) && GetInterfaceStatus(s, ip); }

bool LinkLayerOk(store::Session& s, WalkState& w, const std::string& ip) {
  const Iface* f = RowsTable(s, w.v).Find(ip);
  if (!f) return true;
  if (Ospf(s)) {
    w.area.num = f->area;
    w.area.type = f->areaType;
    w.next = {f->nxtArea, f->nxtAreaType, f->nxtToBackbone};
    w.NextVirtualLink = f->virtualLink;
  }
  if (f->name.find("Serial") != std::string::npos) {
    std::string encap;
    if (w.v.Encapsulation(f->dev, f->name, encap) && common::IEquals(encap, "framerelay")) return f->l2Frame;
    return true;
  }
  if (f->name.find("IsdnBri") != std::string::npos) return f->l2Isdn;
  return true;
}

void RowArea(const store::Session& s, WalkState& w, const Iface& f) {
  if (!Ospf(s)) return;
  w.next = {f.area, f.areaType, f.toBackbone};
  w.NextVirtualLink = f.virtualLink;
}

bool AreaOk(const store::Session& s, const WalkState& w) {
  return !Ospf(s) || commands::OspfAreasJoin(w.area, w.next, w.NextVirtualLink);
}

bool NatOk(store::Session& s, const std::string& ip, const std::string& mask, const std::string& dev) {
  if (!FindNatOutsideEntry(s, dev)) return true;
  return !Unset(ip) && GetOutsideLocalAddress(s, ip, mask, s.PathDestIp, dev);
}

bool Reached(const store::Session& s, const std::string& ip, bool natOk) {
  bool dest = ip == s.PathDestIp;
  return (dest && !s.NatHopEnabled && !s.NatSrcEnabled) || (s.NatHopEnabled && natOk) ||
         (dest && s.NatNoOutsideEntry);
}

bool AcrossTheLink(store::Session& s, WalkState& w, const std::string& device, const std::string& hop,
                   const std::string& hopProtocol, bool hopLink, bool aclOk, std::vector<const Iface*>& exits) {
  exits.clear();
  for (const Iface* f : RowsTable(s, w.v).OfDevice(device)) {
    bool st = StatusOk(s, f->ip), proto = ProtocolOk(s, f->ip, hopProtocol);
    long long rowArea = Ospf(s) ? f->area : w.area.num;
    RowArea(s, w, *f);
    bool area = !Unset(f->ip) && AreaOk(s, w);
    bool nat = NatOk(s, f->ip, f->mask, f->dev);
    bool areaHere = f->ip == hop ? rowArea == w.area.num : area;
    // The list on the interface the traffic enters by filters what is
    // meant for that interface too.
    if (Reached(s, f->ip, nat) && proto && st && hopLink && areaHere && aclOk) return true;
    if (f->ip != hop && !Unset(f->ip) && !common::IEquals(f->ip, "Unassigned") && proto && st && area && aclOk &&
        !w.Visited(f->ip))
      exits.push_back(f);
  }
  return false;
}

long long ExitMetric(const store::Session& s, const NetView& v, const std::string& ip) {
  const RouteTable* t = v.Table(s.PathProtocolTable);
  const Iface* f = (t ? t : &v.rip)->Find(ip);
  return f ? f->metric : 0;
}

}  // namespace reach::ModRoutSim
