// The administrator login. The name and the password's hash come from the
// settings (section "admin": keys "username" and "password_hash"); both name
// and password are "velox" until set. A password the user writes there in the
// clear ("password=...") counts once and is replaced in the file by its hash,
// so that no password stays on the disk. A settings file that is there but
// cannot be read (UTF-16 included; its lines may end in CR LF, LF or CR), one
// that keeps the administrator's keys under another header than "admin", or
// whose [admin] section holds a line or key the login cannot take or a
// password hash that is empty or damaged, admits nobody and says why, and
// whether a password stays in the clear meanwhile: the default would
// otherwise let in anyone who damaged the file, and a password set by hand
// would be passed over without a word.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace configfiles {

class AdminLogin {
 public:
  AdminLogin();
  bool Accepts(const std::string& user, const std::string& password) const;
  static std::filesystem::path SettingsFile();
  // Why a password written in the clear is still in the file; empty when
  // there was none or it has been replaced by its hash.
  const std::string& ClearPasswordKept() const { return clearPasswordKept_; }
  // Why nobody is admitted whatever is typed; empty when the settings can
  // be used.
  const std::string& Refusal() const { return refusal_; }

 private:
  std::string AdminUserName;
  // nullopt while the settings hold no password: the default's hash is then
  // made at the first check.
  mutable std::optional<std::string> AdminPasswordHash;
  std::string clearPasswordKept_;
  std::string refusal_;
};

}  // namespace configfiles
