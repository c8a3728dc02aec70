#include "configfiles/AdminLogin.h"

#include <optional>
#include <stdexcept>

#include "common/Paths.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "configfiles/PasswordHash.h"

namespace configfiles {

namespace {

constexpr const char* kSection = "admin";
constexpr const char* kDefault = "velox";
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
    for (const char* key : {"username", kClearKey, kHashKey})
      if (settings.Has(name, key)) return name;
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path AdminLogin::SettingsFile() { return common::UserDir() / "kestrine.ini"; }

AdminLogin::AdminLogin() {
  common::Settings settings(SettingsFile());
  if (!settings.ReadError().empty()) {
    AdminPasswordHash = kMatchesNothing;
    refusal_ = "The settings file " + SettingsFile().string() + " cannot be read (" + settings.ReadError() +
               "), so nobody can log in until it can.";
    return;
  }
  if (auto section = MisplacedSection(settings)) {
    AdminPasswordHash = kMatchesNothing;
    refusal_ =
        "The administrator's settings in " + SettingsFile().string() +
        (section->empty() ? " stand before any section header" : " stand under [" + *section + "], not under [admin]") +
        ", so nobody can log in until they stand under the header [admin].";
    if (settings.Has(*section, kClearKey))
      refusal_ += " The password written there stays in the file in the clear until then.";
    return;
  }
  AdminUserName = settings.Get(kSection, "username", kDefault);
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
    // nobody rather than the default.
    AdminPasswordHash = settings.Get(kSection, kHashKey);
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
