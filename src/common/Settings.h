// The settings store: an INI file in the per-user folder, in place of the
// legacy registry entries. Section and key names are matched without regard
// to letter case, as hand-edited files spell them any way.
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
  // Written beside the target and renamed over it; false (with the reason in
  // `why`) when it cannot be written.
  bool Save(std::string* why = nullptr) const;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  struct Entry {
    std::string key, value;  // the key as first spelt
  };
  struct Section {
    std::string name;                    // as first spelt
    std::map<std::string, Entry> keys;   // by lower-case key
  };
  std::map<std::string, Section> sections_;  // by lower-case name
};

}  // namespace common
