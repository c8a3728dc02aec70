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

// Changes to the lines of a lab list, as the editor makes them. Hand-made
// lists may hold two sections of one name: `occurrence` says which of them
// (0 for the first, in the order of the file and of the trees) a change is
// made to; the others stay as they are.
namespace LabListEdit {
// Index of the name line of the occurrence-th section named `section`: a
// "sectionname" line right after a "[section]" line, as the trees read it;
// npos when none.
std::size_t FindSection(const std::vector<std::string>& lines, const std::string& section, std::size_t occurrence = 0);
// Lines after the section's name line up to the next "[section]" line: all
// the lines the trees read as the section's.
std::size_t BlockEnd(const std::vector<std::string>& lines, std::size_t nameLine);
bool SectionHasLab(const std::vector<std::string>& lines, const std::string& section, const std::string& lab,
                   std::size_t occurrence = 0);
std::vector<std::string> AddSection(const std::vector<std::string>& lines, const std::string& name);
std::vector<std::string> AddLab(const std::vector<std::string>& lines, const std::string& section,
                                const std::string& lab, const std::string& page, std::size_t occurrence = 0);
std::vector<std::string> RenameSection(const std::vector<std::string>& lines, const std::string& from,
                                       const std::string& to, std::size_t occurrence = 0);
std::vector<std::string> EditLab(const std::vector<std::string>& lines, const std::string& section,
                                 const std::string& from, const std::string& to, const std::string& page,
                                 std::size_t occurrence = 0);
std::vector<std::string> RemoveSection(const std::vector<std::string>& lines, const std::string& name,
                                       std::size_t occurrence = 0);
std::vector<std::string> RemoveLab(const std::vector<std::string>& lines, const std::string& section,
                                   const std::string& lab, std::size_t occurrence = 0);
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
  // Which of the sections named alike the clicked node is or stands in.
  std::size_t SelectedOccurrence = 0;
  bool SectionSelected = false, LabSelected = false;

  void loadintotree();
  // A node chosen, by a click or by the keys: its text and, for a lab, its
  // section's text; `section` is the place in the tree (from 0) of the
  // section chosen or of the lab's section, -1 when not known (the first
  // section of that name is meant).
  void SelectNode(const std::string& text, const std::optional<std::string>& parent, int section = -1);
  // Where the chosen node stands in `tree`: its section (from 0) and, for a
  // lab, its place among the section's labs. nullopt when nothing is chosen
  // or the tree no longer shows it.
  struct TreePlace {
    std::size_t section = 0;
    std::optional<std::size_t> lab;
    bool operator==(const TreePlace&) const = default;
  };
  std::optional<TreePlace> SelectedPlace() const;
  // Browse: the chosen page, empty when the dialog was cancelled. A page
  // from outside the data and user folders is copied into AddedLabsFolder().
  void Browse(const std::string& chosen);
  static std::filesystem::path AddedLabsFolder();
  // The operations. Each leaves `tree` as the list holds it afterwards,
  // whether it changed the list or not.
  void AddSection();  // Add Section
  void AddLab();      // Add Lab
  void Edit();        // Edit
  // Remove; true when the node was taken out of the list.
  bool Remove();
  void Close();

  static constexpr const char* kTitle = "Kestrine";

 private:
  std::vector<std::string> Lines() const;
  // The list's lines for a change; false, after telling the user, when the
  // list cannot be read: rewritten, it would lose what it holds.
  bool LinesToChange(std::vector<std::string>& lines);
  void Tell(const std::string& text);
  bool Rewrite(const std::vector<std::string>& before, const std::vector<std::string>& after, bool keepScratch);
  // The list after an edit shows `expected`, the tree before it with that
  // one change; otherwise the edit is refused and the user told why.
  bool Faithful(const std::vector<std::string>& after, const std::vector<LabSection>& expected);

  store::Session& s_;
};

}  // namespace configfiles
