// Where traffic of a console starts: the source address of a switch or PC,
// the routers in front of a switched segment, and the protocol a PC's
// default router runs.
#include "common/Ipv4.h"
#include "common/Text.h"
#include "reach/ModRoutSim.h"
#include "reach/NetView.h"
#include "reach/SearchSetup.h"
#include "store/RouterVariables.h"
#include "store/SelectConsoleDevice.h"

namespace reach::ModRoutSim {

std::string GetPingSourceAddress(store::Session& s, PathSearch& p) {
  store::DeviceKind kind = s.CurDeviceKind;
  if (kind == store::DeviceKind::Switch) {
    store::RouterVariables vars(*s.db, s.tables);
    for (const auto& c : vars.Row("FastEthernet1_ip_address"))
      if (!c.pristine && c.device == s.CurDeviceColumn) return c.value;
    return {};
  }
  if (kind == store::DeviceKind::Pc) {
    ViewScope v(s, p);
    auto rows = v.view().rip.OfDevice(s.CurDeviceColumn);
    return rows.empty() ? std::string() : rows.front()->ip;
  }
  return {};
}

namespace {

// A switch answers and sends at its management address only while its VLAN 1
// interface is not shut down.
bool ManagementUp(store::RouterVariables& vars, const std::string& device) {
  return !common::IEquals(vars.Get("FastEthernet1_shutdown", device).value_or(""), "down");
}

// `address` is the management address of a switch whose VLAN 1 interface is shut down.
bool ShutManagementAddress(store::Session& s, const std::string& address) {
  store::RouterVariables vars(*s.db, s.tables);
  std::string device = vars.FindDevice("FastEthernet1_ip_address", address), model;
  store::DeviceKind kind = store::DeviceKind::None;
  return !device.empty() && store::ReadDeviceKind(s, device, kind, model) && kind == store::DeviceKind::Switch &&
         !ManagementUp(vars, device);
}

}  // namespace

std::vector<std::string> GetMasterIps(store::Session& s, PathSearch& p, const std::string& target) {
  ViewScope scope(s, p);
  const NetView& v = scope.view();
  std::vector<std::string> out{std::string()};
  if (ShutManagementAddress(s, target)) return out;
  for (const auto& [master, sub] : v.ethIpList) {
    if (!common::IEquals(sub, target)) continue;
    const Iface* f = v.rip.Find(master);
    std::string owner = f ? f->dev : std::string();
    bool nat = v.HasNatRow(owner) && v.NatStatus(owner) != 0;
    // A router that translates hides the segment, unless the search starts there.
    if (owner == p.PathSrcDevice || !nat) out.push_back(master);
  }
  return out;
}

namespace {

// The console device's own address and mask: a switch's management address,
// a PC's interface.
void ConsoleAddress(store::Session& s, const NetView& v, std::string& address, std::string& mask) {
  address.clear();
  mask.clear();
  if (s.CurDeviceKind == store::DeviceKind::Switch) {
    store::RouterVariables vars(*s.db, s.tables);
    if (!ManagementUp(vars, s.CurDeviceColumn)) return;
    address = vars.Get("FastEthernet1_ip_address", s.CurDeviceColumn).value_or("");
    mask = vars.Get("FastEthernet1_dec_mask", s.CurDeviceColumn).value_or("");
    return;
  }
  auto rows = v.rip.OfDevice(s.CurDeviceColumn);
  if (rows.empty()) return;
  address = rows.front()->ip;
  mask = rows.front()->mask;
}

bool SameNetwork(const std::string& a, const std::string& b, const std::string& mask) {
  std::string x = common::NetworkText(a, mask);
  return !x.empty() && x == common::NetworkText(b, mask);
}

// The router's interface on the console's segment, as it stands now.
const Iface* Uplink(store::Session& s, const NetView& v, const std::string& router) {
  auto name = s.db->Scalar("SELECT mast_int FROM sw_riplist WHERE sub_dev = ? AND mast_dev = ? ORDER BY rowid",
                           {s.CurDeviceColumn, router});
  if (!name) return nullptr;
  const Iface* side = nullptr;
  for (const Iface* f : v.rip.OfDevice(router))
    if (common::IEquals(f->name, name->Text())) side = f;
  return side;
}

}  // namespace

bool ConsoleReachesThrough(store::Session& s, PathSearch& p, const std::string& router, const std::string& target) {
  ViewScope scope(s, p);
  const NetView& v = scope.view();
  std::string address, mask;
  ConsoleAddress(s, v, address, mask);
  if (!common::IsIpv4(address) || !common::IsIpv4(mask)) return false;
  const Iface* side = Uplink(s, v, router);
  if (!side || !common::IsIpv4(side->ip)) return false;
  // Both ends must see each other on one subnet, each under its own mask.
  if (!SameNetwork(address, side->ip, mask) || !SameNetwork(address, side->ip, side->mask)) return false;
  if (SameNetwork(address, target, mask)) return true;
  std::string gateway;
  return v.DefaultGateway(s.CurDeviceColumn, gateway) && gateway == side->ip;
}

std::string ConsoleUplinkAddress(store::Session& s, PathSearch& p, const std::string& router) {
  ViewScope scope(s, p);
  const Iface* side = Uplink(s, scope.view(), router);
  return side ? side->ip : std::string();
}

std::vector<std::string> GetSwitchMasters(store::Session& s) {
  std::vector<std::string> out{std::string()};
  for (auto& r :
       s.db->Query("SELECT mast_dev FROM sw_riplist WHERE sub_dev = ? ORDER BY rowid", {s.CurDeviceColumn}).rows)
    out.push_back(r[0].Text());
  return out;
}

void FindActiveProtocol(store::Session& s, PathSearch& p) {
  p.PathProtocol.clear();
  store::DeviceKind kind = store::DeviceKind::None;
  std::string model;
  if (!store::ReadDeviceKind(s, s.CurDeviceColumn, kind, model) || kind != store::DeviceKind::Pc) return;
  ViewScope scope(s, p);
  const NetView& v = scope.view();
  std::string gateway;
  for (const Iface* f : v.rip.OfDevice(s.CurDeviceColumn))
    if (common::IEquals(f->name, "Ethernet0")) {
      gateway = f->nhIp;
      break;
    }
  for (int k = 0; k < NetView::kTables; ++k) {
    const RouteTable* t = &v.InLookupOrder(k);
    const Iface* f = t->Find(gateway);
    if (f && f->proto != "d") {
      p.PathProtocol = f->proto;
      p.PathProtocolTable = t->name;
      return;
    }
  }
}

}  // namespace reach::ModRoutSim
