#include "commands/interfaces/AddressAssignment.h"

#include "commands/AddressRefusals.h"
#include "commands/ConfigExecutors.h"
#include "commands/CurrentInterface.h"
#include "commands/DeviceRows.h"
#include "commands/routing/FrameInterface.h"
#include "commands/routing/SubInterfaces.h"
#include "commands/switching/VlanInterfaceSteps.h"
#include "common/Ipv4.h"
#include "net/Current.h"
#include "net/tables/DeviceRows.h"

namespace commands::interfaces {

using store::DeviceKind;
using store::Session;

namespace {

bool OnSubInterface(const Context& c) { return c.target.mode == store::ConsoleMode::SubInterface; }

// A PC's address commands, given and removed, address its one interface.
void AddressThePcInterface(Context& c) {
  if (c.target.kind == DeviceKind::Pc) c.Move([](store::LineTarget& to) { to.intContext = to.intName = "ethernet0"; });
}

// The name the network gives the interface the line's place configures.
std::optional<std::string> InterfaceName(Context& c) {
  const store::LineTarget& at = c.target;
  if (OnSubInterface(c)) {
    if (at.subIntNum == -1) return std::nullopt;
    return SubInterfaceName(c.session, at);
  }
  if (at.kind == DeviceKind::Switch) {
    auto vlan = switching::ConsoleVlanInterface(at);
    if (!vlan) return std::nullopt;
    return "Vlan" + std::to_string(*vlan);
  }
  return CurrentInterface(at);
}

// The interface the line's place configures, as the network holds it; none
// for a sub-interface not yet made.
const net::Interface* Configured(Context& c) {
  const auto name = InterfaceName(c);
  if (!name) return nullptr;
  const net::Network& n = net::CurrentModel(c.session).network;
  const net::Device* device = n.FindDevice(c.target.device);
  return device ? n.FindInterface(device->id, *name) : nullptr;
}

// Whether `address` may go on the interface the line's place is in; the
// console's answer when not. A sub-interface not yet made has no name to
// check the router's rules against.
bool Refused(Context& c, const std::string& address, const std::string& mask) {
  Session& s = c.session;
  const store::LineTarget& at = c.target;
  const bool sub = OnSubInterface(c);
  // The sub-interfaces hold the addresses of a frame relay interface.
  if (!sub && at.kind == DeviceKind::Router && routing::HasSubInterfaces(s, at)) {
    c.out = "Please remove the subinterfaces to assign I.P address";
    return true;
  }
  if (!sub || at.subIntNum != -1) {
    if (auto refusal = AddressRefusal(s, at, address, mask, sub ? SubInterfaceName(s, at) : at.intName)) {
      c.out = *refusal;
      return true;
    }
  }
  // Its own address with another mask is no address of another interface.
  const net::Interface* own = Configured(c);
  if (own && own->address == common::ParseIpv4(address)) return false;
  if (sub ? routing::IsSubintAddressAssigned(s, at, address) : IsAddressAssigned(s, at, address)) {
    c.out = kAddressTaken;
    return true;
  }
  return false;
}

// "no ip address A M" names the address it takes back. An interface that
// holds another keeps it: the learner may stand on another interface than
// the one meant, and a line that named one address must not take away a
// different one.
bool NamesAnotherAddress(Context& c) {
  const auto address = c.args.Address(0), mask = c.args.Address(1);
  if (!address || !InterfaceName(c)) return false;
  const net::Interface* f = Configured(c);
  if (f && f->address == address && f->mask == mask) return false;
  c.out = kAddressNotHeld;
  return true;
}

}  // namespace

bool AssignAddress(Context& c) {
  Session& s = c.session;
  AddressThePcInterface(c);
  const store::LineTarget& at = c.target;
  // A switch's port keeps no address (its action's read step refuses the line).
  if (switching::InSwitchPort(at) || !c.args.Address(0) || !c.args.Address(1)) {
    c.Refuse();
    return false;
  }
  // The address and mask it holds already, typed again: nothing to do, and
  // a router says nothing.
  if (const net::Interface* f = Configured(c); f && f->address == c.args.Address(0) && f->mask == c.args.Address(1))
    return false;
  const std::string address = c.args.AddressText(0), mask = c.args.AddressText(1);
  if (Refused(c, address, mask)) return false;

  if (OnSubInterface(c)) {
    routing::SetSubIntIpAddress(s, at, address, mask);
    return false;
  }
  if (at.kind == DeviceKind::Switch) return switching::AssignVlanInterfaceAddress(s, at, address, mask);

  // A router's or PC's interface: its routing rows.
  auto router = net::tables::RoutingDeviceNumber(s.Tables(), at.device);
  if (!router) {
    RefuseUnknownDevice(s, at.device);
    return false;
  }
  if (!SetInterfaceAddress(s, at, address, mask)) {
    RefuseUnknownInterface(s, at.intName);
    return false;
  }
  return true;
}

bool RemoveAddress(Context& c) {
  Session& s = c.session;
  AddressThePcInterface(c);
  const store::LineTarget& at = c.target;
  if (NamesAnotherAddress(c)) return false;
  if (OnSubInterface(c)) {
    routing::RemoveSubIntIpAddress(s, at);
    return false;
  }
  if (switching::InSwitchPort(at)) return false;
  if (at.kind == DeviceKind::Switch) return switching::RemoveVlanInterfaceAddress(s, at);
  // Its routing rows and its int_det row.
  if (!RemoveIpAddress(s, at)) {
    RefuseUnknownDevice(s, at.device);
    return false;
  }
  if (at.kind == DeviceKind::Pc) return true;
  // int_det marks the interface unaddressed in its own way.
  return false;
}

bool AssignAddressBeforeWrite(ConfigLine& line) { return AssignAddress(line); }

void AssignSubInterfaceAddress(Context& c) {
  if (OnSubInterface(c)) AssignAddress(c);
}

bool RemoveAddressBeforeWrite(ConfigLine& line) { return RemoveAddress(line); }

void RemoveSubInterfaceAddress(Context& c) {
  if (OnSubInterface(c)) RemoveAddress(c);
}

}  // namespace commands::interfaces
