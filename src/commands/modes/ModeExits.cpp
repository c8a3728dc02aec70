#include "commands/modes/ModeExits.h"

#include "store/Markers.h"

namespace commands {

namespace {

using store::ConsoleMode;

void DropInterfaceContext(store::LineTarget& to) {
  to.intContext = store::kNillMarker;
  to.intName.clear();
  to.switchPort.clear();
}

// On the far device of a telnet session the line ends that session, from
// "#" as from ">", as a router's vty line does; on the console's own device
// it logs the console out.
void LeaveTheConsole(Context& c) {
  store::Session& s = c.session;
  c.out = store::kNillMarker;
  if (s.telnet.InSession()) {
    s.cmd.Request = store::ConsoleRequest::CloseTelnetSession;
    return;
  }
  c.Move([](store::LineTarget& to) { to.mode = ConsoleMode::User; });
  s.cmd.Request = store::ConsoleRequest::Logout;
}

// The steps are read steps: where the line goes is all it means, and no
// replacement of apply steps may keep the console in the mode it left.
void Exit(Context& c) {
  store::Session& s = c.session;
  const ConsoleMode mode = c.target.mode;
  if (store::IsConfigSubMode(mode)) {
    c.Move([](store::LineTarget& to) {
      to.mode = ConsoleMode::Config;
      DropInterfaceContext(to);
    });
    c.out = store::kNillMarker;
  } else if (mode == ConsoleMode::Config) {
    c.Move([](store::LineTarget& to) { to.mode = ConsoleMode::Privileged; });
    c.out = kConfiguredFromConsole;
  } else if (mode == ConsoleMode::VlanDatabase) {
    c.Move([](store::LineTarget& to) { to.mode = ConsoleMode::Privileged; });
    c.out = "APPLY completed.\r\nExiting...";
  } else if (mode == ConsoleMode::Privileged && !s.telnet.InSession()) {
    c.Move([](store::LineTarget& to) { to.mode = ConsoleMode::User; });
    c.out = store::kNillMarker;
  } else {
    LeaveTheConsole(c);
  }
}

// Unlike exit, end settles no line status and forgets the routing process.
void End(Context& c) {
  c.Move([](store::LineTarget& to) {
    to.mode = ConsoleMode::Privileged;
    DropInterfaceContext(to);
    to.routerProtocol.reset();
  });
  c.out = store::kNillMarker;
}

}  // namespace

void AddModeExitActions(ActionTable& t) {
  t["modes.exit"] = {.read = Exit};
  t["modes.end"] = {.read = End};
  t["modes.logout"] = {.read = LeaveTheConsole};
}

}  // namespace commands
