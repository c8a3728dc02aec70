/*
 * Keeps every open telnet session in one list, and the sessions the console is inside as a chain
 * of ids, outermost first. The last id in the chain is the line the console types on, and
 * numbering, resume and listing all go by it. Closing a session erases it and every session owned
 * by it, recursively, while suspending only pops the chain. PutConsoleOn sets the console's
 * position to a device from its host name and kind.
 */
#include "store/TelnetSessions.h"

#include <algorithm>

#include "store/Markers.h"
#include "store/RouterVariables.h"
#include "store/SelectConsoleDevice.h"
#include "store/Session.h"

namespace store {

const TelnetSession& TelnetSessions::Open(TelnetSession session) {
  session.id = nextId_++;
  // The owner is the line the session is typed on: 0 for the console's own line, otherwise the id
  // of the session the console is in.
  session.owner = CurrentLine();
  auto taken = [&](int number) {
    return std::any_of(open_.begin(), open_.end(),
                       [&](const TelnetSession& o) { return o.owner == session.owner && o.number == number; });
  };
  // Numbers count per line. With 1 and 2 open on this line the new session gets 3, and with only 2
  // open it gets 1.
  session.number = 1;
  while (taken(session.number)) ++session.number;
  auto vtyTaken = [&](int vty) {
    return std::any_of(open_.begin(), open_.end(),
                       [&](const TelnetSession& o) { return o.toColumn == session.toColumn && o.vty == vty; });
  };
  // Vty lines count per target device, across all lines, starting from 0.
  session.vty = 0;
  while (vtyTaken(session.vty)) ++session.vty;
  // Pushing the new id makes the new session the current line.
  chain_.push_back(session.id);
  open_.push_back(std::move(session));
  // The reference points into open_ and holds only until the list changes again.
  return open_.back();
}

void TelnetSessions::Erase(int id) {
  std::vector<int> inner;
  for (const auto& o : open_)
    if (o.owner == id) inner.push_back(o.id);
  // Sessions owned by this one are erased first, depth first, so everything typed inside it goes
  // with it.
  for (int i : inner) Erase(i);
  std::erase_if(open_, [id](const TelnetSession& o) { return o.id == id; });
}

TelnetSession TelnetSessions::CloseCurrent() {
  int id = chain_.back();
  chain_.pop_back();
  // The chain must not be empty here. The session is copied before Erase removes it, so that it
  // can be returned.
  TelnetSession closed = *std::find_if(open_.begin(), open_.end(), [id](const auto& o) { return o.id == id; });
  Erase(id);
  return closed;
}

TelnetSession TelnetSessions::SuspendCurrent(ConsoleMode leftMode, ConfigContext leftContext) {
  int id = chain_.back();
  chain_.pop_back();
  auto it = std::find_if(open_.begin(), open_.end(), [id](const auto& o) { return o.id == id; });
  // The session stays in open_ with the mode and context it was left in. Only the chain loses it.
  it->leftMode = leftMode;
  it->leftContext = std::move(leftContext);
  return *it;
}

const TelnetSession* TelnetSessions::Resume(int number, ConsoleMode fromMode) {
  int line = CurrentLine();
  for (auto& o : open_) {
    if (o.owner != line || o.number != number) continue;
    // A session already in the chain is one the console is inside, so it cannot be resumed.
    if (std::find(chain_.begin(), chain_.end(), o.id) != chain_.end()) return nullptr;
    o.fromMode = fromMode;
    chain_.push_back(o.id);
    return &o;
  }
  return nullptr;
}

bool TelnetSessions::Disconnect(int number) {
  const TelnetSession* session = OpenOnCurrentLine(number);
  if (!session) return false;
  Erase(session->id);
  return true;
}

const TelnetSession* TelnetSessions::OpenOnCurrentLine(int number) const {
  for (const auto& o : open_)
    if (o.owner == CurrentLine() && o.number == number) return &o;
  return nullptr;
}

std::vector<TelnetSession> TelnetSessions::OfCurrentLine() const {
  std::vector<TelnetSession> out;
  for (const auto& o : open_)
    if (o.owner == CurrentLine()) out.push_back(o);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
  return out;
}

const TelnetSession* TelnetSessions::Current() const {
  if (chain_.empty()) return nullptr;
  for (const auto& o : open_)
    if (o.id == chain_.back()) return &o;
  return nullptr;
}

std::string TelnetSessions::ConsoleLineDevice(const std::string& here) const {
  if (chain_.empty()) return here;
  for (const auto& o : open_)
    if (o.id == chain_.front()) return o.fromColumn;
  return here;
}

std::vector<TelnetSession> TelnetSessions::Into(const std::string& column) const {
  std::vector<TelnetSession> out;
  for (const auto& o : open_)
    if (o.toColumn == column) out.push_back(o);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.vty < b.vty; });
  return out;
}

bool TelnetSessions::AnyNumbered(int number) const {
  return std::any_of(open_.begin(), open_.end(), [number](const auto& o) { return o.number == number; });
}

void PutConsoleOn(Session& s, const std::string& column, ConsoleMode mode) {
  RouterVariables vars(*s.db, s.tables);
  s.pos.CurDeviceColumn = column;
  s.pos.CurHostName = vars.Get("hostname", column).value_or(column);
  DeviceKind kind = DeviceKind::None;
  std::string listedModel;
  if (ReadDeviceKind(s, column, kind, listedModel)) s.pos.CurDeviceKind = kind;
  // The kind changes only when ReadDeviceKind finds the device. A PC always gets the PC mode,
  // whatever mode was asked for.
  s.pos.Mode = s.pos.CurDeviceKind == DeviceKind::Pc ? ConsoleMode::Pc : mode;
  s.pos.Prompt = s.pos.CurHostName + PromptOf(s.pos.Mode);
  // Clearing the interface, port and routing protocol leaves the console outside any configuration
  // submode.
  s.pos.CurIntContext = kNillMarker;
  s.pos.CurIntName.clear();
  s.pos.CurSwitchPort.clear();
  s.pos.CurRouterProtocol.reset();
}

}  // namespace store
