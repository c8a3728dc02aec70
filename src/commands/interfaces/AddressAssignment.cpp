#include "commands/interfaces/AddressAssignment.h"

#include "commands/AddressRefusals.h"
#include "commands/ConfigExecutors.h"
#include "commands/DeviceRows.h"
#include "commands/routing/FrameInterface.h"
#include "commands/routing/SubInterfaces.h"
#include "commands/switching/VlanInterfaceSteps.h"
#include "net/tables/DeviceRows.h"

namespace commands::interfaces {

using store::DeviceKind;
using store::Session;

namespace {

bool OnSubInterface(const Session& s) { return s.pos.Mode == store::ConsoleMode::SubInterface; }

// A PC's address commands, given and removed, address its one interface.
void AddressThePcInterface(Session& s) {
  if (s.pos.CurDeviceKind == DeviceKind::Pc) s.pos.CurIntContext = s.pos.CurIntName = "ethernet0";
}

// Whether `address` may go on the interface the console is in; the console's
// answer when not. A sub-interface not yet made has no name to check the
// router's rules against.
bool Refused(Context& c, const std::string& address, const std::string& mask) {
  Session& s = c.session;
  const bool sub = OnSubInterface(s);
  // The sub-interfaces hold the addresses of a frame relay interface.
  if (!sub && s.pos.CurDeviceKind == DeviceKind::Router && routing::HasSubInterfaces(s, c.device)) {
    c.out = "Please remove the subinterfaces to assign I.P address";
    return true;
  }
  if (!sub || s.pos.CurSubIntNum != -1) {
    if (auto refusal =
            AddressRefusal(s, c.device, address, mask, sub ? SubInterfaceName(s, c.device) : s.pos.CurIntName)) {
      c.out = *refusal;
      return true;
    }
  }
  if (sub ? routing::IsSubintAddressAssigned(s, c.device, address) : IsAddressAssigned(s, c.device, address)) {
    c.out = kAddressTaken;
    return true;
  }
  return false;
}

}  // namespace

bool AssignAddress(Context& c) {
  Session& s = c.session;
  AddressThePcInterface(s);
  // A switch's port keeps no address (its action's read step refuses the line).
  if (switching::InSwitchPort(s) || !c.args.Address(0) || !c.args.Address(1)) {
    c.Refuse();
    return false;
  }
  const std::string address = c.args.AddressText(0), mask = c.args.AddressText(1);
  if (Refused(c, address, mask)) return false;

  if (OnSubInterface(s)) {
    routing::SetSubIntIpAddress(s, c.device, address, mask);
    return false;
  }
  if (s.pos.CurDeviceKind == DeviceKind::Switch)
    return switching::AssignVlanInterfaceAddress(s, c.device, address, mask);

  // A router's or PC's interface: its routing rows.
  auto router = net::tables::RoutingDeviceNumber(s.Tables(), c.device);
  if (!router) {
    RefuseUnknownDevice(s, c.device);
    return false;
  }
  if (!SetInterfaceAddress(s, c.device, address, mask)) {
    RefuseUnknownInterface(s, s.pos.CurIntName);
    return false;
  }
  return true;
}

bool RemoveAddress(Context& c) {
  Session& s = c.session;
  AddressThePcInterface(s);
  if (OnSubInterface(s)) {
    routing::RemoveSubIntIpAddress(s, c.device);
    return false;
  }
  if (switching::InSwitchPort(s)) return false;
  if (s.pos.CurDeviceKind == DeviceKind::Switch) return switching::RemoveVlanInterfaceAddress(s, c.device);
  // Its routing rows and its int_det row.
  if (!RemoveIpAddress(s, c.device)) {
    RefuseUnknownDevice(s, c.device);
    return false;
  }
  if (s.pos.CurDeviceKind == DeviceKind::Pc) return true;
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
