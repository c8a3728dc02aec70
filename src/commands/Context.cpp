#include <utility>

#include "commands/ActionTable.h"
#include "commands/CurrentInterface.h"

namespace commands {

Context::Context(store::Session& s, const Args& a, store::LineTarget at)
    : place_(std::move(at)), session(s), args(a), out(s.CmdResponse), target(place_) {}

// An interface mode's interface, or the one the line itself names; in any
// other mode a line names none, whatever an earlier line named.
std::string Context::Interface() const {
  const bool inInterface =
      target.mode == store::ConsoleMode::Interface || target.mode == store::ConsoleMode::SubInterface;
  return inInterface || args.NamesInterface() ? CurrentInterface(target) : std::string();
}

void Context::Move(const std::function<void(store::LineTarget&)>& move) {
  store::LineTarget to = place_;
  move(to);
  store::MoveConsole(session, place_, to);
  place_ = std::move(to);
}

}  // namespace commands
