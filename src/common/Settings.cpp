#include "common/Settings.h"

#include "common/Text.h"
#include "common/TextFile.h"

namespace common {

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
  std::vector<std::string> lines;
  if (!ReadTextLines(file_, lines)) return;
  std::string section;
  for (auto& raw : lines) {
    std::string line = Trim(raw);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    Set(section, Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
  }
}

std::string Settings::Get(const std::string& section, const std::string& key, const std::string& def) const {
  auto s = sections_.find(ToLower(section));
  if (s == sections_.end()) return def;
  auto k = s->second.keys.find(ToLower(key));
  return k == s->second.keys.end() ? def : k->second.value;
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

}  // namespace common
