// The settings store: an INI file in the per-user folder, in place of the
// legacy registry entries. Section and key names are matched without regard
// to letter case, as hand-edited files spell them any way.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace common {

class Settings {
 public:
  // A missing file is an empty one; a file that is there but cannot be
  // read (no permission, a pipe, a folder, UTF-16) is empty too, and
  // ReadError says why. A pipe is never waited on. Lines may end in CR LF,
  // LF or CR alone, as whatever editor wrote the file ends them.
  explicit Settings(std::filesystem::path file);
  const std::string& ReadError() const { return readError_; }
  // A line the reader passed over that is neither blank, a comment, a
  // section header nor a key with "=" ("password: x"), with the section it
  // stands in ("" before any header) and its number, counted from 1.
  struct UnreadLine {
    std::string section;
    int number = 0;
    std::string text;
  };
  const std::vector<UnreadLine>& UnreadLines() const { return unread_; }
  // The section's keys as first spelt, in the order of their lower-case names.
  std::vector<std::string> Keys(const std::string& section) const;
  // The sections' names as first spelt, in the order of their lower-case
  // names; keys before any header stand in the section "".
  std::vector<std::string> SectionNames() const;
  std::string Get(const std::string& section, const std::string& key, const std::string& def = {}) const;
  // The key is in the file, even with an empty value.
  bool Has(const std::string& section, const std::string& key) const;
  void Set(const std::string& section, const std::string& key, const std::string& value);
  // Written beside the target and renamed over it; false (with the reason in
  // `why`) when it cannot be written, or when the file was there but could
  // not be read: what it held would be lost.
  bool Save(std::string* why = nullptr) const;
  const std::filesystem::path& file() const { return file_; }

  // Sets one key in the file itself and keeps every other line as it stands
  // (comments, order, spelling, a byte-order mark): the section's lines of
  // `key` and of the `replaced` keys give way to one `key=value` line where
  // the first of them stood, or at the section's end; a section the file
  // lacks is added at its end. Written as Save writes; a file that is there
  // but cannot be read is left as it is (false, with the reason).
  static bool SetInFile(const std::filesystem::path& file, const std::string& section, const std::string& key,
                        const std::string& value, const std::vector<std::string>& replaced, std::string* why = nullptr);

 private:
  std::filesystem::path file_;
  struct Entry {
    std::string key, value;  // the key as first spelt
  };
  struct Section {
    std::string name;                   // as first spelt
    std::map<std::string, Entry> keys;  // by lower-case key
  };
  std::map<std::string, Section> sections_;  // by lower-case name
  std::string readError_;
  std::vector<UnreadLine> unread_;
};

}  // namespace common
