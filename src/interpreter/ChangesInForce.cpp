/*
 * Puts a Changes in force for one session for the life of a ChangesInForce object, and lets
 * ChangesOf find it. Objects on one session nest: each saves what was in force and restores it
 * when it ends, so they must end in reverse order of creation.
 */
#include "interpreter/ChangesInForce.h"

#include <map>

namespace interpreter {

namespace {

// Keyed by the session, so that the session itself names nothing of the
// interpreter.
std::map<const store::Session*, Changes>& InForce() {
  static std::map<const store::Session*, Changes> inForce;
  return inForce;
}

}  // namespace

// A second object on the same session moves the first object's Changes into previous_, and its end
// moves them back.
ChangesInForce::ChangesInForce(const store::Session& s, Changes changes) : session_(&s) {
  auto& inForce = InForce();
  auto it = inForce.find(session_);
  hadPrevious_ = it != inForce.end();
  if (hadPrevious_) previous_ = std::move(it->second);
  inForce[session_] = std::move(changes);
}

ChangesInForce::~ChangesInForce() {
  if (hadPrevious_)
    InForce()[session_] = std::move(previous_);
  else
    InForce().erase(session_);
}

// The pointer is into the map, so it stays valid only while that entry is in force; a session with
// nothing in force gets nullptr.
const Changes* ChangesOf(const store::Session& s) {
  const auto& inForce = InForce();
  if (inForce.empty()) return nullptr;
  auto it = inForce.find(&s);
  return it == inForce.end() ? nullptr : &it->second;
}

}  // namespace interpreter
