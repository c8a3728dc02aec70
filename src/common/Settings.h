// The settings store: an INI file in the per-user folder, in place of the
// legacy registry entries.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace common {

class Settings {
 public:
  explicit Settings(std::filesystem::path file);
  std::string Get(const std::string& section, const std::string& key, const std::string& def = {}) const;
  void Set(const std::string& section, const std::string& key, const std::string& value);
  // Written beside the target and renamed over it; false when it cannot be written.
  bool Save() const;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::map<std::string, std::map<std::string, std::string>> sections_;
};

}  // namespace common
