/*
 * Edits the lab list as lines and drives the lab list editor window. Each LabListEdit function
 * returns a changed copy of the lines. Each finds a section by counting the sectionname lines that
 * stand right after a "[section]" line, as ReadLabTree does. Each editor action reads the list,
 * refuses empty or unstorable names and duplicates, and builds the tree it expects. It writes the
 * change only when ReadLabTree of the result equals that tree (Faithful) and the files are written
 * (Rewrite). A TreeReadAgain in each action reloads `tree` when the action ends. The selection
 * SelectNode records, with its occurrence among sections of the same name, is what the actions
 * edit.
 */
#include "configfiles/LabListEditor.h"

#include <algorithm>

#include "common/FileKind.h"
#include "common/Paths.h"
#include "common/Text.h"
#include "common/TextFile.h"

namespace configfiles {

namespace LabListEdit {

namespace {

// Same value as std::string::npos, which callers compare the results against.
constexpr std::size_t npos = static_cast<std::size_t>(-1);

// Exact match of key and value after SplitKeyLine trimmed both.
bool IsKey(const std::string& line, const char* key, const std::string& value) {
  auto kl = SplitKeyLine(line);
  return kl && kl->key == key && kl->value == value;
}
bool IsKey(const std::string& line, const char* key) {
  auto kl = SplitKeyLine(line);
  return kl && kl->key == key;
}

// The count is read only from the line right after the name line; a missing or malformed count
// gives 0.
long long LabCount(const std::vector<std::string>& lines, std::size_t nameLine) {
  long long n = 0;
  if (nameLine + 1 >= lines.size()) return 0;
  auto kl = SplitKeyLine(lines[nameLine + 1]);
  if (!kl || kl->key != "NumberOfLabs" || !common::ParseInt(kl->value, n)) return 0;
  return n;
}

}  // namespace

// Starts at 1 since a name line follows its "[section]" line. occurrence counts down over matching
// sections: 0 finds the first, 1 the second. Returns the name line's index.
std::size_t FindSection(const std::vector<std::string>& lines, const std::string& section, std::size_t occurrence) {
  // A section is named by the line right after its "[section]" line, as the
  // trees read it: a "sectionname" line anywhere else names nothing.
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (lines[i - 1] == "[section]" && SectionNameOf(lines[i]) == section && occurrence-- == 0) return i;
  return npos;
}

// The index of the next "[section]" line, or the line count when the section is last.
std::size_t BlockEnd(const std::vector<std::string>& lines, std::size_t nameLine) {
  std::size_t i = nameLine + 1;
  while (i < lines.size() && lines[i] != "[section]") ++i;
  return i;
}

bool SectionHasLab(const std::vector<std::string>& lines, const std::string& section, const std::string& lab,
                   std::size_t occurrence) {
  std::size_t s = FindSection(lines, section, occurrence);
  if (s == npos) return false;
  for (std::size_t i = s + 1, e = BlockEnd(lines, s); i < e; ++i)
    if (IsKey(lines[i], "labname", lab)) return true;
  return false;
}

// An empty line separates the new section from the lines before, except in an empty list. The
// section gets no count line.
std::vector<std::string> AddSection(const std::vector<std::string>& lines, const std::string& name) {
  auto out = lines;
  if (!out.empty()) out.emplace_back();
  out.emplace_back("[section]");
  out.push_back("sectionname = " + name);
  return out;
}

// The section is rebuilt with a count line right after the name, holding the old count plus one,
// and any other count lines are dropped. The new lab and its page follow the last non-empty line.
// For example, name, "NumberOfLabs = 1", a lab, its page and one empty line become name,
// "NumberOfLabs = 2", the old lab, the new lab and the same empty line.
std::vector<std::string> AddLab(const std::vector<std::string>& lines, const std::string& section,
                                const std::string& lab, const std::string& page, std::size_t occurrence) {
  std::size_t s = FindSection(lines, section, occurrence);
  if (s == npos) return lines;
  const std::size_t e = BlockEnd(lines, s);
  // The new lab follows the section's last line that is not empty; the
  // empty lines after it stay, at least one.
  std::size_t last = e;
  while (last > s + 1 && lines[last - 1].empty()) --last;
  std::vector<std::string> out(lines.begin(), lines.begin() + static_cast<long>(s) + 1);
  out.push_back("NumberOfLabs = " + std::to_string(LabCount(lines, s) + 1));
  for (std::size_t i = s + 1; i < last; ++i)
    if (!IsKey(lines[i], "NumberOfLabs")) out.push_back(lines[i]);
  out.push_back("labname = " + lab);
  out.push_back("labpath = " + page);
  out.insert(out.end(), lines.begin() + static_cast<long>(last), lines.begin() + static_cast<long>(e));
  // A section that ended with no empty line gets one.
  if (last == e) out.emplace_back();
  out.insert(out.end(), lines.begin() + static_cast<long>(e), lines.end());
  return out;
}

std::vector<std::string> RenameSection(const std::vector<std::string>& lines, const std::string& from,
                                       const std::string& to, std::size_t occurrence) {
  auto out = lines;
  if (std::size_t s = FindSection(lines, from, occurrence); s != npos) out[s] = "sectionname = " + to;
  return out;
}

// Only the first lab of that name in the section changes. Its page line is replaced when it
// follows directly, and otherwise a new page line is inserted after it.
std::vector<std::string> EditLab(const std::vector<std::string>& lines, const std::string& section,
                                 const std::string& from, const std::string& to, const std::string& page,
                                 std::size_t occurrence) {
  auto out = lines;
  std::size_t s = FindSection(lines, section, occurrence);
  if (s == npos) return out;
  for (std::size_t i = s + 1, e = BlockEnd(lines, s); i < e; ++i) {
    if (!IsKey(out[i], "labname", from)) continue;
    out[i] = "labname = " + to;
    if (i + 1 < out.size() && IsKey(out[i + 1], "labpath"))
      out[i + 1] = "labpath = " + page;
    else
      out.insert(out.begin() + static_cast<long>(i) + 1, "labpath = " + page);
    break;
  }
  return out;
}

// s is at least 1, so s - 1 is the section's "[section]" line; everything from it up to the next
// one goes.
std::vector<std::string> RemoveSection(const std::vector<std::string>& lines, const std::string& name,
                                       std::size_t occurrence) {
  std::size_t s = FindSection(lines, name, occurrence);
  if (s == npos) return lines;
  // The section goes from its "[section]" line up to the next one, with
  // the empty lines that end it; every other line stays as it stands.
  std::vector<std::string> out(lines.begin(), lines.begin() + static_cast<long>(s) - 1);
  out.insert(out.end(), lines.begin() + static_cast<long>(BlockEnd(lines, s)), lines.end());
  return out;
}

// The count drops by one and the count line disappears when it would reach 0. Only the first
// matching lab in the section goes, together with its page line when that follows directly.
std::vector<std::string> RemoveLab(const std::vector<std::string>& lines, const std::string& section,
                                   const std::string& lab, std::size_t occurrence) {
  std::size_t s = FindSection(lines, section, occurrence);
  if (s == npos) return lines;
  std::size_t e = BlockEnd(lines, s);
  long long n = LabCount(lines, s);
  std::vector<std::string> out(lines.begin(), lines.begin() + static_cast<long>(s) + 1);
  std::size_t i = s + 1;
  if (i < e && IsKey(lines[i], "NumberOfLabs")) {
    if (n - 1 > 0) out.push_back("NumberOfLabs = " + std::to_string(n - 1));
    ++i;
  }
  bool removed = false;
  // The loop copies to the end of the list, but the i < e test keeps removal inside the section.
  for (; i < lines.size(); ++i) {
    if (!removed && i < e && IsKey(lines[i], "labname", lab)) {
      removed = true;
      if (i + 1 < e && IsKey(lines[i + 1], "labpath")) ++i;
      continue;
    }
    out.push_back(lines[i]);
  }
  return out;
}

}  // namespace LabListEdit

namespace {

// A name the list can hold: one "=" per line is the format's only separator
// and a line ends at a control character.
bool Storable(const std::string& text) {
  // Refuses "=" as well as bytes below 0x20 and 0x7F.
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return c == '=' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// The occurrence-th section of the tree of that name, as the list's edits find it.
LabSection* Named(std::vector<LabSection>& tree, const std::string& name, std::size_t occurrence) {
  // Counts same-named sections the way FindSection does, so the tree entry and the list section
  // line up.
  for (auto& section : tree)
    if (section.name == name && occurrence-- == 0) return &section;
  return nullptr;
}

constexpr const char* kBadName = "a name cannot hold \"=\" or a control character,please choose another name";

// Reads the tree from the list again however an operation ends, so that the
// tree shows what the list holds after it: also after a refusal, or a change
// made to the list behind the editor's back.
class TreeReadAgain {
 public:
  // Copying is deleted so that each action reloads the tree only once.
  explicit TreeReadAgain(LabListEditor& editor) : editor_(editor) {}
  // Runs on every return path of the action, refusals included.
  ~TreeReadAgain() { editor_.loadintotree(); }
  TreeReadAgain(const TreeReadAgain&) = delete;
  TreeReadAgain& operator=(const TreeReadAgain&) = delete;

 private:
  LabListEditor& editor_;
};

}  // namespace

// The mode decides which inputs and buttons start enabled; Edit mode also sets the session flag
// that SelectNode checks.
LabListEditor::LabListEditor(store::Session& s, Mode mode) : s_(s) {
  switch (mode) {
    case Mode::AddSection:
      Text1Enabled = AddSectionEnabled = true;
      break;
    case Mode::AddLab:
      Text2Enabled = Text3Enabled = BrowseEnabled = AddLabEnabled = true;
      break;
    case Mode::Edit:
      EditEnabled = true;
      s_.labBrowser.EditorInEditMode = true;
      break;
    case Mode::Remove:
      RemoveEnabled = true;
      break;
  }
  std::string why;
  // Shipped labs are taken in before the tree is read, so the tree shows the merged list.
  if (!TakeInShippedLabs(&why)) Tell("The new labs of the shipped list cannot be added to your list: " + why);
  loadintotree();
  // The list is read again only to report a read failure; the tree was already loaded.
  if (ReadListLines(LabListFile(), &why); !why.empty())
    Tell("The lab list " + LabListFile().string() + " cannot be read (" + why + "), so it cannot be changed.");
}

std::vector<std::string> LabListEditor::Lines() const { return ReadListLines(LabListFile()); }

// A list that cannot be read because it is missing passes with no lines, so the first change
// starts from an empty list.
bool LabListEditor::LinesToChange(std::vector<std::string>& lines) {
  std::string why;
  lines = ReadListLines(LabListFile(), &why);
  // A missing list of the user's own starts from the shipped one; only a
  // list that is there and cannot be read is refused.
  if (why.empty() || common::KindOf(LabListFile()) == common::FileKind::Missing) return true;
  Tell("The lab list " + LabListFile().string() + " cannot be read (" + why + "), so it was left as it was.");
  return false;
}

void LabListEditor::loadintotree() { tree = ReadLabTree(Lines()); }

void LabListEditor::Tell(const std::string& text) {
  if (s_.ui) s_.ui->Tell(text, kTitle);
}

// Writes in order: the scratch copy of the old lines when keepScratch is set, the seen copy of the
// shipped list on the first write, then the new list. A failed write stops the later ones, so the
// list itself is written last.
bool LabListEditor::Rewrite(const std::vector<std::string>& before, const std::vector<std::string>& after,
                            bool keepScratch) {
  std::string why;
  // The user's first own list starts from the shipped one as it is now: what
  // the user removes from it must not come back as new.
  std::error_code ec;
  // When existence cannot be determined this also counts as the first write.
  bool first = !std::filesystem::exists(ShippedListSeenFile(), ec);
  bool ok = (!keepScratch || common::WriteTextLines(LabListScratchFile(), before, &why)) &&
            (!first || common::WriteTextLines(ShippedListSeenFile(), ReadListLines(ShippedLabListFile()), &why)) &&
            common::WriteTextLines(UserLabListFile(), after, &why);
  if (!ok) Tell("The lab list was not changed: " + why);
  return ok;
}

// Refuses any change whose result ReadLabTree would read as a tree other than the expected one,
// for example labs moving between sections or hidden by a count.
bool LabListEditor::Faithful(const std::vector<std::string>& after, const std::vector<LabSection>& expected) {
  if (ReadLabTree(after) == expected) return true;
  Tell("The lab list " + LabListFile().string() +
       " is laid out in a way that this change would also change other sections or labs, so it was left as it "
       "was. Open it in a text editor and give each section a [section] line followed by its sectionname line, "
       "its NumberOfLabs line and then its labs, each labname line with its labpath line.");
  return false;
}

// For a tree [A, B, A], clicking the section at index 2 counts one earlier "A", so
// SelectedOccurrence is 1.
void LabListEditor::SelectNode(const std::string& text, const std::optional<std::string>& parent, int section) {
  SelectedName = text;
  SelectedParent = parent;
  // The sections before the clicked one that bear its name.
  SelectedOccurrence = 0;
  const std::string& sectionName = parent ? *parent : text;
  for (int i = 0; i < section && i < static_cast<int>(tree.size()); ++i)
    if (tree[static_cast<std::size_t>(i)].name == sectionName) ++SelectedOccurrence;
  // Outside edit mode only the selection is recorded.
  if (!s_.labBrowser.EditorInEditMode) return;
  Text1Enabled = Text2Enabled = Text3Enabled = BrowseEnabled = true;
  SectionSelected = LabSelected = false;
  // The node is looked up where the tree found it: a section by its name
  // line, a lab among its section's lines.
  auto lines = Lines();
  std::size_t labLine = std::string::npos;
  if (!parent) {
    // A section counts as selected only while the list still holds it at that occurrence.
    SectionSelected = LabListEdit::FindSection(lines, SelectedName, SelectedOccurrence) != std::string::npos;
  } else if (std::size_t s = LabListEdit::FindSection(lines, *parent, SelectedOccurrence); s != std::string::npos) {
    // The first lab of that name within the section's lines is taken.
    for (std::size_t i = s + 1, e = LabListEdit::BlockEnd(lines, s); i < e && labLine == std::string::npos; ++i)
      if (auto kl = SplitKeyLine(lines[i]); kl && kl->key == "labname" && kl->value == SelectedName) labLine = i;
    LabSelected = labLine != std::string::npos;
  }
  if (SectionSelected) {
    Text2Enabled = Text3Enabled = BrowseEnabled = false;
    Text1 = SelectedName;
  } else if (LabSelected) {
    Text1Enabled = false;
    Text2 = SelectedName;
    SelectedSection = *parent;
    // The page field is filled only when a labpath line directly follows the lab.
    if (labLine + 1 < lines.size())
      if (auto page = SplitKeyLine(lines[labLine + 1]); page && page->key == "labpath") Text3 = page->value;
  }
}

// Maps the selection back to a tree index, and a lab index for a lab. nullopt when nothing is
// selected, or the lab is no longer under its section.
std::optional<LabListEditor::TreePlace> LabListEditor::SelectedPlace() const {
  if (SelectedName.empty()) return std::nullopt;
  const std::string& sectionName = SelectedParent ? *SelectedParent : SelectedName;
  std::size_t before = 0;
  for (std::size_t i = 0; i < tree.size(); ++i) {
    if (tree[i].name != sectionName || before++ != SelectedOccurrence) continue;
    if (!SelectedParent) return TreePlace{i, std::nullopt};
    const auto& labs = tree[i].labs;
    auto lab = std::find(labs.begin(), labs.end(), SelectedName);
    if (lab == labs.end()) return std::nullopt;
    return TreePlace{i, static_cast<std::size_t>(lab - labs.begin())};
  }
  return std::nullopt;
}

void LabListEditor::Browse(const std::string& chosen) {
  if (chosen.empty()) return;
  namespace fs = std::filesystem;
  std::string listed = ListedPathFor(chosen);
  // ListedPathFor leaves a path outside both folders unchanged, and such a path is the absolute
  // one tested here.
  if (fs::path(listed).is_absolute()) {
    // The browser shows pages of the data and user folders only: one from
    // elsewhere is copied into the user's folder, with its lab file and
    // diagram when they stand beside it.
    fs::path folder = AddedLabsFolder();
    fs::path page(chosen);
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The ".html" entry is the chosen page itself; a ".exp" or ".jpg" of the same stem is copied
    // only when it exists beside the page.
    for (const char* ext : {".html", ".exp", ".jpg"}) {
      fs::path from = page;
      if (std::string(ext) != ".html") from.replace_extension(ext);
      // For the page itself from equals page, so a missing page is not skipped but reported by
      // WhyNotAFile.
      if (from != page && common::KindOf(from) == common::FileKind::Missing) continue;
      if (auto why = common::WhyNotAFile(from)) {
        Tell("The page cannot be copied from " + from.string() + ": " + *why);
        return;
      }
      fs::path to = folder / (ext == std::string(".html") ? page.filename() : from.filename());
      if (!fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec)) {
        Tell("The page cannot be copied into " + folder.string() + ": " + ec.message());
        return;
      }
    }
    // The listed path now points at the copy in the user's folder.
    listed = ListedPathFor(folder / page.filename());
    Tell("The page was copied into " + folder.string() + ", where the lab browser can show it.");
  }
  if (!Storable(listed)) {
    Tell("A page whose name holds \"=\" cannot be listed, please choose another page");
    return;
  }
  Text3 = listed;
  // A page without a lab file is still accepted; the message only warns.
  if (!ResolveListedPath(LabFileBesidePage(listed)))
    Tell("No lab file " + LabFileBesidePage(listed) + " stands beside the page: the lab can be read but not loaded.");
}

std::filesystem::path LabListEditor::AddedLabsFolder() { return common::UserDir() / "added-labs"; }

// Checks run in order: empty name, unstorable name, unreadable list, then a duplicate. A duplicate
// is any existing section of that name.
void LabListEditor::AddSection() {
  TreeReadAgain readAgain(*this);
  focus = Focus::None;
  const std::string name = common::Trim(Text1);
  if (name.empty()) {
    Tell("please enter the section name");
    focus = Focus::SectionName;
    return;
  }
  if (!Storable(name)) {
    Tell(kBadName);
    focus = Focus::SectionName;
    return;
  }
  std::vector<std::string> lines;
  if (!LinesToChange(lines)) return;
  if (LabListEdit::FindSection(lines, name) != std::string::npos) {
    Tell("this section name already exists,Please choose another section name");
    return;
  }
  auto expected = ReadLabTree(lines);
  expected.push_back({name, {}});
  auto after = LabListEdit::AddSection(lines, name);
  // No scratch copy is kept for a new section.
  if (Faithful(after, expected)) Rewrite(lines, after, false);
}

void LabListEditor::AddLab() {
  TreeReadAgain readAgain(*this);
  focus = Focus::None;
  const std::string lab = common::Trim(Text2), page = common::Trim(Text3);
  if (lab.empty() || page.empty()) {
    Tell("please fill the details properly");
    focus = Focus::LabName;
    return;
  }
  if (!Storable(lab) || !Storable(page)) {
    Tell(kBadName);
    focus = Focus::LabName;
    return;
  }
  std::vector<std::string> lines;
  if (!LinesToChange(lines)) return;
  // A lab node clicked names no section (unless one bears the lab's name).
  const std::size_t occurrence = SelectedParent ? 0 : SelectedOccurrence;
  if (LabListEdit::FindSection(lines, SelectedName, occurrence) == std::string::npos) {
    Tell("Please selct the section");
    return;
  }
  if (LabListEdit::SectionHasLab(lines, SelectedName, lab, occurrence)) {
    Tell("this lab name already exis,please choose another lab name");
    return;
  }
  auto expected = ReadLabTree(lines);
  // The expected tree gains the lab at the end of the same occurrence of the section.
  if (auto* section = Named(expected, SelectedName, occurrence)) section->labs.push_back(lab);
  auto after = LabListEdit::AddLab(lines, SelectedName, lab, page, occurrence);
  if (Faithful(after, expected)) Rewrite(lines, after, true);
}

void LabListEditor::Edit() {
  TreeReadAgain readAgain(*this);
  focus = Focus::None;
  if (SelectedName.empty()) {
    Tell("please select either section or lab");
    return;
  }
  std::vector<std::string> lines;
  if (!LinesToChange(lines)) return;
  if (SectionSelected) {
    const std::string to = common::Trim(Text1);
    if (to.empty()) {
      Tell("please enter the section name");
      focus = Focus::SectionName;
      return;
    }
    if (!Storable(to)) {
      Tell(kBadName);
      focus = Focus::SectionName;
      return;
    }
    // The duplicate check runs only when the name changes.
    if (to != SelectedName && LabListEdit::FindSection(lines, to) != std::string::npos) {
      Tell("this Section name already exis,please choose another lab name");
      return;
    }
    auto expected = ReadLabTree(lines);
    if (auto* section = Named(expected, SelectedName, SelectedOccurrence)) section->name = to;
    auto after = LabListEdit::RenameSection(lines, SelectedName, to, SelectedOccurrence);
    if (Faithful(after, expected) && Rewrite(lines, after, true)) {
      // A new name is no other section's: the renamed one is the first of it.
      if (to != SelectedName) SelectedOccurrence = 0;
      SelectedName = to;
    }
  } else if (LabSelected) {
    const std::string to = common::Trim(Text2), page = common::Trim(Text3);
    if (to.empty() || page.empty()) {
      Tell("please fill the details properly");
      focus = Focus::LabName;
      return;
    }
    if (!Storable(to) || !Storable(page)) {
      Tell(kBadName);
      focus = Focus::LabName;
      return;
    }
    // A new lab name must not already stand in the same occurrence of the section.
    if (to != SelectedName && LabListEdit::SectionHasLab(lines, SelectedSection, to, SelectedOccurrence)) {
      Tell("this lab name already exis,please choose another lab name");
      return;
    }
    auto expected = ReadLabTree(lines);
    if (auto* section = Named(expected, SelectedSection, SelectedOccurrence)) {
      auto lab = std::find(section->labs.begin(), section->labs.end(), SelectedName);
      if (lab != section->labs.end()) *lab = to;
    }
    auto after = LabListEdit::EditLab(lines, SelectedSection, SelectedName, to, page, SelectedOccurrence);
    if (Faithful(after, expected) && Rewrite(lines, after, true)) SelectedName = to;
  }
}

// Without a window to ask, or without a Yes answer, nothing is removed.
bool LabListEditor::Remove() {
  TreeReadAgain readAgain(*this);
  if (SelectedName.empty()) {
    Tell("please select either section or lab");
    return false;
  }
  if (!s_.ui || s_.ui->Ask("Are you sure you want to remove " + SelectedName, "confirm file deletion",
                           common::Ui::Buttons::YesNo, common::Ui::Icon::None) != common::Ui::Answer::Yes)
    return false;
  std::vector<std::string> lines;
  if (!LinesToChange(lines)) return false;
  std::vector<std::string> after = lines;
  auto expected = ReadLabTree(lines);
  if (!SelectedParent) {
    if (LabListEdit::FindSection(lines, SelectedName, SelectedOccurrence) != std::string::npos) {
      after = LabListEdit::RemoveSection(lines, SelectedName, SelectedOccurrence);
      // The expected tree drops the section at the same occurrence, using the pointer's offset
      // into the vector.
      if (auto* section = Named(expected, SelectedName, SelectedOccurrence))
        expected.erase(expected.begin() + (section - expected.data()));
    }
  } else if (LabListEdit::SectionHasLab(lines, *SelectedParent, SelectedName, SelectedOccurrence)) {
    after = LabListEdit::RemoveLab(lines, *SelectedParent, SelectedName, SelectedOccurrence);
    if (auto* section = Named(expected, *SelectedParent, SelectedOccurrence))
      if (auto lab = std::find(section->labs.begin(), section->labs.end(), SelectedName); lab != section->labs.end())
        section->labs.erase(lab);
  } else {
    // The list changed behind the tree's back: the node stays, and so does the list.
    Tell(SelectedName + " is no longer in the lab list as the tree shows it, so nothing was removed.");
    return false;
  }
  // After a successful removal the selection is cleared, since its node is gone.
  if (!Faithful(after, expected) || !Rewrite(lines, after, true)) return false;
  SelectedName.clear();
  return true;
}

// Clears the session flag, so later selections only record the node.
void LabListEditor::Close() { s_.labBrowser.EditorInEditMode = false; }

}  // namespace configfiles
