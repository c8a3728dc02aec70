// The session side of telnet and resume: which sessions are open, the vty
// password a device needs before it lets a telnet in, and the return into a
// session that was stepped out of.
#include "common/Ipv4.h"
#include "common/Text.h"
#include "interpreter/ReachActions.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace interpreter {

namespace {

constexpr const char* CRLF = "\r\n";

// What a telnet that the far device refuses must leave as it was.
struct ConsoleBefore {
  explicit ConsoleBefore(const store::Session& s)
      : host(s.pos.CurHostName),
        column(s.pos.CurDeviceColumn),
        kind(s.pos.CurDeviceKind),
        homeColumn(s.pos.HomeDeviceColumn),
        mode(s.pos.Mode),
        prompt(s.pos.Prompt),
        sessionCount(s.TelnetSessionCount) {}

  void Restore(store::Session& s) const {
    s.pos.CurHostName = host;
    s.pos.CurDeviceColumn = column;
    s.pos.CurDeviceKind = kind;
    s.pos.HomeDeviceColumn = homeColumn;
    s.pos.Mode = mode;
    s.pos.Prompt = prompt;
    s.TelnetSessionCount = sessionCount;
    s.term.ConsolePwdEntry = s.term.VtyPwdPending = false;
    s.term.PwdChars.clear();
    s.term.PwdCharCount = s.term.PwdLength = 0;
  }

  std::string host, column;
  store::DeviceKind kind;
  std::string homeColumn;
  store::ConsoleMode mode;
  std::string prompt, sessionCount;
};

// The telnet bookkeeping the search keeps in the device variables (session
// numbers, the hosts telnetted to); a refused telnet leaves it unchanged.
class SessionVariables {
 public:
  explicit SessionVariables(store::Session& s) : vars_(*s.db, s.tables) {
    for (const char* name : kNames)
      for (const auto& cell : vars_.Row(name))
        if (!cell.pristine) cells_.push_back({name, cell.device, cell.value});
  }
  void Restore() {
    for (const auto& c : cells_)
      if (vars_.Get(c.name, c.device).value_or("") != c.value) vars_.Set(c.name, c.device, c.value);
  }

 private:
  static constexpr const char* kNames[] = {"telnetsession_id", "telneted_host1", "telneted_host2", "telneted_host3"};
  struct Cell {
    std::string name, device, value;
  };
  store::RouterVariables vars_;
  std::vector<Cell> cells_;
};

}  // namespace

void TelnetFromConsole(store::Session& s, const std::string& address) {
  if (address.empty()) return;
  ConsoleBefore before(s);
  SessionVariables variables(s);
  s.CmdResponse = store::kNillMarker;
  const reach::Outcome reached = RunReachabilityDriver(s, reach::Probe::Telnet, address);
  // The driver answers only when no device was reached.
  if (s.CmdResponse != store::kNillMarker) return;

  store::RouterVariables vars(*s.db, s.tables);
  bool pc = s.pos.CurDeviceKind == store::DeviceKind::Pc;  // no vty lines of its own
  if (!pc && vars.Get("linevty_pass", s.pos.CurDeviceColumn).value_or(store::kNillMarker) == store::kNillMarker) {
    // A device whose vty lines have no password lets nobody in.
    before.Restore(s);
    variables.Restore();
    s.CmdResponse = std::string("Password required, but none set") + CRLF + CRLF + "[Connection to " + address +
                    " closed by foreign host]";
    return;
  }
  store::TelnetSession session;
  session.address = address;
  session.fromColumn = before.column;
  session.fromMode = before.mode;
  session.toColumn = s.pos.CurDeviceColumn;
  if (reached.source) session.fromAddress = common::FormatIpv4(*reached.source);
  s.telnet.Open(std::move(session));
}

void ResumeTelnetSessionByNumber(store::Session& s, long long number) {
  const store::TelnetSession* session = s.telnet.Resume(static_cast<int>(number), s.pos.Mode);
  // A closed session, or one that is not this line's, cannot be resumed.
  if (!session) return;
  // A session is resumed as it was left, without a new login.
  store::PutConsoleOn(s, session->toColumn, session->leftMode);
  session->leftContext.RestoreTo(s.pos);
  s.CmdResponse = store::kNillMarker;
}

void DisconnectTelnetSession(store::Session& s, long long number) {
  if (!s.telnet.Disconnect(static_cast<int>(number))) return;
  // The shipped values of the default network are never rewritten.
  store::RouterVariables vars(*s.db, s.tables);
  const std::string typed = std::to_string(number);
  for (const auto& cell : vars.Row("telnetsession_id"))
    if (!cell.pristine && cell.value == typed) {
      vars.Set("telnetsession_id", cell.device, store::kNillMarker);
      return;
    }
}

}  // namespace interpreter
