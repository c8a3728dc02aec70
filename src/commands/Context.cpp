#include <utility>

#include "commands/ActionTable.h"
#include "commands/CurrentInterface.h"

namespace commands {

namespace {

// An interface mode's interface, or the one the line itself names; in any
// other mode a line names none, whatever an earlier line named.
std::string InterfaceOfLine(const store::Position& at, const Args& args) {
  const bool inInterface = at.Mode == store::ConsoleMode::Interface || at.Mode == store::ConsoleMode::SubInterface;
  return inInterface || args.NamesInterface() ? CurrentInterface(at) : std::string();
}

}  // namespace

Context::Context(store::Session& s, const Args& a, std::string onDevice)
    : session(s), args(a), out(s.CmdResponse), device(std::move(onDevice)), interface(InterfaceOfLine(s.pos, a)) {}

}  // namespace commands
