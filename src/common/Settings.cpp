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
    sections_[section][Trim(line.substr(0, eq))] = Trim(line.substr(eq + 1));
  }
}

std::string Settings::Get(const std::string& section, const std::string& key, const std::string& def) const {
  auto s = sections_.find(section);
  if (s == sections_.end()) return def;
  auto k = s->second.find(key);
  return k == s->second.end() ? def : k->second;
}

void Settings::Set(const std::string& section, const std::string& key, const std::string& value) {
  sections_[section][key] = value;
}

bool Settings::Save() const {
  std::vector<std::string> lines;
  for (auto& [name, keys] : sections_) {
    lines.push_back("[" + name + "]");
    for (auto& [k, v] : keys) lines.push_back(k + "=" + v);
    lines.push_back("");
  }
  return WriteTextLines(file_, lines);
}

}  // namespace common
