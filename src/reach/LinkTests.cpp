// Yes/no questions about one interface: is it up, does it run a protocol,
// is its link peer on its subnet.
#include "common/Ipv4.h"
#include "common/Text.h"
#include "reach/ModRoutSim.h"
#include "reach/NetView.h"
#include "store/Markers.h"

namespace reach::ModRoutSim {

bool GetInterfaceStatus(store::Session& s, PathSearch& p, const std::string& address) {
  ViewScope v(s, p);
  const Iface* f = v.view().rip.Find(address);
  return f && f->up;
}

bool IsProtocolOnInterface(store::Session& s, PathSearch& p, const std::string& letter, const std::string& address) {
  ViewScope v(s, p);
  const RouteTable* t = v.view().Table(p.PathProtocolTable);
  const Iface* f = t ? t->Find(address) : nullptr;
  return f && f->proto == letter;
}

bool IsLinkOnSameSubnet(store::Session& s, PathSearch& p, const std::string& address) {
  ViewScope v(s, p);
  const Iface* f = v.view().rip.Find(address);
  if (!f) return false;
  auto unset = [](const std::string& x) { return x.empty() || common::IEquals(x, store::kUnassignedMarker); };
  if (unset(f->nhIp) || unset(f->nhMask)) return false;
  // Each side under its own mask; text that is no address makes no network.
  std::string mine = common::NetworkText(address, f->mask), peer = common::NetworkText(f->nhIp, f->nhMask);
  return !mine.empty() && mine == peer;
}

}  // namespace reach::ModRoutSim
