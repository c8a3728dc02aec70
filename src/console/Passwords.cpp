// Password prompts: reading the device's passwords, the characters typed
// at "password:" (echoed as "*"), and the check.
#include <utility>

#include "console/StartText.h"
#include "console/Terminal.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace console {

namespace {

std::size_t CharCount(const std::string& t) {
  std::size_t n = 0;
  for (char c : t)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

// "nill" means no password; a device without the row has none either.
std::string Terminal::DevicePassword(const std::string& variable) const {
  store::RouterVariables vars(*s_.db, s_.tables);
  return vars.Get(variable, s_.pos.CurDeviceColumn).value_or(store::kNillMarker);
}

void Terminal::OpenPasswordEntry(long long length) {
  s_.term.PwdLength = length;
  s_.term.PwdChars.assign(static_cast<std::size_t>(length), std::string());
  s_.term.PwdCharCount = 0;
}

void Terminal::ReadConsolePassword() {
  std::string pwd = DevicePassword("lineconsole_pass");
  if (pwd == store::kNillMarker) return;
  s_.term.ExpectedPwd = pwd;
  s_.pos.Prompt = "password:";
  s_.term.ConsolePwdEntry = true;
  OpenPasswordEntry(static_cast<long long>(CharCount(pwd)));
  w.PwdTries = 0;
}

// The secret is read after the password, so it wins when both are set.
// Both are read afresh at every "enable": one set a moment ago counts.
bool Terminal::ReadEnablePassword() {
  bool set = false;
  for (const char* variable : {"enable_password", "secret_password"}) {
    std::string pwd = DevicePassword(variable);
    if (pwd == store::kNillMarker) continue;
    w.EnablePwd = pwd;
    set = true;
  }
  return set;
}

bool Terminal::AskEnablePassword() {
  if (ReadEnablePassword()) {
    s_.pos.Mode = store::ConsoleMode::User;  // privileged only once the password is right
    s_.term.EnablePwdEntry = true;
    OpenPasswordEntry(static_cast<long long>(CharCount(w.EnablePwd)));
    return true;
  }
  // A device without one lets nobody up from a vty line; its console is
  // open to whoever stands at it.
  if (s_.telnet.InSession()) {
    s_.pos.Mode = store::ConsoleMode::User;
    s_.CmdResponse = "% No password set";
  }
  return false;
}

void Terminal::PasswordCharacter(const std::string& ch) {
  box_.Locked = true;  // the character itself is never shown
  if (s_.term.PwdCharCount >= s_.term.PwdLength) {
    if (s_.ui) s_.ui->Tell("sorry!Number of Characters are more than the actual password lenght ", "");
    return;
  }
  if (s_.term.PwdChars.size() <= static_cast<std::size_t>(s_.term.PwdCharCount))
    s_.term.PwdChars.resize(s_.term.PwdCharCount + 1);
  s_.term.PwdChars[s_.term.PwdCharCount] = ch;
  ++s_.term.PwdCharCount;
  afterKey_ = AfterKey::EchoPasswordCharacter;
}

void Terminal::PasswordBackspace() {
  std::string pwdLine(LineFromEnd(box_.Text(), 1));
  if (CharCount(pwdLine) <= 9) {  // nothing after "password:"
    box_.Locked = true;
    return;
  }
  if (s_.term.PwdCharCount > 0) --s_.term.PwdCharCount;
  if (static_cast<std::size_t>(s_.term.PwdCharCount) < s_.term.PwdChars.size())
    s_.term.PwdChars[s_.term.PwdCharCount].clear();
}

// As a router does, a password prompt gives up after three wrong passwords.
// The console line then waits for the Return that starts it, which asks
// again; a vty line closes the telnet session, back where it was typed.
void Terminal::CheckLinePassword() {
  s_.term.ConsolePwdCheck = true;
  s_.term.ConsolePwdEntry = false;
  afterKey_ = AfterKey::EndOfOutput;
  if (!CheckPassword(s_, box_, s_.term.ExpectedPwd, ++w.PwdTries >= kPasswordTries)) return;
  std::string T = std::string("% Bad passwords") + CRLF + CRLF;
  if (s_.telnet.InSession()) {
    const store::TelnetSession session = s_.telnet.CloseCurrent();
    ReturnFrom(session);
    box_.Append(T + "[Connection to " + session.address + " closed by foreign host]" + CRLF + ThePrompt());
    return;
  }
  box_.Append(T + StartLine());
  AwaitStartReturn();
  afterKey_ = AfterKey::CaretToLineEnd;
}

// The enable prompt leaves the console where "enable" found it.
void Terminal::CheckEnablePassword() {
  s_.term.EnablePwdEntry = false;
  afterKey_ = AfterKey::EndOfOutput;
  if (CheckPassword(s_, box_, w.EnablePwd, ++w.PwdTries >= kPasswordTries))
    box_.Append(std::string("% Bad secrets") + CRLF + ThePrompt());
}

void Terminal::EndPasswordEntry() {
  s_.term.ConsolePwdEntry = s_.term.ConsolePwdCheck = s_.term.EnablePwdEntry = false;
  s_.term.VtyPwdPending = false;
  s_.term.PwdCharCount = 0;
  s_.term.PwdChars.clear();
}

bool CheckPassword(store::Session& s, TextBox& box, const std::string& expected, bool lastTry) {
  std::string typed;
  for (long long i = 0; i < s.term.PwdCharCount && i < static_cast<long long>(s.term.PwdChars.size()); ++i)
    typed += s.term.PwdChars[i];
  // What was typed is not kept once it has been compared.
  for (auto& c : s.term.PwdChars) c.clear();
  s.term.PwdCharCount = 0;
  const bool lineCheck = std::exchange(s.term.ConsolePwdCheck, false);
  if (typed != expected && lastTry) {
    s.CmdResponse.clear();
    return true;
  }
  if (typed != expected) {
    (lineCheck ? s.term.ConsolePwdEntry : s.term.EnablePwdEntry) = true;
    box.Append(std::string("wrong Password") + CRLF + "password:");
    return false;
  }
  s.CmdResponse.clear();
  if (lineCheck)  // a PC has no user mode; its prompt stays ":"
    s.pos.Mode = s.pos.CurDeviceKind == store::DeviceKind::Pc ? store::ConsoleMode::Pc : store::ConsoleMode::User;
  else
    s.pos.Mode = store::ConsoleMode::Privileged;
  box.Append(s.pos.CurHostName + store::PromptOf(s.pos.Mode));
  return false;
}

}  // namespace console
