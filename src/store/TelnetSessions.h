// The telnet sessions of one console. Each terminal line (the console's own
// line, or the vty line a session lands on) owns the sessions typed on it;
// the sessions the console is in right now form a chain from its own line
// to the device it is on. Leaving a device closes one link of the chain and
// every session typed inside it; Ctrl+^ x only steps out of it, and resume
// steps back in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/ConfigContext.h"
#include "store/ConsoleMode.h"

namespace store {

struct Session;

struct TelnetSession {
  int number = 0;       // as show sessions lists it and resume takes it
  std::string address;  // the target as it was typed
  // Where it was typed, and in which mode that device was left.
  std::string fromColumn;
  ConsoleMode fromMode = ConsoleMode::User;
  // Where it leads, the vty line it takes there (the lowest one free on that
  // device), the address the far device sees it come from, and the mode
  // the far device was left in by Ctrl+^ x.
  std::string toColumn;
  int vty = 0;
  std::string fromAddress;
  ConsoleMode leftMode = ConsoleMode::User;
  ConfigContext leftContext;
  // Internal: which line owns it (0 = the console's own) and its own id.
  int id = 0;
  int owner = 0;
};

class TelnetSessions {
 public:
  void Clear() { *this = TelnetSessions{}; }
  // The console is on the far device of a session.
  bool InSession() const { return !chain_.empty(); }
  // How many sessions deep the console is.
  std::size_t Depth() const { return chain_.size(); }
  // Opens a session from the line the console is on and enters it; it takes
  // the lowest number free on that line.
  const TelnetSession& Open(TelnetSession session);
  // Closes the session the console is in and every session typed inside it;
  // returns it (the caller moves the console back). Only while InSession().
  TelnetSession CloseCurrent();
  // Steps out of the session the console is in; it stays open, resumable
  // in the mode and context it was left in.
  TelnetSession SuspendCurrent(ConsoleMode leftMode, ConfigContext leftContext);
  // Re-enters session `number` of the current line, typed from a device left
  // in `fromMode`; null when the line has no such suspended session.
  const TelnetSession* Resume(int number, ConsoleMode fromMode);
  // Closes session `number` of the current line and every session typed
  // inside it; false when the line has none by that number.
  bool Disconnect(int number);
  // The sessions of the line the console is on, by number.
  std::vector<TelnetSession> OfCurrentLine() const;
  // The session the console is in; null on its own line.
  const TelnetSession* Current() const;
  // The device whose console line the console is: where its outermost
  // session was typed, or `here` when it is in none.
  std::string ConsoleLineDevice(const std::string& here) const;
  // Every open session into device `column`, by vty line.
  std::vector<TelnetSession> Into(const std::string& column) const;
  // Session `number` of the line the console is on; null when it has none.
  const TelnetSession* OpenOnCurrentLine(int number) const;
  // Any open session has this number (on any line).
  bool AnyNumbered(int number) const;

 private:
  int CurrentLine() const { return chain_.empty() ? 0 : chain_.back(); }
  void Erase(int id);

  std::vector<TelnetSession> open_;
  std::vector<int> chain_;  // ids, outermost first
  int nextId_ = 1;
};

// Puts the console on `column` in `mode` (":" on a PC), with its current
// host name and kind; no configuration context stays open.
void PutConsoleOn(Session& s, const std::string& column, ConsoleMode mode);

}  // namespace store
