#include "configfiles/LabList.h"

#include "common/Paths.h"
#include "common/Text.h"
#include "common/TextFile.h"

namespace configfiles {

namespace fs = std::filesystem;

std::optional<KeyLine> SplitKeyLine(const std::string& line) {
  auto eq = line.find('=');
  if (eq == std::string::npos || line.find('=', eq + 1) != std::string::npos) return std::nullopt;
  return KeyLine{common::Trim(line.substr(0, eq)), common::Trim(line.substr(eq + 1))};
}

std::vector<LabSection> ReadLabTree(const std::vector<std::string>& lines) {
  std::vector<LabSection> tree;
  const std::size_t n = lines.size();
  std::size_t i = 0;
  // Lines before the first "[section]" belong to no section.
  while (i < n && lines[i] != "[section]") ++i;
  while (i + 1 < n) {
    ++i;
    // The name line: split at its first "=", the value up to a second one.
    const std::string& nameLine = lines[i];
    if (auto eq = nameLine.find('='); eq != std::string::npos &&
                                      common::Trim(nameLine.substr(0, eq)) == "sectionname") {
      auto rest = nameLine.substr(eq + 1);
      tree.push_back({common::Trim(rest.substr(0, rest.find('='))), {}});
    }
    if (i + 1 >= n) break;
    ++i;
    long long limit = 0;
    auto count = SplitKeyLine(lines[i]);
    if (!count || count->key != "NumberOfLabs" || !common::ParseInt(count->value, limit)) limit = 0;
    long long added = 0;
    bool nextSection = false;
    while (i + 1 < n) {
      ++i;
      if (lines[i] == "[section]") {
        nextSection = true;
        break;
      }
      if (i + 1 >= n) break;  // the file's last line is not examined
      auto kl = SplitKeyLine(lines[i]);
      if (kl && kl->key == "labname" && added < limit && !tree.empty()) {
        tree.back().labs.push_back(kl->value);
        ++added;
      }
    }
    if (!nextSection) break;
  }
  return tree;
}

std::optional<std::string> FindLabPage(const std::vector<std::string>& lines, const std::string& lab) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto kl = SplitKeyLine(lines[i]);
    if (!kl || kl->key != "labname" || kl->value != lab) continue;
    if (i + 1 >= lines.size()) return std::nullopt;
    auto path = SplitKeyLine(lines[i + 1]);
    if (path && path->key == "labpath") return path->value;
    ++i;  // the reading goes on after the line that was no page
  }
  return std::nullopt;
}

std::optional<std::string> FindLabFile(const std::vector<std::string>& lines, const std::string& lab) {
  auto field = [](const std::string& line, int which) {
    auto parts = common::Split(line, '=');
    return which < static_cast<int>(parts.size()) ? common::Trim(parts[which]) : std::string();
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Lines without "=" are passed over.
    if (lines[i].find('=') == std::string::npos) continue;
    if (field(lines[i], 0) != "labname" || field(lines[i], 1) != lab) continue;
    if (i + 1 >= lines.size() || lines[i + 1].find('=') == std::string::npos) return std::nullopt;
    std::string path = field(lines[i + 1], 1);
    if (path.empty()) return std::nullopt;
    return path;
  }
  return std::nullopt;
}

fs::path UserLabListFile() { return common::UserDir() / "labs-sim.txt"; }
fs::path LabListScratchFile() { return common::UserDir() / "labs-sim1.txt"; }
fs::path ShippedLabListFile() { return common::DataDir() / "labs" / "labs-sim.txt"; }
fs::path LabListFile() {
  std::error_code ec;
  return fs::exists(UserLabListFile(), ec) ? UserLabListFile() : ShippedLabListFile();
}
fs::path LoadLabsFile() { return common::DataDir() / "labs" / "load_labs.txt"; }
fs::path CoverPage() { return common::DataDir() / "labs" / "cover.html"; }

std::optional<fs::path> ResolveListedPath(const std::string& value, bool mustExist) {
  std::string rel = value;
  for (char& c : rel)
    if (c == '\\') c = '/';
  while (!rel.empty() && rel.front() == '/') rel.erase(0, 1);
  if (rel.empty()) return std::nullopt;
  std::error_code ec;
  for (const fs::path& folder : {common::DataDir(), common::UserDir()}) {
    auto full = common::ResolveInside(folder, rel);
    if (full && (!mustExist || fs::is_regular_file(*full, ec))) return full;
  }
  return std::nullopt;
}

std::string ListedPathFor(const fs::path& page) {
  std::error_code ec;
  fs::path full = fs::weakly_canonical(page, ec);
  for (const fs::path& folder : {common::DataDir(), common::UserDir()}) {
    fs::path base = fs::weakly_canonical(folder, ec);
    fs::path rel = full.lexically_relative(base);
    if (!rel.empty() && *rel.begin() != "..") {
      std::string text = "\\" + rel.generic_string();
      for (char& c : text)
        if (c == '/') c = '\\';
      return text;
    }
  }
  return page.string();
}

std::vector<std::string> ReadListLines(const fs::path& file) {
  std::vector<std::string> lines;
  if (!common::ReadTextLines(file, lines)) lines.clear();
  return lines;
}

}  // namespace configfiles
