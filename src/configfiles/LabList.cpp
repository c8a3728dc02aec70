/*
 * Reads the lab list formats: key lines, section names, the section tree, a lab's page and network
 * file, and where the lists and pages live. Lists are handled as vectors of lines, and
 * ReadListLines gives no lines for a file it cannot read. TakeInShippedLabs merges the shipped
 * list's new sections and labs into the user's own list. It uses the copy in ShippedListSeenFile
 * to tell what was offered before, so that entries the user removed are not added again.
 */
#include "configfiles/LabList.h"

#include <algorithm>

#include "common/FileKind.h"
#include "common/Paths.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "configfiles/LabListEditor.h"

namespace configfiles {

namespace fs = std::filesystem;

// "labname = rip" gives key "labname" and value "rip"; "a=b=c" and a line without "=" give
// nullopt.
std::optional<KeyLine> SplitKeyLine(const std::string& line) {
  auto eq = line.find('=');
  if (eq == std::string::npos || line.find('=', eq + 1) != std::string::npos) return std::nullopt;
  return KeyLine{common::Trim(line.substr(0, eq)), common::Trim(line.substr(eq + 1))};
}

// Unlike SplitKeyLine, a second "=" is tolerated: "sectionname = A = B" gives "A".
std::optional<std::string> SectionNameOf(const std::string& line) {
  // Split at the first "=", the value up to a second one.
  auto eq = line.find('=');
  if (eq == std::string::npos || common::Trim(line.substr(0, eq)) != "sectionname") return std::nullopt;
  auto rest = line.substr(eq + 1);
  return common::Trim(rest.substr(0, rest.find('=')));
}

std::vector<LabSection> ReadLabTree(const std::vector<std::string>& lines) {
  std::vector<LabSection> tree;
  const std::size_t n = lines.size();
  std::size_t i = 0;
  // Lines before the first "[section]" belong to no section.
  while (i < n && lines[i] != "[section]") ++i;
  while (i < n) {
    ++i;  // past "[section]"
    // Every "[section]" line opens a section, wherever it stands.
    if (i >= n || lines[i] == "[section]") continue;
    // The line after "[section]" is consumed even when it is no sectionname line, and then no node
    // is made.
    if (auto name = SectionNameOf(lines[i])) tree.push_back({*name, {}});
    ++i;
    long long limit = 0;
    // The line after the name line is read as the count. A malformed one gives limit 0, so none of
    // that section's labs are shown. For example, "NumberOfLabs = 2" with three labname lines
    // shows the first two.
    if (i < n && lines[i] != "[section]") {
      auto count = SplitKeyLine(lines[i]);
      if (!count || count->key != "NumberOfLabs" || !common::ParseInt(count->value, limit)) limit = 0;
      ++i;
    }
    long long added = 0;
    for (; i < n && lines[i] != "[section]"; ++i) {
      auto kl = SplitKeyLine(lines[i]);
      // A section without its name line has no node: its labs go under the one before.
      if (kl && kl->key == "labname" && added < limit && !tree.empty()) {
        tree.back().labs.push_back(kl->value);
        ++added;
      }
    }
  }
  return tree;
}

// The page must be on the very next line, as "labpath". When it is not, the search goes on after
// that line for a later lab of the same name.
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

// Unlike FindLabPage, only the first line naming the lab is used. Fields come from splitting on
// every "=", and the next line's second field is the path whatever its key.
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
// The user's list once it exists, otherwise the shipped one.
fs::path LabListFile() {
  return common::KindOf(UserLabListFile()) == common::FileKind::Missing ? ShippedLabListFile() : UserLabListFile();
}
fs::path LoadLabsFile() { return common::DataDir() / "labs" / "load_labs.txt"; }
fs::path CoverPage() { return common::DataDir() / "labs" / "cover.html"; }

// Backslashes become slashes and leading slashes are dropped, so "\labs\rip.html" becomes
// "labs/rip.html". The data folder is tried before the user's folder; with mustExist false, the
// first folder where ResolveInside gives a path wins.
std::optional<fs::path> ResolveListedPath(const std::string& value, bool mustExist) {
  std::string rel = value;
  for (char& c : rel)
    if (c == '\\') c = '/';
  while (!rel.empty() && rel.front() == '/') rel.erase(0, 1);
  if (rel.empty()) return std::nullopt;
  for (const fs::path& folder : {common::DataDir(), common::UserDir()}) {
    auto full = common::ResolveInside(folder, rel);
    if (full && (!mustExist || common::KindOf(*full) == common::FileKind::Regular)) return full;
  }
  return std::nullopt;
}

// Both sides are made canonical before the relative path is taken; a path that starts with ".."
// lies outside the folder. Inside one, "labs/x.html" becomes "\labs\x.html"; outside both, the
// page's own text is returned.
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

// A dot before the last slash belongs to a folder name, not an extension: "\labs.v\rip" gives
// "\labs.v\rip.exp", and "\labs\rip.html" gives "\labs\rip.exp".
std::string LabFileBesidePage(const std::string& page) {
  auto slash = page.find_last_of("/\\");
  auto dot = page.rfind('.');
  if (page.empty() || (dot != std::string::npos && slash != std::string::npos && dot < slash)) dot = std::string::npos;
  return (dot == std::string::npos ? page : page.substr(0, dot)) + ".exp";
}

fs::path ShippedListSeenFile() { return common::UserDir() / "labs-sim-shipped.txt"; }

// Returns true without writing when there is nothing to take in: no user list, an unreadable
// shipped list, or a shipped list equal to the last one seen.
bool TakeInShippedLabs(std::string* why) {
  // Without a list of the user's own the shipped list is read directly.
  if (common::KindOf(UserLabListFile()) == common::FileKind::Missing) return true;
  std::string unreadable;
  const auto shipped = ReadListLines(ShippedLabListFile(), &unreadable);
  if (!unreadable.empty()) return true;  // nothing can be taken in
  const auto seen = ReadListLines(ShippedListSeenFile(), &unreadable);
  if (unreadable.empty() && shipped == seen) return true;
  // Whether a tree holds a section of that name and, when lab is given, that lab under it.
  auto has = [](const std::vector<LabSection>& tree, const std::string& section, const std::string* lab) {
    for (auto& sec : tree)
      if (sec.name == section && (!lab || std::find(sec.labs.begin(), sec.labs.end(), *lab) != sec.labs.end()))
        return true;
    return false;
  };
  const auto seenTree = ReadLabTree(seen);
  // A list that cannot be read would be replaced by the shipped labs alone.
  auto lines = ReadListLines(UserLabListFile(), &unreadable);
  // An unreadable user list is refused here rather than written over.
  if (!unreadable.empty()) {
    if (why) *why = UserLabListFile().string() + " cannot be read (" + unreadable + ")";
    return false;
  }
  const auto before = lines;
  for (auto& sec : ReadLabTree(shipped)) {
    // A section is added only when the seen list lacked it and the user's list does not have it
    // now.
    if (!has(seenTree, sec.name, nullptr) && LabListEdit::FindSection(lines, sec.name) == std::string::npos)
      lines = LabListEdit::AddSection(lines, sec.name);
    for (auto& lab : sec.labs) {
      // A lab is skipped when it was seen under that section before, so a lab the user removed
      // stays removed.
      if (has(seenTree, sec.name, &lab) || LabListEdit::SectionHasLab(lines, sec.name, lab)) continue;
      if (LabListEdit::FindSection(lines, sec.name) == std::string::npos)
        lines = LabListEdit::AddSection(lines, sec.name);
      lines = LabListEdit::AddLab(lines, sec.name, lab, FindLabPage(shipped, lab).value_or(""));
    }
  }
  // The seen copy is written after the user's list, even when nothing was added, so the next
  // comparison starts from this shipped list.
  if (lines != before && !common::WriteTextLines(UserLabListFile(), lines, why)) return false;
  return common::WriteTextLines(ShippedListSeenFile(), shipped, why);
}

std::vector<std::string> ReadListLines(const fs::path& file, std::string* why) {
  std::vector<std::string> lines;
  std::string reason;
  // A failed read clears any lines read before the failure.
  if (!common::ReadTextLines(file, lines, &reason, common::LineEnds::Any)) lines.clear();
  if (why) *why = reason;
  return lines;
}

}  // namespace configfiles
