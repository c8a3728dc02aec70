#include "commands/interfaces/AddressAssignment.h"

#include "commands/AddressRefusals.h"
#include "commands/ConfigExecutors.h"
#include "commands/CurrentInterface.h"
#include "commands/DeviceRows.h"
#include "commands/routing/FrameInterface.h"
#include "commands/routing/RoutingStatements.h"
#include "commands/routing/SubInterfaces.h"
#include "common/Db.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/InterfaceRows.h"
#include "store/ManagementAddress.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"
#include "store/SegmentLists.h"

namespace commands::interfaces {

using store::DeviceKind;
using store::Session;

namespace {

bool OnSubInterface(const Session& s) { return s.Mode == store::ConsoleMode::SubInterface; }

// A PC's address commands, given and removed, address its one interface.
void AddressThePcInterface(Session& s) {
  if (s.CurDeviceKind == DeviceKind::Pc) s.CurIntContext = s.CurIntName = "ethernet0";
}

// The address a switch's management interface holds now ("" for none).
std::string SwitchAddress(Session& s) {
  store::RouterVariables vars(*s.db, s.tables);
  return store::ManagementAddress(vars, s.CurDeviceColumn).value_or("");
}

// The pairs of an address that is replaced or removed go from the segment
// lists, or a ping to it would still succeed. A router's Ethernet address
// fronts its segment; any other device's address sits on one.
void ForgetSegmentPairs(Session& s, const std::string& old, const char* column) {
  if (common::IsIpv4(old)) s.db->Exec(std::string("DELETE FROM eth_iplist WHERE ") + column + " = ?", {old});
}

// The routing statements take the interface's new address, or lose its old one.
void ReapplyRouting(Session& s) {
  routing::ReleaseInterface(s, s.CurDeviceColumn, s.CurIntName);
  routing::ReapplyRoutingStatements(s, s.CurDeviceColumn);
}

// Whether `address` may go on the interface the console is in; the console's
// answer when not. A sub-interface not yet made has no name to check the
// router's rules against.
bool Refused(Context& c, const std::string& address, const std::string& mask) {
  Session& s = c.session;
  const bool sub = OnSubInterface(s);
  // The sub-interfaces hold the addresses of a frame relay interface.
  if (!sub && s.CurDeviceKind == DeviceKind::Router && routing::HasSubInterfaces(s)) {
    c.out = "Please remove the subinterfaces to assign I.P address";
    return true;
  }
  if (!sub || s.CurSubIntNum != -1) {
    if (auto refusal = AddressRefusal(s, address, mask, sub ? SubInterfaceName(s) : s.CurIntName)) {
      c.out = *refusal;
      return true;
    }
  }
  if (sub ? routing::IsSubintAddressAssigned(s, address) : IsAddressAssigned(s, address)) {
    c.out = kAddressTaken;
    return true;
  }
  return false;
}

}  // namespace

bool AssignAddress(Context& c) {
  Session& s = c.session;
  AddressThePcInterface(s);
  if (!c.args.Address(0) || !c.args.Address(1)) {
    c.Refuse();
    return false;
  }
  const std::string address = c.args.AddressText(0), mask = c.args.AddressText(1);
  if (Refused(c, address, mask)) return false;

  if (OnSubInterface(s)) {
    routing::SetSubIntIpAddress(s, address, mask);
    return false;
  }
  if (s.CurDeviceKind == DeviceKind::Switch) {
    ForgetSegmentPairs(s, SwitchAddress(s), "sub_ip");
    store::AddEthIpListEntries(s, address, mask);
    return true;
  }

  // A router's or PC's interface: its routing rows.
  auto router = net::tables::RoutingDeviceNumber(s, s.CurDeviceColumn);
  if (!router) {
    RefuseUnknownDevice(s);
    return false;
  }
  const std::string old = net::tables::InterfaceAddress(s, *router, s.CurIntName).value_or("");
  if (!SetInterfaceAddress(s, address, mask)) {
    RefuseUnknownInterface(s, s.CurIntName);
    return false;
  }
  if (s.CurDeviceKind == DeviceKind::Pc) {
    ForgetSegmentPairs(s, old, "sub_ip");
    store::AddEthIpListEntries(s, address, mask);
    return true;
  }
  if (net::IsEthernet(CurrentInterfaceKind(s))) {
    // The old pairs go before the rebuild adds the new ones.
    ForgetSegmentPairs(s, old, "master_ip");
    store::BuildEthIpList(s);
    s.db->Exec("UPDATE sw_riplist SET mast_ip = ? WHERE mast_dev = ? AND mast_int = ?",
               {address, s.CurDeviceColumn, s.CurIntName});
  }
  ReapplyRouting(s);
  return true;
}

bool RemoveAddress(Context& c) {
  Session& s = c.session;
  AddressThePcInterface(s);
  if (OnSubInterface(s)) {
    routing::RemoveSubIntIpAddress(s);
    return false;
  }
  if (s.CurDeviceKind == DeviceKind::Switch) {
    ForgetSegmentPairs(s, SwitchAddress(s), "sub_ip");
    return true;
  }
  // Its routing rows, its int_det row and its segment pairs.
  if (!RemoveIpAddress(s)) {
    RefuseUnknownDevice(s);
    return false;
  }
  if (s.CurDeviceKind == DeviceKind::Pc) return true;
  s.db->Exec("UPDATE sw_riplist SET mast_ip = ? WHERE mast_dev = ? AND mast_int = ?",
             {store::kUnassignedMarker, s.CurDeviceColumn, s.CurIntName});
  ReapplyRouting(s);
  // int_det marks the interface unaddressed in its own way.
  return false;
}

bool AssignAddressBeforeWrite(ConfigLine& line) { return AssignAddress(line); }

void AssignSubInterfaceAddress(Context& c) {
  if (OnSubInterface(c.session)) AssignAddress(c);
}

bool RemoveAddressBeforeWrite(ConfigLine& line) { return RemoveAddress(line); }

void RemoveSubInterfaceAddress(Context& c) {
  if (OnSubInterface(c.session)) RemoveAddress(c);
}

}  // namespace commands::interfaces
