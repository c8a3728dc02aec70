// The lab list file, its editor, the lab browser's closing and the
// administrator login.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "ConfigFixture.h"
#include "common/FileKind.h"
#include "common/Paths.h"
#include "common/Settings.h"
#include "common/TextFile.h"
#include "configfiles/AdminLogin.h"
#include "configfiles/LabBrowser.h"
#include "configfiles/LabList.h"
#include "configfiles/LabListEditor.h"
#include "support/Deadline.h"
#include "support/ScratchDir.h"

namespace configtest {
namespace {

using namespace configfiles;
using Strings = std::vector<std::string>;

// Flattens a tree into one string per node so whole trees compare in one EXPECT_EQ: each section's
// name, then each of its labs indented by two spaces. A section Routing with labs A and B gives
// {"Routing", "  A", "  B"}.
Strings Names(const std::vector<LabSection>& tree) {
  Strings out;
  for (auto& sec : tree) {
    out.push_back(sec.name);
    for (auto& lab : sec.labs) out.push_back("  " + lab);
  }
  return out;
}

// Each case pairs the lines of a list file with the flattened tree ReadLabTree must give. In the
// first, NumberOfLabs=2 lets only A and B of the three labname lines through, and blanks around
// "=" and the value are dropped, so " sectionname =  Routing " yields "Routing".
TEST(LabTree, SectionsShowTheirFirstNumberOfLabsLabs) {
  struct Case {
    const char* what;
    Strings file;
    Strings tree;
  };
  // Edge cases of the reader: a section with no count line shows none of its labs, "SectionName"
  // is not the key "sectionname" so that section shows nothing, a header followed straight by
  // another header adds no node, and lines before the first header are passed over.
  const Case cases[] = {
      {"count limits the labs, blanks around = do not matter",
       {"[section]", " sectionname =  Routing ", "NumberOfLabs=2", "labname = A", "labpath = \\a", "labname=B",
        "labname = C", ""},
       {"Routing", "  A", "  B"}},
      {"no count line: no labs", {"[section]", "sectionname = S", "labname = A", "labpath = p", ""}, {"S"}},
      {"a lab on the last line", {"[section]", "sectionname = S", "NumberOfLabs = 2", "labname = A"}, {"S", "  A"}},
      {"keys compare with case", {"[section]", "SectionName = S", "NumberOfLabs = 1", "labname = A", ""}, {}},
      {"a section without its count is followed by the next",
       {"[section]", "sectionname = S", "[section]", "sectionname = T", "NumberOfLabs = 1", "labname = A", ""},
       {"S", "T", "  A"}},
      {"a header with no name line",
       {"[section]", "[section]", "sectionname = T", "NumberOfLabs = 1", "labname = A"},
       {"T", "  A"}},
      {"a section name on the last line", {"[section]", "sectionname = S"}, {"S"}},
      {"empty lines between sections",
       {"[section]", "sectionname = S", "", "", "[section]", "sectionname = T", "NumberOfLabs = 1", "labname = A",
        "labpath = x", ""},
       {"S", "T", "  A"}},
      {"lines before the first section", {"", "junk", "[section]", "sectionname = S", ""}, {"S"}},
      {"empty file", {}, {}},
  };
  // Every case runs, and the failure message names the case by its `what`.
  for (const auto& c : cases) EXPECT_EQ(Names(ReadLabTree(c.file)), c.tree) << c.what;
}

// Lookups go by the exact lab name, which compares with case, so "a" never finds "A". A name whose
// entry has no page line straight after it (B, followed by "other = x") gives nothing, and so does
// a name on the last line (C).
TEST(LabTree, PagesAndLabFilesAreFoundByTheFirstEntryOfTheName) {
  Strings list = {
      "[section]",   "sectionname = S",           "NumberOfLabs = 3", "labname = A", "labpath = \\labs\\a=b.html",
      "labname = A", "labpath = \\labs\\a2.html", "labname = B",      "other = x",   "labname = C"};
  // With the first A's page line passed over, the lookup moves on to the second entry named A.
  EXPECT_EQ(FindLabPage(list, "A"), "\\labs\\a2.html");  // the first page holds two "="
  EXPECT_EQ(FindLabPage(list, "B"), std::nullopt);
  EXPECT_EQ(FindLabPage(list, "C"), std::nullopt);
  EXPECT_EQ(FindLabPage(list, "a"), std::nullopt);

  // Blanks around key and value are trimmed, and the first entry of a name wins over a later one
  // of the same name. E's file value is empty and Z stands on the last line, so neither is found.
  Strings load = {"labname = A ", " labfile =  \\labs\\a.exp ", "labname = A", "labfile = \\labs\\second.exp",
                  "labname = B",  "labname = \\labs\\b.exp",    "labname = E", "labfile = ",
                  "labname = Z"};
  EXPECT_EQ(FindLabFile(load, "A"), "\\labs\\a.exp");
  EXPECT_EQ(FindLabFile(load, "B"), "\\labs\\b.exp");  // the next line's key is not looked at
  EXPECT_EQ(FindLabFile(load, "a"), std::nullopt);
  EXPECT_EQ(FindLabFile(load, "E"), std::nullopt);
  EXPECT_EQ(FindLabFile(load, "Z"), std::nullopt);
}

// Both backslash and slash forms of a listed path resolve. A path that climbs out with "..", one
// naming a file that does not exist, and the empty path are all refused. ListedPathFor writes a
// file under the data folder in the list's backslash form, relative to that folder, and returns a
// path outside it unchanged.
TEST_F(ConfigTest, ListedPathsStayInsideTheirFolders) {
  EXPECT_TRUE(ResolveListedPath("\\labs\\cover.html"));
  EXPECT_TRUE(ResolveListedPath("/labs/cover.html"));
  EXPECT_FALSE(ResolveListedPath("\\..\\..\\etc\\passwd"));
  EXPECT_FALSE(ResolveListedPath("\\labs\\missing.html"));
  EXPECT_FALSE(ResolveListedPath(""));
  EXPECT_EQ(ListedPathFor(common::DataDir() / "labs" / "rip-basic.html"), "\\labs\\rip-basic.html");
  EXPECT_EQ(ListedPathFor("/elsewhere/page.html"), "/elsewhere/page.html");
}

// Walks the shipped tree the way a user clicks it. A section node, selected with false, opens the
// cover page and hides Load Lab. A lab node, selected with true, opens a page, shows Load Lab and
// yields a lab file whose load leaves the session's live tables in force.
TEST_F(ConfigTest, EveryShippedLabHasAPageAndLoads) {
  LabBrowser browser(s);
  EXPECT_TRUE(std::filesystem::exists(browser.ReadTree()));
  int labs = 0;
  for (auto& sec : browser.tree) {
    EXPECT_EQ(browser.SelectNode(sec.name, false), CoverPage());
    EXPECT_FALSE(browser.LoadLabVisible);
    for (auto& lab : sec.labs) {
      ++labs;
      EXPECT_TRUE(browser.SelectNode(lab, true)) << lab;
      EXPECT_TRUE(browser.LoadLabVisible);
      auto file = browser.LabFile();
      ASSERT_TRUE(file) << lab;
      browser.LoadLab(*file);
      EXPECT_TRUE(s.LiveTablesInForce());
    }
  }
  // The shipped list must hold at least three labs, so the walk cannot pass on an empty tree.
  EXPECT_GE(labs, 3);
  browser.SelectedLab = "rip on three routers";  // the name compares with case
  EXPECT_FALSE(browser.LabFile());
}

// Close decides which window gets enabled again from where the browser was opened. Coming from the
// main menu gives MainWindow unless a lab was loaded from the menu. Coming from the console gives
// Nothing. Coming from the admin screen gives AdminMain and clears FromAdmin. A hand-over to the
// editor gives Nothing, keeps FromAdmin and clears ToEditor. Whatever the row, FromMainMenu ends
// cleared.
TEST_F(ConfigTest, BrowserClosingEnablesTheWindowThatOpenedIt) {
  using E = LabBrowser::Enable;
  struct Case {
    bool mainMenu, console, admin, toEditor, labLoaded;
    E enable;
    bool adminAfter, toEditorAfter;
  };
  const Case cases[] = {
      {true, false, false, false, false, E::MainWindow, false, false},
      {true, false, false, false, true, E::Nothing, false, false},  // the console is open
      {false, true, false, false, false, E::Nothing, false, false},
      {false, false, true, false, false, E::AdminMain, false, false},
      {false, false, true, true, false, E::Nothing, true, false},  // handed over to the editor
      {false, false, false, false, false, E::MainWindow, false, false},
  };
  // The flags go on the session before the browser is built, while LabLoadedFromMenu is set on the
  // browser itself. `&c - cases` prints the row's index on a failure.
  for (const auto& c : cases) {
    s.labBrowser.FromMainMenu = c.mainMenu;
    s.LabsFromConsole = c.console;
    s.labBrowser.FromAdmin = c.admin;
    s.labBrowser.ToEditor = c.toEditor;
    LabBrowser browser(s);
    browser.LabLoadedFromMenu = c.labLoaded;
    EXPECT_EQ(browser.Close(), c.enable) << &c - cases;
    EXPECT_EQ(s.labBrowser.FromAdmin, c.adminAfter) << &c - cases;
    EXPECT_EQ(s.labBrowser.ToEditor, c.toEditorAfter) << &c - cases;
    EXPECT_FALSE(s.labBrowser.FromMainMenu);
  }
}

class EditorTest : public ConfigTest {
 protected:
  // A user's own list, empty, that has taken in the shipped list as it is.
  EditorTest() {
    // The user's list starts empty, and the record of the shipped list already taken in is set to
    // the shipped list as it stands. Nothing new is then waiting to be taken in, so each test sees
    // only the lines it writes.
    common::WriteTextLines(UserLabListFile(), {});
    common::WriteTextLines(ShippedListSeenFile(), ReadListLines(ShippedLabListFile()));
  }
  // The scratch copy holds the list as it stood before the latest write, as the checks on it after
  // edits show.
  Strings List() { return Lines(UserLabListFile()); }
  Strings Scratch() { return Lines(LabListScratchFile()); }
};

TEST_F(EditorTest, SectionsAndLabsAreAddedEditedAndRemovedThroughTheScratchCopy) {
  // AddSection writes a header and a name line. A later section follows an empty line, and a name
  // already in the list is refused with a message while the list stays as it was.
  LabListEditor add(s, LabListEditor::Mode::AddSection);
  add.Text1 = "Routing";
  add.AddSection();
  EXPECT_EQ(List(), (Strings{"[section]", "sectionname = Routing"}));
  add.Text1 = "WAN";
  add.AddSection();
  // Text1 still holds "WAN", so this second add is the refused duplicate.
  add.AddSection();
  EXPECT_EQ(ui.told, Strings{"this section name already exists,Please choose another section name"});
  EXPECT_EQ(List(), (Strings{"[section]", "sectionname = Routing", "", "[section]", "sectionname = WAN"}));

  // A lab goes into the section node selected: SelectNode with no parent chooses a section, and
  // with a parent it chooses a lab.
  LabListEditor labs(s, LabListEditor::Mode::AddLab);
  labs.SelectNode("Routing", std::nullopt);
  labs.Text2 = "RIP";
  labs.Text3 = "\\labs\\rip.html";
  // The first lab also brings in the count line after the section name, and the second raises it
  // to 2. Text3 is not cleared between adds, so OSPF takes RIP's page.
  labs.AddLab();
  auto afterFirst = List();
  labs.Text2 = "OSPF";
  labs.AddLab();
  // The scratch copy now equals the list as the first AddLab left it, one write behind.
  EXPECT_EQ(Scratch(), afterFirst);
  EXPECT_EQ(List(), (Strings{"[section]", "sectionname = Routing", "NumberOfLabs = 2", "labname = RIP",
                             "labpath = \\labs\\rip.html", "labname = OSPF", "labpath = \\labs\\rip.html", "",
                             "[section]", "sectionname = WAN"}));
  EXPECT_EQ(Names(labs.tree), (Strings{"Routing", "  RIP", "  OSPF", "WAN"}));
  // This repeats OSPF in the same section. Once a lab node is selected in place of a section,
  // AddLab is refused with the message checked below.
  labs.AddLab();
  labs.SelectNode("RIP", std::string("Routing"));
  labs.AddLab();
  EXPECT_EQ(ui.told.back(), "Please selct the section");

  // Edit mode sets the session's EditorInEditMode flag, and Close clears it again.
  LabListEditor edit(s, LabListEditor::Mode::Edit);
  EXPECT_TRUE(s.labBrowser.EditorInEditMode);
  // Selecting a lab fills Text3 with that lab's page from the list.
  edit.SelectNode("OSPF", std::string("Routing"));
  EXPECT_TRUE(edit.LabSelected);
  EXPECT_EQ(edit.Text3, "\\labs\\rip.html");
  // A rename to a lab name the section already holds is refused. The accepted rename below
  // rewrites the lab's two lines in place: index 5 is its labname line, after header, name, count
  // and RIP's two lines.
  edit.Text2 = "RIP";
  edit.Edit();
  EXPECT_EQ(ui.told.back(), "this lab name already exis,please choose another lab name");
  edit.Text2 = "OSPF area 0";
  edit.Text3 = "\\labs\\ospf.html";
  edit.Edit();
  EXPECT_EQ(List()[5], "labname = OSPF area 0");
  EXPECT_EQ(List()[6], "labpath = \\labs\\ospf.html");
  // A section node is renamed through Text1, and a name another section already has is refused.
  edit.SelectNode("WAN", std::nullopt);
  EXPECT_TRUE(edit.SectionSelected);
  edit.Text1 = "Routing";
  edit.Edit();
  EXPECT_EQ(ui.told.back(), "this Section name already exis,please choose another lab name");
  edit.Text1 = "Wide area";
  edit.Edit();
  EXPECT_EQ(List().back(), "sectionname = Wide area");
  edit.Close();
  EXPECT_FALSE(s.labBrowser.EditorInEditMode);

  // Remove with nothing selected returns false with a message. With a lab selected it asks first
  // and takes its answer from ui.answers, so No leaves the list and returns false.
  LabListEditor rem(s, LabListEditor::Mode::Remove);
  EXPECT_FALSE(rem.Remove());
  EXPECT_EQ(ui.told.back(), "please select either section or lab");
  rem.SelectNode("RIP", std::string("Routing"));
  ui.answers = {common::Ui::Answer::No};
  EXPECT_FALSE(rem.Remove());
  ui.answers = {common::Ui::Answer::Yes};
  EXPECT_TRUE(rem.Remove());
  EXPECT_EQ(ui.told.back(), "Are you sure you want to remove RIP");
  rem.SelectNode("OSPF area 0", std::string("Routing"));
  ui.answers = {common::Ui::Answer::Yes};
  EXPECT_TRUE(rem.Remove());
  // The last lab goes with the count line; the section stays.
  EXPECT_EQ(List(), (Strings{"[section]", "sectionname = Routing", "", "[section]", "sectionname = Wide area"}));
  // Removing a section takes its header, name line and the empty line before the next section, so
  // the list begins at the remaining section's header. The scratch copy holds the list as it was
  // just before.
  rem.SelectNode("Routing", std::nullopt);
  ui.answers = {common::Ui::Answer::Yes};
  auto beforeRemoval = List();
  EXPECT_TRUE(rem.Remove());
  EXPECT_EQ(List(), (Strings{"[section]", "sectionname = Wide area"}));
  EXPECT_EQ(Scratch(), beforeRemoval);
}

// Names are trimmed, and one the list cannot hold or already holds is
// refused, when adding and when editing; the list stays as it was.
TEST_F(EditorTest, NamesAreTrimmedAndRefusedWhenTheListCannotHoldThem) {
  // The cases run one after another on the same file, each seeing what the accepted ones before it
  // wrote. "  WAN  " is stored trimmed as "WAN", so the later edit to "WAN " is refused as a
  // duplicate. The final section edit renames Routing to "Routes".
  common::WriteTextLines(UserLabListFile(), {"[section]", "sectionname = Routing", "NumberOfLabs = 1", "labname = RIP",
                                             "labpath = \\labs\\rip-basic.html", ""});
  // The same refusal covers "=", and control characters such as a tab, a line break and the byte
  // 0x7f.
  const std::string bad = "a name cannot hold \"=\" or a control character,please choose another name";
  struct Case {
    LabListEditor::Mode mode;
    std::string section, lab, page;
    std::string told;  // empty: accepted
  };
  const Case cases[] = {
      {LabListEditor::Mode::AddSection, "  WAN  ", "", "", ""},
      {LabListEditor::Mode::AddSection, "   ", "", "", "please enter the section name"},
      {LabListEditor::Mode::AddSection, " Routing ", "", "",
       "this section name already exists,Please choose another section name"},
      {LabListEditor::Mode::AddSection, "a=b", "", "", bad},
      {LabListEditor::Mode::AddSection, "tab\there", "", "", bad},
      {LabListEditor::Mode::AddLab, "", " OSPF ", "\\labs\\ospf-area0.html", ""},
      {LabListEditor::Mode::AddLab, "", "RIP  ", "\\labs\\rip-basic.html",
       "this lab name already exis,please choose another lab name"},
      {LabListEditor::Mode::AddLab, "", "x=y", "\\labs\\rip-basic.html", bad},
      {LabListEditor::Mode::AddLab, "", "line\nbreak", "\\labs\\rip-basic.html", bad},
      {LabListEditor::Mode::AddLab, "", " ", "\\labs\\rip-basic.html", "please fill the details properly"},
      {LabListEditor::Mode::Edit, "", "  ", "\\labs\\rip-basic.html", "please fill the details properly"},
      {LabListEditor::Mode::Edit, "", "a=b", "\\labs\\rip-basic.html", bad},
      {LabListEditor::Mode::Edit, "", " OSPF", "\\labs\\rip-basic.html",
       "this lab name already exis,please choose another lab name"},
      {LabListEditor::Mode::Edit, " ", "", "", "please enter the section name"},
      {LabListEditor::Mode::Edit, "\x7f", "", "", bad},
      {LabListEditor::Mode::Edit, "WAN ", "", "", "this Section name already exis,please choose another lab name"},
      {LabListEditor::Mode::Edit, " Routes ", "", "", ""},
  };
  // Section edits select the first section of the tree, and lab edits select RIP under it. The
  // mode picks which of the editor's actions runs.
  for (const auto& c : cases) {
    LabListEditor editor(s, c.mode);
    const auto before = List();
    ui.told.clear();
    if (c.mode == LabListEditor::Mode::AddSection) {
      editor.Text1 = c.section;
      editor.AddSection();
    } else if (c.mode == LabListEditor::Mode::AddLab) {
      editor.SelectNode("Routing", std::nullopt);
      editor.Text2 = c.lab;
      editor.Text3 = c.page;
      editor.AddLab();
    } else if (!c.section.empty()) {
      editor.SelectNode(editor.tree.front().name, std::nullopt);
      editor.Text1 = c.section;
      editor.Edit();
    } else {
      editor.SelectNode("RIP", editor.tree.front().name);
      editor.Text2 = c.lab;
      editor.Text3 = c.page;
      editor.Edit();
    }
    // An accepted case must tell nothing and change the list. A refused one must tell exactly its
    // one message and leave the list line for line as before.
    if (c.told.empty()) {
      EXPECT_TRUE(ui.told.empty()) << c.section << c.lab << ": " << (ui.told.empty() ? "" : ui.told.back());
      EXPECT_NE(List(), before) << c.section << c.lab;
    } else {
      EXPECT_EQ(ui.told, Strings{c.told}) << c.section << c.lab;
      EXPECT_EQ(List(), before) << c.section << c.lab;
    }
  }
  EXPECT_EQ(Names(ReadLabTree(List())), (Strings{"Routes", "  RIP", "  OSPF", "WAN"}));

  // A list that cannot be written is left as it was, and the message says why.
  std::filesystem::remove(LabListScratchFile());
  std::filesystem::create_directories(LabListScratchFile());  // in the way of the scratch copy
  LabListEditor editor(s, LabListEditor::Mode::AddLab);
  editor.SelectNode("Routes", std::nullopt);
  editor.Text2 = "EIGRP";
  editor.Text3 = "\\labs\\rip-basic.html";
  const auto before = List();
  ui.told.clear();
  editor.AddLab();
  ASSERT_EQ(ui.told.size(), 1u);
  EXPECT_NE(ui.told.back().find("Is a directory"), std::string::npos) << ui.told.back();
  EXPECT_EQ(List(), before);
}

// A page from elsewhere is copied, with the lab file beside it, into the
// user's folder; the lab added with it is shown and loaded by the browser.
TEST_F(EditorTest, ALabAddedFromAnotherFolderCanBeOpenedAndLoaded) {
  // A folder outside the data folder holds a page and, beside it, a lab file of the same stem.
  const testsupport::ScratchDir elsewhere("kestrine-downloads");
  common::WriteTextLines(elsewhere / "my-rip.html", {"<html><body>my RIP lab</body></html>"});
  std::filesystem::copy_file(ShippedLab("rip-basic.exp"), elsewhere / "my-rip.exp");
  common::WriteTextLines(UserLabListFile(), {"[section]", "sectionname = Mine"});

  LabListEditor editor(s, LabListEditor::Mode::AddLab);
  // Browsing to a page under the data folder only sets its listed path and tells nothing. A page
  // from elsewhere is copied into the added-labs folder, listed by a path under it, and the user
  // is told of the copy.
  editor.Browse((common::DataDir() / "labs" / "ospf-area0.html").string());
  EXPECT_EQ(editor.Text3, "\\labs\\ospf-area0.html");  // the shipped page stays where it is
  EXPECT_TRUE(ui.told.empty());
  editor.Browse((elsewhere / "my-rip.html").string());
  EXPECT_EQ(editor.Text3, "\\added-labs\\my-rip.html");
  ASSERT_EQ(ui.told.size(), 1u);
  EXPECT_NE(ui.told.back().find("copied"), std::string::npos);
  editor.SelectNode("Mine", std::nullopt);
  editor.Text2 = "My RIP";
  editor.AddLab();

  // A fresh browser reads the user's list. The added lab's page opens from the added-labs folder,
  // and its lab file loads with R1 as the current host.
  LabBrowser browser(s);
  browser.ReadTree();
  EXPECT_EQ(Names(browser.tree), (Strings{"Mine", "  My RIP"}));
  auto page = browser.SelectNode("My RIP", true);
  ASSERT_TRUE(page);
  EXPECT_EQ(*page, LabListEditor::AddedLabsFolder() / "my-rip.html");
  auto file = browser.LabFile();
  ASSERT_TRUE(file);
  browser.LoadLab(*file);
  EXPECT_EQ(s.pos.CurHostName, "R1");
  EXPECT_TRUE(s.LiveTablesInForce());

  // A page without a lab file beside it can be listed, and the editor says so.
  common::WriteTextLines(elsewhere / "notes.html", {"notes"});
  // A page with no lab file of the same stem beside it is still taken, with a message that it
  // cannot be loaded.
  editor.Browse((elsewhere / "notes.html").string());
  EXPECT_NE(ui.told.back().find("not loaded"), std::string::npos) << ui.told.back();
}

// A newer shipped list brings its new sections and labs into the user's own
// list; a shipped lab the user removed stays away.
TEST_F(EditorTest, TheUsersListTakesInWhatANewerShippedListAdds) {
  // Builds the shipped list as it stood before: the first shipped section with its first two labs,
  // pages left arbitrary. The seen file records that older list, and the user's list is the older
  // one minus its second lab plus a section "Mine".
  auto shipped = ReadListLines(ShippedLabListFile());
  auto tree = ReadLabTree(shipped);
  ASSERT_GE(tree.size(), 2u);
  ASSERT_GE(tree.front().labs.size(), 2u);
  // The list as shipped before: the first section with its first two labs, no other section.
  auto older = LabListEdit::AddSection({}, tree.front().name);
  for (std::size_t i = 0; i < 2; ++i)
    older = LabListEdit::AddLab(older, tree.front().name, tree.front().labs[i], "\\labs\\x.html");
  common::WriteTextLines(ShippedListSeenFile(), older);
  // The user removed the second lab and added a section of their own.
  auto mine = LabListEdit::RemoveLab(older, tree.front().name, tree.front().labs[1]);
  mine = LabListEdit::AddSection(mine, "Mine");
  common::WriteTextLines(UserLabListFile(), mine);

  // Taking in compares the current shipped list with the seen one. The second shipped section and
  // its labs arrive, the lab the user removed stays away since it was already seen, and the user's
  // own section stays. The seen file then becomes the current shipped list.
  ASSERT_TRUE(TakeInShippedLabs());
  auto names = Names(ReadLabTree(List()));
  EXPECT_NE(std::find(names.begin(), names.end(), tree[1].name), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "  " + tree[1].labs.front()), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "  " + tree.front().labs[1]), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Mine"), names.end());
  EXPECT_EQ(Lines(ShippedListSeenFile()), shipped);
  // Once taken in, nothing changes again.
  auto after = List();
  // The seen file now matches, so a second run finds nothing new.
  ASSERT_TRUE(TakeInShippedLabs());
  EXPECT_EQ(List(), after);
}

// The first change a user makes starts the user's own list from the shipped
// one: a shipped lab removed then does not come back.
TEST_F(ConfigTest, AShippedLabRemovedInTheFirstChangeStaysAway) {
  // On the plain fixture the user has no list of their own yet. The first Remove starts it from
  // the shipped list, and the browser afterwards must not show the removed lab.
  auto tree = ReadLabTree(ReadListLines(ShippedLabListFile()));
  ASSERT_FALSE(tree.empty() || tree.front().labs.empty());
  LabListEditor editor(s, LabListEditor::Mode::Remove);
  editor.SelectNode(tree.front().labs.front(), tree.front().name);
  ui.answers = {common::Ui::Answer::Yes};
  ASSERT_TRUE(editor.Remove());
  LabBrowser browser(s);
  browser.ReadTree();
  ASSERT_FALSE(browser.tree.empty());
  EXPECT_EQ(std::count(browser.tree.front().labs.begin(), browser.tree.front().labs.end(), tree.front().labs.front()),
            0);
}

// A hand-edited list with a "sectionname" line inside a section, which the
// trees pass over: an edit elsewhere changes only what it edits, and the
// stray line stays where it stands.
TEST_F(EditorTest, AStraySectionNameLineStaysAsItIsThroughEveryEdit) {
  // "sectionname = Stray" sits inside Routing, where the tree passes over it, so Routing still
  // shows three labs. The blocks run from indices 0–10 for Routing, 11–16 for WAN and 17–22 for
  // Switching, each ending in an empty line.
  const Strings list = {"[section]",
                        "sectionname = Routing",
                        "NumberOfLabs = 3",
                        "labname = RIP",
                        "labpath = \\labs\\rip-basic.html",
                        "sectionname = Stray",
                        "labname = OSPF",
                        "labpath = \\labs\\ospf-area0.html",
                        "labname = EIGRP",
                        "labpath = \\labs\\eigrp-basic.html",
                        "",
                        "[section]",
                        "sectionname = WAN",
                        "NumberOfLabs = 1",
                        "labname = Frame",
                        "labpath = \\labs\\frame-relay.html",
                        "",
                        "[section]",
                        "sectionname = Switching",
                        "NumberOfLabs = 1",
                        "labname = VLANs",
                        "labpath = \\labs\\switch-basic.html",
                        ""};
  const Strings routing = {"Routing", "  RIP", "  OSPF", "  EIGRP"};
  // Returns the list with lines [from, to) taken out. without(11, 17) drops WAN's six lines, and
  // without(13, 16) drops Frame's count, name and page lines, leaving its header, name and empty
  // line.
  auto without = [&](std::size_t from, std::size_t to) {
    Strings out = list;
    out.erase(out.begin() + static_cast<long>(from), out.begin() + static_cast<long>(to));
    return out;
  };
  struct Case {
    const char* what;
    void (*edit)(LabListEditor&);
    LabListEditor::Mode mode;
    Strings tree;
    Strings lines;  // empty: not checked line by line
  };
  const Case cases[] = {
      {"remove the section after it",
       [](LabListEditor& e) {
         e.SelectNode("WAN", std::nullopt);
         e.Remove();
       },
       LabListEditor::Mode::Remove,
       {"Routing", "  RIP", "  OSPF", "  EIGRP", "Switching", "  VLANs"},
       without(11, 17)},
      {"remove the last section",
       [](LabListEditor& e) {
         e.SelectNode("Switching", std::nullopt);
         e.Remove();
       },
       LabListEditor::Mode::Remove,
       {"Routing", "  RIP", "  OSPF", "  EIGRP", "WAN", "  Frame"},
       without(17, 23)},
      {"remove a lab of another section",
       [](LabListEditor& e) {
         e.SelectNode("Frame", std::string("WAN"));
         e.Remove();
       },
       LabListEditor::Mode::Remove,
       {"Routing", "  RIP", "  OSPF", "  EIGRP", "WAN", "Switching", "  VLANs"},
       without(13, 16)},
      {"add a lab to the section that holds it",
       [](LabListEditor& e) {
         e.SelectNode("Routing", std::nullopt);
         e.Text2 = "NAT";
         e.Text3 = "\\labs\\nat.html";
         e.AddLab();
       },
       LabListEditor::Mode::AddLab,
       {"Routing", "  RIP", "  OSPF", "  EIGRP", "  NAT", "WAN", "  Frame", "Switching", "  VLANs"},
       {}},
      {"rename the section that holds it",
       [](LabListEditor& e) {
         e.SelectNode("Routing", std::nullopt);
         e.Text1 = "Routing protocols";
         e.Edit();
       },
       LabListEditor::Mode::Edit,
       {"Routing protocols", "  RIP", "  OSPF", "  EIGRP", "WAN", "  Frame", "Switching", "  VLANs"},
       {}},
  };
  // Each case starts from the same file with a Yes ready for the question. It checks the tree
  // before and after and the exact lines where given, and requires that the stray line survives
  // and that no layout refusal was told.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    common::WriteTextLines(UserLabListFile(), list);
    ui.told.clear();
    ui.answers = {common::Ui::Answer::Yes};
    LabListEditor editor(s, c.mode);
    ASSERT_EQ(Names(editor.tree),
              (Strings{"Routing", "  RIP", "  OSPF", "  EIGRP", "WAN", "  Frame", "Switching", "  VLANs"}));
    c.edit(editor);
    EXPECT_EQ(Names(ReadLabTree(List())), c.tree);
    if (!c.lines.empty()) {
      EXPECT_EQ(List(), c.lines);
    }
    const Strings after = List();
    EXPECT_NE(std::find(after.begin(), after.end(), "sectionname = Stray"), after.end());
    for (auto& told : ui.told) EXPECT_EQ(told.find("laid out"), std::string::npos) << told;
  }
}

