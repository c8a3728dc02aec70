#include "common/Settings.h"

#include <cerrno>
#include <cstring>
#include <fstream>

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

IniLine ParseLine(const std::string& raw) {
  std::string line = Trim(raw);
  if (line.empty() || line[0] == ';' || line[0] == '#') return {};
  if (line.front() == '[' && line.back() == ']') return {IniLine::Kind::Section, line.substr(1, line.size() - 2), {}};
  auto eq = line.find('=');
  if (eq == std::string::npos) return {};
  return {IniLine::Kind::Entry, Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

bool StartsWithByteOrderMark(const std::filesystem::path& file) {
  char head[3] = {};
  std::ifstream in(file, std::ios::binary);
  return in.read(head, 3) && std::string(head, 3) == "\xEF\xBB\xBF";
}

// Why a file that ReadTextLines could not read is no missing file; empty
// when it is missing.
std::string WhyUnreadable(const std::filesystem::path& file, int error) {
  std::error_code ec;
  auto status = std::filesystem::status(file, ec);
  if (std::filesystem::is_regular_file(status)) return std::strerror(error);
  if (std::filesystem::exists(status)) return "it is no regular file";
  // A link that leads nowhere is a file set up by hand that cannot be read.
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) return "it is a link to nothing";
  return {};
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
  std::vector<std::string> lines;
  if (!ReadTextLines(file_, lines)) {
    readError_ = WhyUnreadable(file_, errno);
    return;
  }
  std::string section;
  for (auto& raw : lines) {
    IniLine line = ParseLine(raw);
    if (line.kind == IniLine::Kind::Section) section = line.name;
    if (line.kind == IniLine::Kind::Entry) Set(section, line.name, line.value);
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

bool Settings::Has(const std::string& section, const std::string& key) const {
  auto s = sections_.find(ToLower(section));
  return s != sections_.end() && s->second.keys.contains(ToLower(key));
}

void Settings::Set(const std::string& section, const std::string& key, const std::string& value) {
  auto& sec = sections_[ToLower(section)];
  if (sec.name.empty()) sec.name = section;
  auto& entry = sec.keys[ToLower(key)];
  if (entry.key.empty()) entry.key = key;
  entry.value = value;
}

bool Settings::Save(std::string* why) const {
  std::vector<std::string> lines;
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
  ReadTextLines(file, lines);  // a missing file is an empty one
  auto goes = [&](const std::string& name) {
    if (IEquals(name, key)) return true;
    for (auto& r : replaced)
      if (IEquals(name, r)) return true;
    return false;
  };
  const std::string entry = key + "=" + value;
  std::vector<std::string> out;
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
      if (!placed) out.push_back(entry);
      placed = true;
      sectionEnd = out.size();
      continue;
    }
    out.push_back(raw);
    if (inSection && !Trim(raw).empty()) sectionEnd = out.size();
  }
  if (!placed && sectionEnd != std::string::npos) {
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(sectionEnd), entry);
  } else if (!placed) {
    if (!out.empty() && !Trim(out.back()).empty()) out.emplace_back();
    out.push_back("[" + section + "]");
    out.push_back(entry);
  }
  if (StartsWithByteOrderMark(file) && !out.empty()) out.front().insert(0, "\xEF\xBB\xBF");
  return WriteTextLines(file, out, why);
}

}  // namespace common
