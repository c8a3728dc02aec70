// show users: the terminal lines in use on the device the line was typed
// on, the one the console types on marked; a vty line with the address its
// telnet came from.
#include "commands/show/ShowOutputs.h"

namespace commands::show {

using store::Session;

void Users(Session& s, const std::string& device, store::DeviceKind kind, Scratch& out) {
  const std::string& here = device;
  // The console is line 0; a router's auxiliary line comes next, so its vty
  // lines start at 2, a switch's at 1.
  const int firstVty = kind == store::DeviceKind::Router ? 2 : 1;
  auto line = [&](bool current, int number, const std::string& name, const std::string& location) {
    const std::string n = std::to_string(number);
    std::string text =
        std::string(current ? "*" : " ") + std::string(n.size() < 3 ? 3 - n.size() : 0, ' ') + n + " " + name;
    text = PadTo(text, 26) + PadTo("idle", 21) + "00:00:00";
    if (!location.empty()) text += " " + location;
    out.push_back(text);
  };
  out.push_back("    Line       User       Host(s)              Idle       Location");
  const store::TelnetSession* current = s.telnet.Current();
  if (s.telnet.ConsoleLineDevice(here) == here) line(!current, 0, "con 0", "");
  for (const auto& session : s.telnet.Into(here))
    line(current && current->id == session.id, firstVty + session.vty, "vty " + std::to_string(session.vty),
         session.fromAddress);
}

}  // namespace commands::show