// A list whose layout an edit cannot keep (a lab the count hides, which the
// raised count would show in place of the new one) is refused with the
// reason, and stays as it was.
TEST_F(EditorTest, AnEditThatWouldChangeOtherLabsIsRefused) {
  // The count 1 hides Hidden. Adding NAT would raise it to 2 and show Hidden in NAT's place, so
  // the edit is refused with a message naming the user list file, and both the file and the
  // editor's tree stay as they were.
  const Strings list = {"[section]",   "sectionname = Routing", "NumberOfLabs = 1", "labname = RIP",
                        "labpath = a", "labname = Hidden",      "labpath = b",      ""};
  common::WriteTextLines(UserLabListFile(), list);
  LabListEditor editor(s, LabListEditor::Mode::AddLab);
  editor.SelectNode("Routing", std::nullopt);
  editor.Text2 = "NAT";
  editor.Text3 = "\\labs\\nat.html";
  editor.AddLab();
  ASSERT_EQ(ui.told.size(), 1u);
  EXPECT_NE(ui.told.back().find(UserLabListFile().string() + " is laid out in a way"), std::string::npos)
      << ui.told.back();
  EXPECT_EQ(List(), list);
  EXPECT_EQ(Names(editor.tree), (Strings{"Routing", "  RIP"}));
}

