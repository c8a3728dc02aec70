// The interface and line modes the console enters, and what the commands
// typed there do beyond storing their settings.
#include "commands/ActionTable.h"
#include "commands/interfaces/AddressAssignment.h"
#include "commands/interfaces/InterfaceState.h"
#include "commands/interfaces/SettingSteps.h"
#include "commands/routing/SubInterfaces.h"
#include "commands/switching/VlanInterfaceSteps.h"
#include "store/Markers.h"

namespace commands {

using store::Session;

namespace {

bool IsSubInterfaceLine(const Args& args) { return args.Has("serial") && args.Has("point-to-point"); }

void EnterSubInterfaceMode(Context& c) {
  c.Move([](store::LineTarget& to) {
    to.intContext = "serial" + std::to_string(to.portNum);
    to.mode = store::ConsoleMode::SubInterface;
  });
}

// The mode the line enters, as if the interface may be configured; the
// apply step takes it back when the interface's rows forbid it.
void ReadInterface(Context& c) {
  if (c.target.kind == store::DeviceKind::Switch) {
    // "interface FastEthernet 0/2", "interface vlan 1": the type word ends
    // the keywords; a port is the one of its model the line names.
    const std::string port = c.args.Values().empty() ? "" : c.args.Values().front().text;
    const std::string named = c.args.NamesInterface() ? c.Interface() : c.args.Keywords().back() + port;
    c.Move([&](store::LineTarget& to) {
      to.intContext = named;
      to.switchPort = port;
    });
    return;
  }
  if (IsSubInterfaceLine(c.args)) return EnterSubInterfaceMode(c);
  c.Move([](store::LineTarget& to) {
    if (!to.intName.empty()) to.intContext = to.intName;  // the interface the number named
    to.portNum = 0;
    to.subIntNum = -1;
  });
}

// A sub-interface needs its serial interface free of an address and a map.
// The main interface itself may always be entered: its encapsulation and
// shutdown are set there whether or not it has sub-interfaces.
void EnterInterface(Context& c) {
  Session& s = c.session;
  if (c.target.kind == store::DeviceKind::Switch) return switching::EnterVlanInterface(s, c.target);
  if (IsSubInterfaceLine(c.args)) {
    if (routing::CanCreateSubInterface(s, c.target)) {
      routing::CreateSubInterface(c);
    } else {
      c.Move([](store::LineTarget& to) {
        to.mode = store::ConsoleMode::Config;
        to.intName.clear();
        to.intContext = store::kNillMarker;
      });
      s.CmdResponse = "Please remove the IP address and manual resolution for the interface to configure subinterface";
    }
    return;
  }
}

// A sub-interface that exists is entered again without its type, as a
// router enters it; a new one needs its type, and the line stays incomplete.
void ReadSubInterfaceAgain(Context& c) {
  if (routing::SubInterfaceExists(c.session, c.target))
    EnterSubInterfaceMode(c);
  else
    c.session.cmd.CmdIncomplete = true;
}

// A switch's port is a layer-2 port: an address line there is none it knows.
void RefuseAddressOnSwitchPort(Context& c) {
  if (switching::InSwitchPort(c.target)) c.Refuse();
}

// "no interface serial 0.1": the sub-interface goes, wherever the console
// stands (a sub-mode takes the line into global configuration).
void RemoveSubInterface(Context& c) { routing::RemoveSubInterface(c); }

void EnterLine(Context& c) {
  for (const char* line : {"console", "vty", "aux"})
    if (c.args.Has(line)) c.Move([&](store::LineTarget& to) { to.intContext = std::string("line") + line; });
}

}  // namespace

void AddInterfaceActions(ActionTable& t) {
  t["interface.enter"] = {.read = ReadInterface, .apply = EnterInterface};
  t["subinterface.enter-again"] = {.read = ReadSubInterfaceAgain};
  t["subinterface.remove"] = {.apply = RemoveSubInterface};
  t["line.enter"] = {.read = EnterLine};
  t["address.set"] = {.read = RefuseAddressOnSwitchPort,
                      .apply = interfaces::AssignSubInterfaceAddress,
                      .beforeWrite = interfaces::AssignAddressBeforeWrite};
  t["address.remove"] = {.read = RefuseAddressOnSwitchPort,
                         .apply = interfaces::RemoveSubInterfaceAddress,
                         .beforeWrite = interfaces::RemoveAddressBeforeWrite};
  t["interface.shutdown"] = {.beforeWrite = interfaces::InterfaceStateBeforeWrite,
                             .afterWrite = interfaces::InterfaceStateAfterWrite};
  t["interface.cdp"] = {.beforeWrite = interfaces::CdpBeforeWrite};
  t["interface.clear-setting"] = {.beforeWrite = interfaces::ClearSettingBeforeWrite};
  t["interface.encapsulation"] = {.beforeWrite = interfaces::EncapsulationBeforeWrite};
  t["interface.isdn"] = {.beforeWrite = interfaces::IsdnBeforeWrite};
  t["interface.clear-isdn"] = {.beforeWrite = interfaces::ClearIsdnBeforeWrite};
}

}  // namespace commands
