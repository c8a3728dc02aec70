/*
 * Reads an INI file into case-insensitive maps and writes it back, either whole through Save or
 * one key at a time through SetInFile, which edits the raw lines. Both use ParseLine to sort a
 * trimmed line into header, key=value entry or anything else. Both use ReadSettingsLines, which
 * treats a missing file as empty but keeps the reason for any other read failure. The constructor
 * stores that reason in readError_, and Save then refuses to overwrite the file.
 */
#include "common/Settings.h"

#include "common/FileKind.h"
#include "common/Text.h"
#include "common/TextFile.h"

namespace common {

namespace {

// One line of the file as the reader takes it: a section header, a key with
// its value, or something it passes over (blank, comment, anything else).
struct IniLine {
  enum class Kind { Other, Section, Entry } kind = Kind::Other;
  std::string name, value;
};

bool IsBlankOrComment(const std::string& raw) {
  std::string line = Trim(raw);
  return line.empty() || line[0] == ';' || line[0] == '#';
}

IniLine ParseLine(const std::string& raw) {
  if (IsBlankOrComment(raw)) return {};
  std::string line = Trim(raw);
  // A header needs brackets at both trimmed ends; the name between them is not trimmed, so "[ a ]"
  // names " a ".
  if (line.front() == '[' && line.back() == ']') return {IniLine::Kind::Section, line.substr(1, line.size() - 2), {}};
  auto eq = line.find('=');
  if (eq == std::string::npos) return {};
  // Only the first '=' splits, so "url=a=b" gives key "url" and value "a=b".
  return {IniLine::Kind::Entry, Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

bool StartsWithByteOrderMark(const std::filesystem::path& file) {
  std::string bytes;
  // The whole file is read again only to look at its first three bytes, the UTF-8 byte-order mark.
  return ReadFileBytes(file, bytes) && bytes.starts_with("\xEF\xBB\xBF");
}

// The file's lines; false with the reason when it is there but cannot be
// read. A missing file has no lines.
bool ReadSettingsLines(const std::filesystem::path& file, std::vector<std::string>& lines, std::string& why) {
  lines.clear();
  if (ReadTextLines(file, lines, &why, LineEnds::Any)) return true;
  // Only a file found to be absent becomes empty; a folder, pipe or unreadable file keeps its
  // reason in why.
  if (KindOf(file) == FileKind::Missing) {
    why.clear();
    return true;
  }
  return false;
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
  std::vector<std::string> lines;
  if (!ReadSettingsLines(file_, lines, readError_)) return;
  std::string section;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    IniLine line = ParseLine(lines[i]);
    if (line.kind == IniLine::Kind::Section) section = line.name;
    // A repeated key keeps its first spelling, and the later value wins through Set.
    if (line.kind == IniLine::Kind::Entry) Set(section, line.name, line.value);
    if (line.kind == IniLine::Kind::Other && !IsBlankOrComment(lines[i]))
      unread_.push_back({section, static_cast<int>(i) + 1, lines[i]});
  }
}

std::vector<std::string> Settings::SectionNames() const {
  std::vector<std::string> names;
  for (auto& [lower, section] : sections_) names.push_back(section.name);
  return names;
}

std::string Settings::Get(const std::string& section, const std::string& key, const std::string& def) const {
  auto s = sections_.find(ToLower(section));
  if (s == sections_.end()) return def;
  auto k = s->second.keys.find(ToLower(key));
  return k == s->second.keys.end() ? def : k->second.value;
}

std::vector<std::string> Settings::Keys(const std::string& section) const {
  std::vector<std::string> keys;
  if (auto s = sections_.find(ToLower(section)); s != sections_.end())
    for (auto& [lower, entry] : s->second.keys) keys.push_back(entry.key);
  return keys;
}

bool Settings::Has(const std::string& section, const std::string& key) const {
  auto s = sections_.find(ToLower(section));
  return s != sections_.end() && s->second.keys.contains(ToLower(key));
}

void Settings::Set(const std::string& section, const std::string& key, const std::string& value) {
  auto& sec = sections_[ToLower(section)];
  // The stored name is set only once, so the first spelling met is the one Save writes.
  if (sec.name.empty()) sec.name = section;
  auto& entry = sec.keys[ToLower(key)];
  if (entry.key.empty()) entry.key = key;
  entry.value = value;
}

bool Settings::Save(std::string* why) const {
  if (!readError_.empty()) {
    if (why) *why = file_.string() + " cannot be read (" + readError_ + "), so it was left as it is";
    return false;
  }
  std::vector<std::string> lines;
  // Output follows lower-case order, and comments and unread lines are not written. Keys before
  // any header come out under "[]", which reads back as the section "".
  for (auto& [lower, section] : sections_) {
    lines.push_back("[" + section.name + "]");
    for (auto& [k, entry] : section.keys) lines.push_back(entry.key + "=" + entry.value);
    lines.push_back("");
  }
  return WriteTextLines(file_, lines, why);
}

bool Settings::SetInFile(const std::filesystem::path& file, const std::string& section, const std::string& key,
                         const std::string& value, const std::vector<std::string>& replaced, std::string* why) {
  std::vector<std::string> lines;
  if (std::string unreadable; !ReadSettingsLines(file, lines, unreadable)) {
    if (why) *why = file.string() + " cannot be read (" + unreadable + "), so it was left as it is";
    return false;
  }
  auto goes = [&](const std::string& name) {
    if (IEquals(name, key)) return true;
    for (auto& r : replaced)
      if (IEquals(name, r)) return true;
    return false;
  };
  const std::string entry = key + "=" + value;
  std::vector<std::string> out;
  // With no section asked for, lines before the first header belong to it from the start.
  bool inSection = section.empty(), placed = false;
  std::size_t sectionEnd = std::string::npos;  // after the last line that belongs to the section
  for (auto& raw : lines) {
    IniLine line = ParseLine(raw);
    if (line.kind == IniLine::Kind::Section) {
      inSection = IEquals(line.name, section);
      out.push_back(raw);
      if (inSection) sectionEnd = out.size();
      continue;
    }
    if (inSection && line.kind == IniLine::Kind::Entry && goes(line.name)) {
      // The first matching line becomes key=value and later matching lines are dropped, so "Port"
      // and a replaced "port_old" leave one line.
      if (!placed) out.push_back(entry);
      placed = true;
      sectionEnd = out.size();
      continue;
    }
    out.push_back(raw);
    // Blank lines do not move the end, so a new entry goes after the section's last non-blank
    // line, before the blank that separates it from the next header.
    if (inSection && !Trim(raw).empty()) sectionEnd = out.size();
  }
  if (!placed && sectionEnd != std::string::npos) {
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(sectionEnd), entry);
  } else if (!placed) {
    // A blank line separates the appended section from the last one.
    if (!out.empty() && !Trim(out.back()).empty()) out.emplace_back();
    out.push_back("[" + section + "]");
    out.push_back(entry);
  }
  // The mark is put back at the start of the first line when the file on disk began with one.
  if (StartsWithByteOrderMark(file) && !out.empty()) out.front().insert(0, "\xEF\xBB\xBF");
  return WriteTextLines(file, out, why);
}

}  // namespace common