// Lists of the fuzz corpus, as the user's list: removing any section or lab
// shown, or adding a lab to any section, changes the tree by that one step,
// or is refused and leaves the list as it was. A section removed takes its
// own lines only. Each edit writes its files through to the disk, so the
// named lists and every fourth of the others are taken.
TEST_F(EditorTest, EditsOfDamagedListsChangeOnlyWhatTheyEditOrAreRefused) {
  // Sorting fixes which files the every-fourth choice takes across runs, and the selection must
  // still exceed 100 files.
  std::vector<std::filesystem::path> all, files;
  for (auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KESTRINE_FUZZ_CORPUS_DIR) / "lab-list"))
    all.push_back(entry.path());
  std::sort(all.begin(), all.end());
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].has_extension() || i % 4 == 0) files.push_back(all[i]);
  ASSERT_GT(files.size(), 100u);
  int changed = 0, refused = 0;
  for (auto& file : files) {
    const Strings list = ReadListLines(file);
    const auto tree = ReadLabTree(list);
    // Each named section gets up to three edits: remove the section, add a lab, and remove its
    // first lab when that lab has a name. Each edit works on a fresh copy of the file.
    for (std::size_t k = 0; k < tree.size(); ++k) {
      const auto& section = tree[k];
      if (section.name.empty()) continue;  // a node without a name cannot be chosen
      struct Edit {
        LabListEditor::Mode mode;
        std::optional<std::string> lab;  // nothing: the section itself
      };
      std::vector<Edit> edits = {{LabListEditor::Mode::Remove, std::nullopt}, {LabListEditor::Mode::AddLab, {}}};
      if (!section.labs.empty() && !section.labs.front().empty())
        edits.push_back({LabListEditor::Mode::Remove, section.labs.front()});
      for (const auto& e : edits) {
        SCOPED_TRACE(file.filename().string() + ", section " + section.name);
        common::WriteTextLines(UserLabListFile(), list);
        ui.told.clear();
        ui.answers = {common::Ui::Answer::Yes};
        LabListEditor editor(s, e.mode);
        // The tree the edit should leave, built by applying the same one step to the tree read
        // before.
        auto expected = tree;
        if (e.mode == LabListEditor::Mode::AddLab) {
          // The third argument is the node's index in the tree, which picks the right section when
          // names repeat.
          editor.SelectNode(section.name, std::nullopt, static_cast<int>(k));
          editor.Text2 = "Added lab";
          editor.Text3 = "\\labs\\nat.html";
          // A section that already has "Added lab" would give a duplicate refusal, so that edit is
          // skipped rather than counted.
          if (std::find(section.labs.begin(), section.labs.end(), "Added lab") != section.labs.end()) continue;
          editor.AddLab();
          expected[k].labs.push_back("Added lab");
        } else if (e.lab) {
          editor.SelectNode(*e.lab, section.name, static_cast<int>(k));
          editor.Remove();
          expected[k].labs.erase(expected[k].labs.begin());
        } else {
          editor.SelectNode(section.name, std::nullopt, static_cast<int>(k));
          editor.Remove();
          expected.erase(expected.begin() + static_cast<long>(k));
        }
        const Strings after = List();
        // Anything told but the question of Remove refuses the edit.
        bool wasRefused = std::any_of(ui.told.begin(), ui.told.end(),
                                      [](auto& t) { return !t.starts_with("Are you sure you want to remove"); });
        if (wasRefused) {
          ++refused;
          EXPECT_EQ(after, ReadListLines(file).empty() ? Strings{} : ReadListLines(file));
          continue;
        }
        ++changed;
        EXPECT_EQ(Names(ReadLabTree(after)), Names(expected));
        if (e.mode == LabListEditor::Mode::Remove && !e.lab) {
          // What is left is the list with one run of its lines taken out.
          auto [a, b] = std::mismatch(list.begin(), list.end(), after.begin(), after.end());
          std::size_t kept = static_cast<std::size_t>(a - list.begin());
          EXPECT_TRUE(std::equal(after.begin() + static_cast<long>(kept), after.end(),
                                 list.end() - static_cast<long>(after.size() - kept), list.end()));
        }
      }
    }
  }
  // Refusals stay the exception (lists whose nameless sections lend their
  // labs to the section before, labs hidden by the count): most edits of
  // damaged lists still go through.
  EXPECT_GT(changed, 4 * refused) << changed << " changed, " << refused << " refused";
}

