// The interface and line modes the console enters, and the address commands
// that need more than their variables: a sub-interface's address and the
// removal of a PC's address.
#include <cctype>

#include "interpreter/Executors.h"
#include "interpreter/actions/AreaActions.h"
#include "interpreter/actions/TypedLine.h"
#include "store/Markers.h"

namespace interpreter::actions {

using store::Session;

namespace {

const char* const kAddressTaken = "This address is already assigned.Please choose another Address";

void EnterInterface(Session& s) {
  Executors& x = ExecutorsOf(s);
  const auto& kw = s.cmd.CmdKeywords;
  auto words = TypedWords(s);
  if (s.CurDeviceKind == store::DeviceKind::Switch) {
    s.CurIntContext = kw[1] + Word(words, 2);
    s.CurSwitchPort = Word(words, 2);
    return;
  }
  if (kw[1] == "serial" && kw[3] == "point-to-point") {
    s.CurIntContext = "serial" + std::to_string(s.CurPortNum);
    if (x.CanCreateSubInterface(s)) {
      s.Mode = store::ConsoleMode::SubInterface;
      x.CreateSubInterface(s);
    } else {
      s.Mode = store::ConsoleMode::Config;
      s.CurIntName.clear();
      s.CurIntContext = store::kNillMarker;
      s.CmdResponse = "Please remove the IP address and manual resolution for the interface to configure subinterface";
    }
    return;
  }
  if (!kw[2].empty())
    s.CurIntContext = s.CurIntName = kw[1] + kw[2];
  else if (!s.CurIntName.empty())
    s.CurIntContext = s.CurIntName;  // the interface the number named
  if (x.HasSubInterfaces(s)) {
    s.Mode = store::ConsoleMode::Config;
    s.CurIntContext = store::kNillMarker;
    s.CurIntName.clear();
    s.CmdResponse = "Please remove the subinterfaces before you configure an interface";
  }
  s.CurPortNum = 0;
  s.CurSubIntNum = -1;
}

void EnterLine(Session& s) { s.CurIntContext = s.cmd.CmdKeywords[0] + s.cmd.CmdKeywords[1]; }

// Elsewhere "ip address" is only its variables.
void SetAddress(Session& s) {
  if (s.Mode != store::ConsoleMode::SubInterface) return;
  Executors& x = ExecutorsOf(s);
  const std::string& address = s.cmd.CmdParams[0];
  if (x.IsSubintAddressAssigned(s, address))
    s.CmdResponse = kAddressTaken;
  else
    x.SetSubIntIpAddress(s, address, s.cmd.CmdParams[1]);
}

// A router's interface and a switch remove their address by the variables alone.
void RemoveAddress(Session& s) {
  if (s.Mode == store::ConsoleMode::SubInterface)
    ExecutorsOf(s).RemoveSubIntIpAddress(s);
  else if (s.CurDeviceKind == store::DeviceKind::Pc)
    ExecutorsOf(s).RemoveIpAddress(s);
}

}  // namespace

void AddInterfaceActions(ActionTable& t) {
  t["interface.enter"] = EnterInterface;
  t["line.enter"] = EnterLine;
  t["address.set"] = SetAddress;
  t["address.remove"] = RemoveAddress;
}

}  // namespace interpreter::actions
