// The lab list editor's logic: sections and labs added to the lab list,
// renamed, given another page or removed. Every change rewrites the list in
// the user's folder and first keeps its previous content in the scratch copy.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "configfiles/LabList.h"
#include "store/Session.h"

namespace configfiles {

// Changes to the lines of a lab list, as the editor makes them.
namespace LabListEdit {
// Index of the name line of the first section named `section`: a
// "sectionname" line right after a "[section]" line, as the trees read it;
// npos when none.
std::size_t FindSection(const std::vector<std::string>& lines, const std::string& section);
// Lines after the section's name line up to the next "[section]" line: all
// the lines the trees read as the section's.
std::size_t BlockEnd(const std::vector<std::string>& lines, std::size_t nameLine);
bool SectionHasLab(const std::vector<std::string>& lines, const std::string& section, const std::string& lab);
std::vector<std::string> AddSection(const std::vector<std::string>& lines, const std::string& name);
std::vector<std::string> AddLab(const std::vector<std::string>& lines, const std::string& section,
                                const std::string& lab, const std::string& page);
std::vector<std::string> RenameSection(const std::vector<std::string>& lines, const std::string& from,
                                       const std::string& to);
std::vector<std::string> EditLab(const std::vector<std::string>& lines, const std::string& section,
                                 const std::string& from, const std::string& to, const std::string& page);
std::vector<std::string> RemoveSection(const std::vector<std::string>& lines, const std::string& name);
std::vector<std::string> RemoveLab(const std::vector<std::string>& lines, const std::string& section,
                                   const std::string& lab);
}  // namespace LabListEdit

class LabListEditor {
 public:
  enum class Mode { AddSection, AddLab, Edit, Remove };
  LabListEditor(store::Session& s, Mode mode);

  // What the window shows and which controls work.
  std::vector<LabSection> tree;
  std::string Text1, Text2, Text3;  // section name, lab name, lab path
  bool Text1Enabled = false, Text2Enabled = false, Text3Enabled = false, BrowseEnabled = false;
  bool AddSectionEnabled = false, AddLabEnabled = false, EditEnabled = false, RemoveEnabled = false;
  enum class Focus { None, SectionName, LabName };
  Focus focus = Focus::None;  // where a message sends the focus

  // Window state.
  std::string SelectedName, SelectedSection;
  std::optional<std::string> SelectedParent;  // the clicked node's section, for a lab node
  bool SectionSelected = false, LabSelected = false;

  void loadintotree();
  // A node clicked: its text and, for a lab, its section's text.
  void SelectNode(const std::string& text, const std::optional<std::string>& parent);
  // Browse: the chosen page, empty when the dialog was cancelled. A page
  // from outside the data and user folders is copied into AddedLabsFolder().
  void Browse(const std::string& chosen);
  static std::filesystem::path AddedLabsFolder();
  void AddSection();  // Add Section
  void AddLab();      // Add Lab
  void Edit();        // Edit
  // Remove; true when the node is to go from the tree.
  bool Remove();
  void Close();

  static constexpr const char* kTitle = "Kestrine";

 private:
  std::vector<std::string> Lines() const;
  void Tell(const std::string& text);
  bool Rewrite(const std::vector<std::string>& before, const std::vector<std::string>& after, bool keepScratch);
  // The list after an edit shows `expected`, the tree before it with that
  // one change; otherwise the edit is refused and the user told why.
  bool Faithful(const std::vector<std::string>& after, const std::vector<LabSection>& expected);

  store::Session& s_;
};

}  // namespace configfiles