// A hand-made list may name two sections alike: each change touches the one
// section whose node was clicked, and the other stays as it is.
TEST_F(EditorTest, AChangeTouchesTheOneSectionChosenOfTwoNamedAlike) {
  // Two sections named S, each with lab A. Every case selects index 1, the second section or its
  // lab, so the first six lines must stay exactly as written and only the second block may change.
  const Strings list = {"[section]", "sectionname = S", "NumberOfLabs = 1", "labname = A", "labpath = \\a", "",
                        "[section]", "sectionname = S", "NumberOfLabs = 1", "labname = A", "labpath = \\a", ""};
  struct Case {
    const char* what;
    LabListEditor::Mode mode;
    std::optional<std::string> parent;  // a lab node's section
    std::function<void(LabListEditor&)> change;
    Strings second;  // the second section's lines after the change
  };
  const Case cases[] = {
      {"the section renamed",
       LabListEditor::Mode::Edit,
       std::nullopt,
       [](LabListEditor& e) {
         e.Text1 = "T";
         e.Edit();
       },
       {"[section]", "sectionname = T", "NumberOfLabs = 1", "labname = A", "labpath = \\a", ""}},
      {"its lab renamed",
       LabListEditor::Mode::Edit,
       "S",
       [](LabListEditor& e) {
         e.Text2 = "B";
         e.Text3 = "\\b";
         e.Edit();
       },
       {"[section]", "sectionname = S", "NumberOfLabs = 1", "labname = B", "labpath = \\b", ""}},
      {"a lab added",
       LabListEditor::Mode::AddLab,
       std::nullopt,
       [](LabListEditor& e) {
         e.Text2 = "B";
         e.Text3 = "\\b";
         e.AddLab();
       },
       {"[section]", "sectionname = S", "NumberOfLabs = 2", "labname = A", "labpath = \\a", "labname = B",
        "labpath = \\b", ""}},
      {"its lab removed",
       LabListEditor::Mode::Remove,
       "S",
       [](LabListEditor& e) { EXPECT_TRUE(e.Remove()); },
       {"[section]", "sectionname = S", ""}},
      {"the section removed",
       LabListEditor::Mode::Remove,
       std::nullopt,
       [](LabListEditor& e) { EXPECT_TRUE(e.Remove()); },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    common::WriteTextLines(UserLabListFile(), list);
    ui.told.clear();
    ui.answers = {common::Ui::Answer::Yes};
    LabListEditor editor(s, c.mode);
    editor.SelectNode(c.parent ? "A" : "S", c.parent, 1);
    c.change(editor);
    // The only thing allowed to be told is Remove's confirmation question.
    EXPECT_TRUE(std::all_of(ui.told.begin(), ui.told.end(), [](auto& t) { return t.starts_with("Are you sure"); }))
        << ui.told.back();
    Strings expected(list.begin(), list.begin() + 6);
    expected.insert(expected.end(), c.second.begin(), c.second.end());
    EXPECT_EQ(List(), expected);
    // Closing clears the edit-mode flag before the next case builds its editor.
    editor.Close();
  }
}

// Lab lists are edited by hand: whatever ends their lines, they read alike,
// and the editor's changes keep the rest. One that cannot be read (UTF-16,
// a pipe, a folder) is told of by the browser and the editor, is never
// waited on, and is never rewritten: a change would lose what it holds.
TEST_F(EditorTest, ListsReadWhateverEndsTheirLinesAndAnUnreadableOneIsNeverRewritten) {
  // Opening a named pipe for reading blocks until a writer opens it, so a read of the pipe case
  // below would hang. The deadline turns such a hang into a failure with this message.
  testsupport::Deadline deadline(60, "LabList: a list that is a pipe was waited on");
  const Strings list = {"[section]",   "sectionname = Mine",           "NumberOfLabs = 1",
                        "labname = A", "labpath = \\labs\\cover.html", ""};
  // The same list is written in binary with CRLF, LF and lone CR line ends. Each version must read
  // to the same tree with nothing told, and an added lab must raise the count on line index 2 to
  // 2.
  for (const std::string end : {"\r\n", "\n", "\r"}) {
    std::string bytes;
    for (auto& l : list) bytes += l + end;
    std::ofstream(UserLabListFile(), std::ios::binary | std::ios::trunc) << bytes;
    ui.told.clear();
    LabBrowser browser(s);
    browser.ReadTree();
    EXPECT_EQ(Names(browser.tree), (Strings{"Mine", "  A"}));
    EXPECT_TRUE(ui.told.empty()) << ui.told.front();
    LabListEditor editor(s, LabListEditor::Mode::AddLab);
    editor.SelectNode("Mine", std::nullopt, 0);
    editor.Text2 = "B";
    editor.Text3 = "\\labs\\cover.html";
    editor.AddLab();
    EXPECT_EQ(Names(editor.tree), (Strings{"Mine", "  A", "  B"}));
    EXPECT_EQ(List()[2], "NumberOfLabs = 2");
  }

  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* why;
  };
  // Each case puts a different unreadable thing in the user list's place, paired with the word the
  // messages must contain.
  const Case cases[] = {
      {"UTF-16",
       [](const std::filesystem::path& f) {
         std::ofstream(f, std::ios::binary | std::ios::trunc) << std::string("\xFF\xFE[\0s\0]\0\r\0\n\0", 12);
       },
       "UTF-16"},
      {"a pipe", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "named pipe"},
      {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }, "folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(UserLabListFile());
    c.make(UserLabListFile());
    // For a regular file the bytes are kept, to prove afterwards that nothing rewrote them.
    const auto kind = common::KindOf(UserLabListFile());
    std::string before;
    if (kind == common::FileKind::Regular) common::ReadFileBytes(UserLabListFile(), before);
    ui.told.clear();
    LabBrowser browser(s);
    // The browser shows no tree and says the list cannot be read, naming the kind of thing found.
    browser.ReadTree();
    EXPECT_TRUE(browser.tree.empty());
    ASSERT_FALSE(ui.told.empty());
    EXPECT_NE(ui.told.back().find("cannot be read"), std::string::npos) << ui.told.back();
    EXPECT_NE(ui.told.back().find(c.why), std::string::npos) << ui.told.back();
    ui.told.clear();
    // The editor tells of the unreadable list as soon as it is built. An add is then refused, and
    // the message says the list was left as it was.
    LabListEditor editor(s, LabListEditor::Mode::AddSection);
    EXPECT_FALSE(ui.told.empty());
    editor.Text1 = "New";
    editor.AddSection();
    EXPECT_NE(ui.told.back().find("so it was left as it was"), std::string::npos) << ui.told.back();
    EXPECT_NE(ui.told.back().find(c.why), std::string::npos) << ui.told.back();
    // With shipped labs to take in, the list would be rewritten.
    std::filesystem::remove(ShippedListSeenFile());
    std::string why;
    EXPECT_FALSE(TakeInShippedLabs(&why));
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    EXPECT_EQ(common::KindOf(UserLabListFile()), kind);
    if (kind == common::FileKind::Regular) {
      std::string after;
      common::ReadFileBytes(UserLabListFile(), after);
      EXPECT_EQ(after, before);
    }
  }
  // remove_all clears whatever the last case left, whether a pipe, a folder or a file.
  std::filesystem::remove_all(UserLabListFile());
}

