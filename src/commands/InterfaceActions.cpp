// The interface and line modes the console enters, and the address commands
// that need more than their variables: a sub-interface's address and the
// removal of a PC's address.
#include "commands/ActionTable.h"
#include "commands/AddressRefusals.h"
#include "commands/ConfigExecutors.h"
#include "commands/routing/FrameInterface.h"
#include "commands/routing/SubInterfaces.h"
#include "store/Markers.h"

namespace commands {

using store::Session;

namespace {

bool IsSubInterfaceLine(const Args& args) { return args.Has("serial") && args.Has("point-to-point"); }

// The mode the line enters, as if the interface may be configured; the
// apply step takes it back when the interface's rows forbid it.
void ReadInterface(Context& c) {
  Session& s = c.session;
  if (s.CurDeviceKind == store::DeviceKind::Switch) {
    // "interface FastEthernet 0/2", "interface vlan 1": the type word ends the keywords.
    const std::string port = c.args.Values().empty() ? "" : c.args.Values().front().text;
    s.CurIntContext = c.args.Keywords().back() + port;
    s.CurSwitchPort = port;
    return;
  }
  if (IsSubInterfaceLine(c.args)) {
    s.CurIntContext = "serial" + std::to_string(s.CurPortNum);
    s.Mode = store::ConsoleMode::SubInterface;
    return;
  }
  if (!s.CurIntName.empty()) s.CurIntContext = s.CurIntName;  // the interface the number named
  s.CurPortNum = 0;
  s.CurSubIntNum = -1;
}

// A sub-interface needs its serial interface free of an address and a map.
// The main interface itself may always be entered: its encapsulation and
// shutdown are set there whether or not it has sub-interfaces.
void EnterInterface(Context& c) {
  Session& s = c.session;
  if (s.CurDeviceKind == store::DeviceKind::Switch) return;
  if (IsSubInterfaceLine(c.args)) {
    if (ModRoutSim::CanCreateSubInterface(s)) {
      ModRoutSim::CreateSubInterface(s);
    } else {
      s.Mode = store::ConsoleMode::Config;
      s.CurIntName.clear();
      s.CurIntContext = store::kNillMarker;
      s.CmdResponse = "Please remove the IP address and manual resolution for the interface to configure subinterface";
    }
    return;
  }
}

void EnterLine(Context& c) {
  for (const char* line : {"console", "vty", "aux"})
    if (c.args.Has(line)) c.session.CurIntContext = std::string("line") + line;
}

// Elsewhere "ip address" is only its variables.
void SetAddress(Context& c) {
  Session& s = c.session;
  if (s.Mode != store::ConsoleMode::SubInterface) return;
  const std::string address = c.args.AddressText(0), mask = c.args.AddressText(1);
  if (s.CurSubIntNum != -1) {
    if (auto refusal = ModRoutSim::AddressRefusal(s, address, mask, SubInterfaceName(s))) {
      s.CmdResponse = *refusal;
      return;
    }
  }
  if (ModRoutSim::IsSubintAddressAssigned(s, address))
    s.CmdResponse = ModRoutSim::kAddressTaken;
  else
    ModRoutSim::SetSubIntIpAddress(s, address, mask);
}

// A router's interface and a switch remove their address by the variables alone.
void RemoveAddress(Context& c) {
  Session& s = c.session;
  if (s.Mode == store::ConsoleMode::SubInterface) {
    ModRoutSim::RemoveSubIntIpAddress(s);
  } else if (s.CurDeviceKind == store::DeviceKind::Pc) {
    s.CurIntName = "ethernet0";  // a PC's one interface
    ModRoutSim::RemoveIpAddress(s);
  }
}

}  // namespace

void AddInterfaceActions(ActionTable& t) {
  t["interface.enter"] = {.read = ReadInterface, .apply = EnterInterface};
  t["line.enter"] = {.read = EnterLine};
  t["address.set"] = {.apply = SetAddress};
  t["address.remove"] = {.apply = RemoveAddress};
}

}  // namespace commands
