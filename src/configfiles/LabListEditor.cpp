#include "configfiles/LabListEditor.h"

#include "common/Paths.h"
#include "common/Text.h"
#include "common/TextFile.h"

namespace configfiles {

namespace LabListEdit {

namespace {

constexpr std::size_t npos = static_cast<std::size_t>(-1);

bool IsKey(const std::string& line, const char* key, const std::string& value) {
  auto kl = SplitKeyLine(line);
  return kl && kl->key == key && kl->value == value;
}
bool IsKey(const std::string& line, const char* key) {
  auto kl = SplitKeyLine(line);
  return kl && kl->key == key;
}
bool EndsSection(const std::string& line) { return line.empty() || line == "[section]"; }

long long LabCount(const std::vector<std::string>& lines, std::size_t nameLine) {
  long long n = 0;
  if (nameLine + 1 >= lines.size()) return 0;
  auto kl = SplitKeyLine(lines[nameLine + 1]);
  if (!kl || kl->key != "NumberOfLabs" || !common::ParseInt(kl->value, n)) return 0;
  return n;
}

}  // namespace

std::size_t FindSection(const std::vector<std::string>& lines, const std::string& section) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (IsKey(lines[i], "sectionname", section)) return i;
  return npos;
}

std::size_t SectionEnd(const std::vector<std::string>& lines, std::size_t nameLine) {
  std::size_t i = nameLine + 1;
  while (i < lines.size() && !EndsSection(lines[i])) ++i;
  return i;
}

bool SectionHasLab(const std::vector<std::string>& lines, const std::string& section, const std::string& lab) {
  std::size_t s = FindSection(lines, section);
  if (s == npos) return false;
  for (std::size_t i = s + 1, e = SectionEnd(lines, s); i < e; ++i)
    if (IsKey(lines[i], "labname", lab)) return true;
  return false;
}

std::vector<std::string> AddSection(const std::vector<std::string>& lines, const std::string& name) {
  auto out = lines;
  if (!out.empty()) out.emplace_back();
  out.emplace_back("[section]");
  out.push_back("sectionname = " + name);
  return out;
}

std::vector<std::string> AddLab(const std::vector<std::string>& lines, const std::string& section,
                                const std::string& lab, const std::string& page) {
  std::size_t first = FindSection(lines, section);
  if (first == npos) return lines;
  long long n = LabCount(lines, first);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out.push_back(lines[i]);
    if (!IsKey(lines[i], "sectionname", section)) continue;
    out.push_back("NumberOfLabs = " + std::to_string(n + 1));
    std::size_t j = i + 1;
    for (; j < lines.size() && !EndsSection(lines[j]); ++j)
      if (!IsKey(lines[j], "NumberOfLabs")) out.push_back(lines[j]);
    out.push_back("labname = " + lab);
    out.push_back("labpath = " + page);
    out.emplace_back();
    // A section that ran straight into the next "[section]" keeps that line.
    if (j < lines.size() && lines[j] == "[section]") out.push_back(lines[j]);
    i = j;
  }
  return out;
}

std::vector<std::string> RenameSection(const std::vector<std::string>& lines, const std::string& from,
                                       const std::string& to) {
  auto out = lines;
  for (auto& line : out)
    if (IsKey(line, "sectionname", from)) line = "sectionname = " + to;
  return out;
}