// Section A runs straight into B's header with no empty line between. AddLab raises A's count,
// appends the lab after x and puts an empty line before B. RemoveSection takes A's lines up to B's
// header. RemoveLab takes the count and lab lines, leaving A's header and name just before B.
TEST(LabListEdit, ASectionRunningIntoTheNextKeepsOneHeaderBeforeIt) {
  Strings list = {"[section]",   "sectionname = A", "NumberOfLabs = 1", "labname = x",
                  "labpath = p", "[section]",       "sectionname = B",  ""};
  EXPECT_EQ(LabListEdit::AddLab(list, "A", "y", "q"),
            (Strings{"[section]", "sectionname = A", "NumberOfLabs = 2", "labname = x", "labpath = p", "labname = y",
                     "labpath = q", "", "[section]", "sectionname = B", ""}));
  EXPECT_EQ(LabListEdit::RemoveSection(list, "A"), (Strings{"[section]", "sectionname = B", ""}));
  EXPECT_EQ(LabListEdit::RemoveLab(list, "A", "x"),
            (Strings{"[section]", "sectionname = A", "[section]", "sectionname = B", ""}));
}

// With the default settings only the default name and password pair is accepted. Case, a leading
// or trailing blank, empty fields and another user name each refuse.
TEST_F(ConfigTest, AdministratorLoginTakesTheNameAndPasswordOfTheSettings) {
  struct Case {
    const char* user;
    const char* password;
    bool ok;
  };
  const Case defaults[] = {{"velox", "velox", true},   {"velox", "Velox", false}, {" velox", "velox", false},
                           {"velox", "velox ", false}, {"", "", false},           {"admin", "velox", false}};
  AdminLogin login;
  for (const auto& c : defaults) EXPECT_EQ(login.Accepts(c.user, c.password), c.ok) << c.user << "/" << c.password;

  // After the saved change, a freshly built login accepts the new password and refuses the default
  // one.
  common::Settings settings(AdminLogin::SettingsFile());
  settings.Set("admin", "password", "n3w");
  ASSERT_TRUE(settings.Save());
  AdminLogin changed;
  EXPECT_TRUE(changed.Accepts("velox", "n3w"));
  EXPECT_FALSE(changed.Accepts("velox", "velox"));
}

