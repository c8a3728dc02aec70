#include "configfiles/AdminLogin.h"

#include <stdexcept>

#include "common/Paths.h"
#include "common/Settings.h"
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

}  // namespace

std::filesystem::path AdminLogin::SettingsFile() { return common::UserDir() / "kestrine.ini"; }

AdminLogin::AdminLogin() {
  common::Settings settings(SettingsFile());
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
