// Telnet: when the target can be reached from the source device, the console
// moves to the target, asks for its vty password when it has one, and the
// session gets a number by which resume finds it again.
#include "common/Text.h"
#include "reach/ProbeAnswers.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"
#include "store/SelectConsoleDevice.h"

namespace reach {

namespace {

std::size_t CharCount(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::string GetDeviceByHostname(store::Session& s, const std::string& hostName) {
  return store::GetDeviceByHostname(s, hostName);
}

bool OpenTelnetSession(store::Session& s, const std::string& target, const std::string& device) {
  store::RouterVariables vars(*s.db, s.tables);
  if (device.empty() || !vars.HasDevice(device)) return false;
  std::string host = vars.Get("hostname", device).value_or(target);

  s.term.ExpectedPwd = vars.Get("linevty_pass", device).value_or(store::kNillMarker);
  s.pos.HomeDeviceColumn = s.pos.CurDeviceColumn;
  s.pos.CurDeviceColumn = device;
  s.pos.CurHostName = host;
  store::DeviceKind kind = store::DeviceKind::None;
  std::string model;
  if (store::ReadDeviceKind(s, device, kind, model)) s.pos.CurDeviceKind = kind;
  // A session starts in user mode, whatever mode it was opened from.
  s.pos.Mode = s.pos.CurDeviceKind == store::DeviceKind::Pc ? store::ConsoleMode::Pc : store::ConsoleMode::User;

  if (s.term.ExpectedPwd != store::kNillMarker) {
    s.term.PwdLength = static_cast<long long>(CharCount(s.term.ExpectedPwd));
    s.pos.Prompt = "password:";
    s.term.ConsolePwdEntry = true;
    s.term.PwdChars.assign(static_cast<std::size_t>(s.term.PwdLength), std::string());
    s.term.PwdCharCount = 0;
    s.term.VtyPwdPending = true;
  }

  if (vars.Get("telnetsession_id", device).value_or("") == store::kNillMarker) {
    long long count = 0;
    common::ParseInt(s.TelnetSessionCount, count);
    s.TelnetSessionCount = std::to_string(count + 1);
    vars.Set("telnetsession_id", device, s.TelnetSessionCount);
  }

  // Up to three devices telnetted to from the home device, each once.
  static const char* const kSlots[] = {"telneted_host1", "telneted_host2", "telneted_host3"};
  for (const char* slot : kSlots)
    if (vars.Get(slot, s.pos.HomeDeviceColumn).value_or("") == device) return true;
  for (const char* slot : kSlots)
    if (vars.Get(slot, s.pos.HomeDeviceColumn).value_or("") == store::kNillMarker) {
      vars.Set(slot, s.pos.HomeDeviceColumn, device);
      break;
    }
  return true;
}

}  // namespace reach
