/*
 * Answers one yes/no question per call about a hop or a candidate interface row, using the
 * command's PathSearch and, where OSPF areas matter, the WalkState. LinkLayerOk and RowArea write
 * an area pair into WalkState, and AreaOk then tests it, so RowArea must run for a row before
 * AreaOk judges that row. AcrossTheLink applies every check to each row of the device across a
 * link. It either reports the destination or collects the exits the search may continue by.
 */
#include "reach/HopChecks.h"

#include "reach/ModRoutSim.h"

namespace reach::ModRoutSim {

std::string HopProtocolOf(const PathSearch& p, const NetView& v, const std::string& ip) {
  // Only "o", "r" and "e" are looked up in a table; any other PathProtocol, including an empty
  // one, yields an empty letter.
  if (p.PathProtocol != "o" && p.PathProtocol != "r" && p.PathProtocol != "e") return {};
  const RouteTable* t = v.Table(p.PathProtocolTable);
  const Iface* f = t ? t->Find(ip) : nullptr;
  return f ? f->proto : std::string();
}

bool ProtocolOk(store::Session& s, PathSearch& p, const std::string& ip, const std::string& hopProtocol) {
  return !Unset(ip) && !p.PathProtocol.empty() && p.PathProtocol == hopProtocol &&
         IsProtocolOnInterface(s, p, hopProtocol, ip);
}

bool StatusOk(store::Session& s, PathSearch& p, const std::string& ip) {
  return !Unset(ip) && GetInterfaceStatus(s, p, ip);
}

bool LinkLayerOk(PathSearch& p, WalkState& w, const std::string& ip) {
  const Iface* f = RowsTable(p, w.v).Find(ip);
  // A row that is missing from the table in force raises no link-layer objection.
  if (!f) return true;
  if (Ospf(p)) {
    w.area.num = f->area;
    w.area.type = f->areaType;
    w.next = {f->nxtArea, f->nxtAreaType, f->nxtToBackbone};
    w.NextVirtualLink = f->virtualLink;
  }
  // A serial interface depends on its layer 2 flag only when its recorded encapsulation is frame
  // relay, compared case-insensitively; with no recorded encapsulation it passes.
  if (f->name.find("Serial") != std::string::npos) {
    std::string encap;
    if (w.v.Encapsulation(f->dev, f->name, encap) && common::IEquals(encap, "framerelay")) return f->l2Frame;
    return true;
  }
  if (f->name.find("IsdnBri") != std::string::npos) return f->l2Isdn;
  return true;
}

void RowArea(const PathSearch& p, WalkState& w, const Iface& f) {
  if (!Ospf(p)) return;
  w.next = {f.area, f.areaType, f.toBackbone};
  w.NextVirtualLink = f.virtualLink;
}

bool AreaOk(const PathSearch& p, const WalkState& w) {
  return !Ospf(p) || commands::OspfAreasJoin(w.area, w.next, w.NextVirtualLink);
}

bool NatOk(store::Session& s, PathSearch& p, const std::string& ip, const std::string& mask, const std::string& dev) {
  if (!FindNatOutsideEntry(s, p, dev)) return true;
  return !Unset(ip) && GetOutsideLocalAddress(s, p, ip, mask, p.PathDestIp, dev);
}

bool Reached(const PathSearch& p, const std::string& ip, bool natOk) {
  bool dest = ip == p.PathDestIp;
  return (dest && !p.NatHopEnabled && !p.NatSrcEnabled) || (p.NatHopEnabled && natOk) || (dest && p.NatNoOutsideEntry);
}

bool AcrossTheLink(store::Session& s, PathSearch& p, WalkState& w, const std::string& device, const std::string& hop,
                   const std::string& hopProtocol, bool hopLink, bool aclOk, std::vector<const Iface*>& exits) {
  exits.clear();
  for (const Iface* f : RowsTable(p, w.v).OfDevice(device)) {
    bool st = StatusOk(s, p, f->ip), proto = ProtocolOk(s, p, f->ip, hopProtocol);
    // This is read before RowArea overwrites the area pair; while OSPF is off it equals
    // w.area.num, so the entered row's area test always holds.
    long long rowArea = Ospf(p) ? f->area : w.area.num;
    RowArea(p, w, *f);
    bool area = !Unset(f->ip) && AreaOk(p, w);
    bool nat = NatOk(s, p, f->ip, f->mask, f->dev);
    // The entered row (ip equal to hop) must lie in the area the walk arrived in; every other row
    // is judged by AreaOk.
    bool areaHere = f->ip == hop ? rowArea == w.area.num : area;
    // The list on the interface the traffic enters by filters what is
    // meant for that interface too.
    if (Reached(p, f->ip, nat) && proto && st && hopLink && areaHere && aclOk) return true;
    // Exits leave out the entered row, unset or "Unassigned" addresses and visited addresses, so
    // the walk never turns back.
    if (f->ip != hop && !Unset(f->ip) && !common::IEquals(f->ip, "Unassigned") && proto && st && area && aclOk &&
        !w.Visited(f->ip))
      exits.push_back(f);
  }
  return false;
}

long long ExitMetric(const PathSearch& p, const NetView& v, const std::string& ip) {
  const RouteTable* t = v.Table(p.PathProtocolTable);
  // If PathProtocolTable names no known table, the RIP table supplies the metric; an address that
  // is not found adds 0.
  const Iface* f = (t ? t : &v.rip)->Find(ip);
  return f ? f->metric : 0;
}

}  // namespace reach::ModRoutSim
