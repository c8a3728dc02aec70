// The interface and line modes the console enters, and the address commands
// that need more than their variables: a sub-interface's address and the
// removal of a PC's address.
#include "commands/ActionLine.h"
#include "commands/ActionTable.h"
#include "commands/AddressRefusals.h"
#include "commands/ConfigExecutors.h"
#include "commands/routing/FrameInterface.h"
#include "commands/routing/SubInterfaces.h"
#include "store/Markers.h"

namespace commands {

using store::Session;
using namespace actions;

namespace {

bool IsSubInterfaceLine(const Session& s) {
  const auto& kw = s.cmd.CmdKeywords;
  return kw[1] == "serial" && kw[3] == "point-to-point";
}

// The mode the line enters, as if the interface may be configured; the
// apply step takes it back when the interface's rows forbid it.
void ReadInterface(Session& s) {
  const auto& kw = s.cmd.CmdKeywords;
  if (s.CurDeviceKind == store::DeviceKind::Switch) {
    auto words = LineWords(s);
    s.CurIntContext = kw[1] + Word(words, 2);
    s.CurSwitchPort = Word(words, 2);
    return;
  }
  if (IsSubInterfaceLine(s)) {
    s.CurIntContext = "serial" + std::to_string(s.CurPortNum);
    s.Mode = store::ConsoleMode::SubInterface;
    return;
  }
  if (!kw[2].empty())
    s.CurIntContext = s.CurIntName = kw[1] + kw[2];
  else if (!s.CurIntName.empty())
    s.CurIntContext = s.CurIntName;  // the interface the number named
  s.CurPortNum = 0;
  s.CurSubIntNum = -1;
}

// A sub-interface needs its serial interface free of an address and a map.
// The main interface itself may always be entered: its encapsulation and
// shutdown are set there whether or not it has sub-interfaces.
void EnterInterface(Session& s) {
  if (s.CurDeviceKind == store::DeviceKind::Switch) return;
  if (IsSubInterfaceLine(s)) {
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

void EnterLine(Session& s) { s.CurIntContext = s.cmd.CmdKeywords[0] + s.cmd.CmdKeywords[1]; }

// Elsewhere "ip address" is only its variables.
void SetAddress(Session& s) {
  if (s.Mode != store::ConsoleMode::SubInterface) return;
  const std::string& address = s.cmd.CmdParams[0];
  if (s.CurSubIntNum != -1) {
    if (auto refusal = ModRoutSim::AddressRefusal(s, address, s.cmd.CmdParams[1], SubInterfaceName(s))) {
      s.CmdResponse = *refusal;
      return;
    }
  }
  if (ModRoutSim::IsSubintAddressAssigned(s, address))
    s.CmdResponse = ModRoutSim::kAddressTaken;
  else
    ModRoutSim::SetSubIntIpAddress(s, address, s.cmd.CmdParams[1]);
}

// A router's interface and a switch remove their address by the variables alone.
void RemoveAddress(Session& s) {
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