std::vector<std::string> EditLab(const std::vector<std::string>& lines, const std::string& section,
                                 const std::string& from, const std::string& to, const std::string& page) {
  auto out = lines;
  std::size_t s = FindSection(lines, section);
  if (s == npos) return out;
  for (std::size_t i = s + 1; i < out.size(); ++i) {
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

std::vector<std::string> RemoveSection(const std::vector<std::string>& lines, const std::string& name) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line == "[section]") continue;  // written again before each kept section
    if (IsKey(line, "sectionname", name)) {
      // The section goes with the empty line that ends it; one that runs
      // into the next "[section]" ends there, so the next one stays.
      while (i + 1 < lines.size() && lines[i + 1] != "[section]") {
        ++i;
        if (lines[i].empty()) break;
      }
      continue;
    }
    if (IsKey(line, "sectionname")) out.emplace_back("[section]");
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> RemoveLab(const std::vector<std::string>& lines, const std::string& section,
                                   const std::string& lab) {
  std::size_t s = FindSection(lines, section);
  if (s == npos) return lines;
  std::size_t e = SectionEnd(lines, s);
  long long n = LabCount(lines, s);
  std::vector<std::string> out(lines.begin(), lines.begin() + static_cast<long>(s) + 1);
  std::size_t i = s + 1;
  if (i < e && IsKey(lines[i], "NumberOfLabs")) {
    if (n - 1 > 0) out.push_back("NumberOfLabs = " + std::to_string(n - 1));
    ++i;
  }
  bool removed = false;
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

frmLabsimAd::frmLabsimAd(shell::Session& s, Mode mode) : s_(s) {
  switch (mode) {
    case Mode::AddSection:
      Text1Enabled = AddSectionEnabled = true;
      break;
    case Mode::AddLab:
      Text2Enabled = Text3Enabled = BrowseEnabled = AddLabEnabled = true;
      break;
    case Mode::Edit:
      EditEnabled = true;
      s_.LabAdminEditMode = true;
      break;
    case Mode::Remove:
      RemoveEnabled = true;
      break;
  }
  loadintotree();
}

std::vector<std::string> frmLabsimAd::Lines() const { return ReadListLines(LabListFile()); }

void frmLabsimAd::loadintotree() { tree = ReadLabTree(Lines()); }

void frmLabsimAd::Tell(const std::string& text) {
  if (s_.ui) s_.ui->Tell(text, kTitle);
}

bool frmLabsimAd::Rewrite(const std::vector<std::string>& before, const std::vector<std::string>& after,
                          bool keepScratch) {
  bool ok = (!keepScratch || common::WriteTextLines(LabListScratchFile(), before)) &&
            common::WriteTextLines(UserLabListFile(), after);
  if (!ok) Tell("The lab list cannot be written to " + UserLabListFile().string());
  return ok;
}

void frmLabsimAd::TreeView1_NodeClick(const std::string& text, const std::optional<std::string>& parent) {
  SelectedName = text;
  SelectedParent = parent;
  if (!s_.LabAdminEditMode) return;
  Text1Enabled = Text2Enabled = Text3Enabled = BrowseEnabled = true;
  SectionSelected = LabSelected = false;
  auto lines = Lines();
  for (auto& line : lines) {
    auto kl = SplitKeyLine(line);
    if (!kl || kl->value != SelectedName) continue;
    if (kl->key == "sectionname" && !parent) {
      SectionSelected = true;
      break;
    }
    if (kl->key == "labname" && parent) {
      LabSelected = true;
      break;
    }
  }
  if (SectionSelected) {
    Text2Enabled = Text3Enabled = BrowseEnabled = false;
    Text1 = SelectedName;
  } else if (LabSelected) {
    Text1Enabled = false;
    Text2 = SelectedName;
    SelectedSection = *parent;
    std::size_t s = LabListEdit::FindSection(lines, SelectedSection);
    for (std::size_t i = s == std::string::npos ? lines.size() : s + 1; i < lines.size(); ++i) {
      auto kl = SplitKeyLine(lines[i]);
      if (!kl || kl->key != "labname" || kl->value != SelectedName) continue;
      if (i + 1 < lines.size())
        if (auto page = SplitKeyLine(lines[i + 1]); page && page->key == "labpath") Text3 = page->value;
      break;
    }
  }
}

void frmLabsimAd::Command1_Click(const std::string& chosen) {
  if (!chosen.empty()) Text3 = ListedPathFor(chosen);
}

void frmLabsimAd::Command2_Click() {
  focus = Focus::None;
  const std::string name = Text1;
  if (name.empty()) {
    Tell("please enter the section name");
    focus = Focus::SectionName;
    return;
  }
  auto lines = Lines();
  if (LabListEdit::FindSection(lines, name) != std::string::npos) {
    Tell("this section name already exists,Please choose another section name");
    return;
  }
  if (Rewrite(lines, LabListEdit::AddSection(lines, name), false)) loadintotree();
}

void frmLabsimAd::Command4_Click() {
  focus = Focus::None;
  if (Text2.empty() || Text3.empty()) {
    Tell("please fill the details properly");
    focus = Focus::LabName;
    return;
  }
  auto lines = Lines();
  if (LabListEdit::FindSection(lines, SelectedName) == std::string::npos) {
    Tell("Please selct the section");
    return;
  }
  if (LabListEdit::SectionHasLab(lines, SelectedName, Text2)) {
    Tell("this lab name already exis,please choose another lab name");
    return;
  }
  if (Rewrite(lines, LabListEdit::AddLab(lines, SelectedName, Text2, Text3), true)) loadintotree();
}

void frmLabsimAd::Command6_Click() {
  if (SelectedName.empty()) {
    Tell("please select either section or lab");
    return;
  }
  auto lines = Lines();
  if (SectionSelected) {
    const std::string to = Text1;
    if (!to.empty() && to != SelectedName && LabListEdit::FindSection(lines, to) != std::string::npos) {
      Tell("this Section name already exis,please choose another lab name");
      return;
    }
    Rewrite(lines, LabListEdit::RenameSection(lines, SelectedName, to), true);
  } else if (LabSelected) {
    const std::string to = Text2;
    if (!to.empty() && to != SelectedName && LabListEdit::SectionHasLab(lines, SelectedSection, to)) {
      Tell("this lab name already exis,please choose another lab name");
      return;
    }
    Rewrite(lines, LabListEdit::EditLab(lines, SelectedSection, SelectedName, to, Text3), true);
  }
  loadintotree();
}

bool frmLabsimAd::Command3_Click() {
  if (SelectedName.empty()) {
    Tell("please select either section or lab");
    return false;
  }
  if (!s_.ui || s_.ui->Ask("Are you sure you want to remove " + SelectedName, "confirm file deletion",
                           common::Ui::Buttons::YesNo, common::Ui::Icon::None) != common::Ui::Answer::Yes)
    return false;
  auto lines = Lines();
  std::vector<std::string> after = lines;
  if (!SelectedParent) {
    if (LabListEdit::FindSection(lines, SelectedName) != std::string::npos)
      after = LabListEdit::RemoveSection(lines, SelectedName);
  } else if (LabListEdit::SectionHasLab(lines, *SelectedParent, SelectedName)) {
    after = LabListEdit::RemoveLab(lines, *SelectedParent, SelectedName);
  }
  if (!Rewrite(lines, after, true)) return false;
  SelectedName.clear();
  return true;
}

void frmLabsimAd::Form_Unload() { s_.LabAdminEditMode = false; }

}  // namespace configfiles