// The help page's example, written as it says (in the folder it names,
// behind the byte-order mark some editors add), is what the login reads.
TEST_F(ConfigTest, TheHelpPageTellsWhereTheLoginIsKept) {
  // The page must name the settings file and its folder.
  std::string page;
  ASSERT_TRUE(common::ReadTextFile(common::DataDir() / "help" / "marbeckhelp1" / "admin.html", page));
  ASSERT_NE(page.find("kestrine.ini"), std::string::npos);
  EXPECT_EQ(AdminLogin::SettingsFile().filename(), "kestrine.ini");
  EXPECT_NE(page.find("~/.local/share/kestrine"), std::string::npos);
  // The example is the text between "<pre>\n" and "</pre>", the 6 being the length of "<pre>\n".
  auto from = page.find("<pre>\n") + 6, to = page.find("</pre>");
  std::string example = page.substr(from, to - from);
  // Each line being replaced must be in the example, so a changed page fails here rather than
  // writing an unchanged file.
  for (auto [old, now] :
       {std::pair{"username=velox", "username=chief"}, std::pair{"password=velox", "password=s3cret"}}) {
    ASSERT_NE(example.find(old), std::string::npos) << example;
    example.replace(example.find(old), std::string(old).size(), now);
  }
  // The file is written in binary, so its bytes, the mark included, stand exactly as given.
  std::ofstream(AdminLogin::SettingsFile(), std::ios::binary) << "\xEF\xBB\xBF" << example;
  AdminLogin login;
  EXPECT_TRUE(login.Accepts("chief", "s3cret"));
  EXPECT_FALSE(login.Accepts("velox", "velox"));
  // As the page says, the password gives way to its hash.
  std::string kept;
  ASSERT_TRUE(common::ReadTextFile(AdminLogin::SettingsFile(), kept));
  EXPECT_EQ(kept.find("s3cret"), std::string::npos) << kept;
  EXPECT_NE(page.find("password_hash=pbkdf2-sha256$"), std::string::npos);
  EXPECT_NE(kept.find("password_hash=pbkdf2-sha256$"), std::string::npos) << kept;
}

// The mark sits before the first header. The seen file matches the shipped list so nothing is
// taken in, and the tree shows that the header was still recognised.
TEST_F(ConfigTest, ListsReadBehindAByteOrderMark) {
  common::WriteTextLines(UserLabListFile(), {"\xEF\xBB\xBF[section]", "sectionname = Mine", "NumberOfLabs = 1",
                                             "labname = A", "labpath = \\labs\\cover.html"});
  common::WriteTextLines(ShippedListSeenFile(), ReadListLines(ShippedLabListFile()));
  LabBrowser browser(s);
  browser.ReadTree();
  EXPECT_EQ(Names(browser.tree), (Strings{"Mine", "  A"}));
}

}  // namespace
}  // namespace configtest
