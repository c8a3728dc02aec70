#include "configfiles/AdminLogin.h"

#include <optional>
#include <stdexcept>

#include "common/FileKind.h"
#include "common/Paths.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "configfiles/PasswordHash.h"

namespace configfiles {

namespace {

constexpr const char* kSection = "admin";
constexpr const char* kDefault = "velox";
constexpr const char* kUserKey = "username";
constexpr const char* kClearKey = "password";
constexpr const char* kHashKey = "password_hash";
// A stored form that no password matches.
constexpr const char* kMatchesNothing = "!";

// Compares without stopping at the first difference, so the time taken
// does not tell how much of the entry was right.
bool SameText(const std::string& a, const std::string& b) {
  unsigned diff = a.size() != b.size() ? 1u : 0u;
  for (std::size_t i = 0; i < a.size(); ++i)
    diff |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b.empty() ? 0 : b[i % b.size()]);
  return diff == 0;
}

// The administrator's keys under a header that is not "admin" (a blank
// inside its brackets, a slip of the hand, a header line left broken so
// that they fall to the section before): the section they stand in.
std::optional<std::string> MisplacedSection(const common::Settings& settings) {
  for (auto& name : settings.SectionNames()) {
    if (common::IEquals(name, kSection)) continue;
    if (common::IEquals(common::Trim(name), kSection)) return name;
    for (const char* key : {kUserKey, kClearKey, kHashKey})
      if (settings.Has(name, key)) return name;
  }
  return std::nullopt;
}

// A line the reader could not take that belongs to the administrator: any
// line under [admin], and anywhere a header or key of the administrator's
// written so that it is none ("[admin] x", "password: x").
std::optional<common::Settings::UnreadLine> UnreadAdminLine(const common::Settings& settings) {
  for (auto& line : settings.UnreadLines()) {
    std::string text = common::ToLower(common::Trim(line.text));
    if (common::IEquals(line.section, kSection) || (text.starts_with("[") && text.find(kSection) != std::string::npos))
      return line;
    for (const char* key : {kUserKey, kClearKey})
      if (text.starts_with(key)) return line;
  }
  return std::nullopt;
}

// A key under [admin] that the login does not know: a misspelt password
// would otherwise leave the default in force.
std::optional<std::string> UnknownAdminKey(const common::Settings& settings) {
  for (auto& key : settings.Keys(kSection))
    if (!common::IEquals(key, kUserKey) && !common::IEquals(key, kClearKey) && !common::IEquals(key, kHashKey))
      return key;
  return std::nullopt;
}

bool MayHoldPassword(const std::string& text) { return common::ToLower(text).find("pass") != std::string::npos; }

// A password may stand in the file in the clear: a "password" key in any
// section, or a line the reader could not take that names one.
bool ClearPasswordInFile(const common::Settings& settings) {
  for (auto& name : settings.SectionNames())
    if (settings.Has(name, kClearKey)) return true;
  for (auto& line : settings.UnreadLines())
    if (MayHoldPassword(line.text)) return true;
  return false;
}

constexpr const char* kClearUntilThen = " A password written there stays in the file in the clear until then.";

}  // namespace

std::filesystem::path AdminLogin::SettingsFile() { return common::UserDir() / "kestrine.ini"; }

AdminLogin::AdminLogin() {
  const std::string file = SettingsFile().string();
  common::Settings settings(SettingsFile());
  if (!settings.ReadError().empty()) {
    AdminPasswordHash = kMatchesNothing;
    refusal_ = "The settings file " + file + " cannot be read (" + settings.ReadError() +
               "), so nobody can log in until it can.";
    // What it holds is not known: a password may stand in it.
    if (common::KindOf(SettingsFile()) == common::FileKind::Regular)
      refusal_ += " Any password written in it stays there in the clear until then.";
    return;
  }
  if (auto section = MisplacedSection(settings)) {
    AdminPasswordHash = kMatchesNothing;
    refusal_ =
        "The administrator's settings in " + file +
        (section->empty() ? " stand before any section header" : " stand under [" + *section + "], not under [admin]") +
        ", so nobody can log in until they stand under the header [admin].";
    if (ClearPasswordInFile(settings)) refusal_ += kClearUntilThen;
    return;
  }
  // The line itself is not quoted: it may hold the password.
  if (auto line = UnreadAdminLine(settings)) {
    AdminPasswordHash = kMatchesNothing;
    refusal_ = "Line " + std::to_string(line->number) + " of " + file +
               (line->section.empty() ? std::string() : ", under [" + line->section + "],") +
               " is meant for the administrator but is no line of the form name=value, so nobody can log in until "
               "it is mended.";
    if (ClearPasswordInFile(settings)) refusal_ += kClearUntilThen;
    return;
  }
  if (auto key = UnknownAdminKey(settings)) {
    AdminPasswordHash = kMatchesNothing;
    refusal_ = "The key " + common::Excerpt(*key) + " under [admin] in " + file +
               " is none of username, password and password_hash, so nobody can log in until it is mended.";
    if (MayHoldPassword(*key) || ClearPasswordInFile(settings)) refusal_ += kClearUntilThen;
    return;
  }
  AdminUserName = settings.Get(kSection, kUserKey, kDefault);
  if (settings.Has(kSection, kClearKey)) {
    // A new password written by hand wins over the hash it replaces.
    try {
      AdminPasswordHash = HashPassword(settings.Get(kSection, kClearKey));
    } catch (const std::runtime_error& e) {
      AdminPasswordHash = kMatchesNothing;
      clearPasswordKept_ = e.what();
      return;
    }
    std::string why;
    if (!common::Settings::SetInFile(SettingsFile(), kSection, kHashKey, *AdminPasswordHash, {kClearKey}, &why))
      clearPasswordKept_ = why;
  } else if (settings.Has(kSection, kHashKey)) {
    // Even an empty or damaged hash is a password that was set: it admits
    // nobody rather than the default, and says so. The value is not quoted:
    // a password may have been written there by mistake.
    const std::string stored = settings.Get(kSection, kHashKey);
    if (!IsPasswordHash(stored)) {
      AdminPasswordHash = kMatchesNothing;
      refusal_ = "The password_hash under [admin] in " + file +
                 (common::Trim(stored).empty() ? std::string(" is empty") : std::string(" is no password hash")) +
                 ", so nobody can log in until it is mended: a line password=... under [admin] sets a new password, "
                 "which is kept as its hash from the next login on.";
      if (!common::Trim(stored).empty() || ClearPasswordInFile(settings)) refusal_ += kClearUntilThen;
      return;
    }
    AdminPasswordHash = stored;
  }
}

bool AdminLogin::Accepts(const std::string& user, const std::string& password) const {
  if (!refusal_.empty()) return false;
  if (!AdminPasswordHash) {
    try {
      AdminPasswordHash = HashPassword(kDefault);
    } catch (const std::runtime_error&) {
      return false;
    }
  }
  bool userOk = SameText(user, AdminUserName);
  bool passwordOk = PasswordMatches(password, *AdminPasswordHash);
  return userOk && passwordOk;
}

}  // namespace configfiles
