// Password prompts: reading the device's passwords, the characters typed
// at "password:" (echoed as "*"), and the check.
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
  return vars.Get(variable, s_.CurDeviceColumn).value_or(store::kNillMarker);
}

void Terminal::OpenPasswordEntry(long long length) {
  s_.PwdLength = length;
  s_.PwdChars.assign(static_cast<std::size_t>(length), std::string());
  s_.PwdCharCount = 0;
}

void Terminal::ReadConsolePassword() {
  std::string pwd = DevicePassword("lineconsole_pass");
  if (pwd == store::kNillMarker) return;
  s_.ExpectedPwd = pwd;
  s_.Prompt = "password:";
  s_.ConsolePwdEntry = true;
  OpenPasswordEntry(static_cast<long long>(CharCount(pwd)));
}

// The secret is read after the password, so it wins when both are set.
void Terminal::ReadEnablePassword() {
  for (const char* variable : {"enable_password", "secret_password"}) {
    std::string pwd = DevicePassword(variable);
    if (pwd == store::kNillMarker) continue;
    w.EnablePwd = pwd;
    w.EnablePwdSet = true;
    w.EnablePwdLength = static_cast<long long>(CharCount(pwd));
  }
}

void Terminal::PasswordCharacter(const std::string& ch) {
  box_.Locked = true;  // the character itself is never shown
  if (s_.PwdCharCount >= s_.PwdLength) {
    if (s_.ui) s_.ui->Tell("sorry!Number of Characters are more than the actual password lenght ", "");
    return;
  }
  if (s_.PwdChars.size() <= static_cast<std::size_t>(s_.PwdCharCount)) s_.PwdChars.resize(s_.PwdCharCount + 1);
  s_.PwdChars[s_.PwdCharCount] = ch;
  ++s_.PwdCharCount;
  afterKey_ = AfterKey::EchoPasswordCharacter;
}

void Terminal::PasswordBackspace() {
  std::string pwdLine(LineFromEnd(box_.Text(), 1));
  if (CharCount(pwdLine) <= 9) {  // nothing after "password:"
    box_.Locked = true;
    return;
  }
  if (s_.PwdCharCount > 0) --s_.PwdCharCount;
  if (static_cast<std::size_t>(s_.PwdCharCount) < s_.PwdChars.size()) s_.PwdChars[s_.PwdCharCount].clear();
}

void Terminal::CheckTypedPassword(const std::string& expected) {
  CheckPassword(s_, box_, expected);
  afterKey_ = AfterKey::EndOfOutput;
}

void Terminal::EndPasswordEntry() {
  s_.ConsolePwdEntry = s_.ConsolePwdCheck = s_.EnablePwdEntry = false;
  s_.VtyPwdPending = false;
  s_.PwdCharCount = 0;
  s_.PwdChars.clear();
}

void CheckPassword(store::Session& s, TextBox& box, const std::string& expected) {
  std::string typed;
  for (long long i = 0; i < s.PwdCharCount && i < static_cast<long long>(s.PwdChars.size()); ++i)
    typed += s.PwdChars[i];
  // What was typed is not kept once it has been compared.
  for (auto& c : s.PwdChars) c.clear();
  s.PwdCharCount = 0;
  if (typed != expected) {
    if (s.ConsolePwdCheck) {
      s.ConsolePwdEntry = true;
      s.ConsolePwdCheck = false;
    } else {
      s.EnablePwdEntry = true;
    }
    box.Append(std::string("wrong Password") + CRLF + "password:");
  } else {
    s.CmdResponse.clear();
    if (s.ConsolePwdCheck) {
      // A PC has no user mode; its prompt stays ":".
      s.Mode = s.CurDeviceKind == store::DeviceKind::Pc ? store::ConsoleMode::Pc : store::ConsoleMode::User;
      s.ConsolePwdCheck = false;
    } else {
      s.Mode = store::ConsoleMode::Privileged;
    }
    box.Append(s.CurHostName + store::PromptOf(s.Mode));
  }
}

}  // namespace console
