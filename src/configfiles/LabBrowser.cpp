#include "configfiles/LabBrowser.h"

namespace configfiles {

std::filesystem::path LabBrowser::ReadTree() {
  LoadLabVisible = false;
  TakeInShippedLabs();
  std::string why;
  tree = ReadLabTree(ReadListLines(LabListFile(), &why));
  // An empty tree says nothing of why it is empty.
  if (!why.empty() && s_.ui)
    s_.ui->Tell("The lab list " + LabListFile().string() + " cannot be read (" + why + "), so no lab can be shown.",
                "Kestrine", common::Ui::Icon::Critical);
  return CoverPage();
}

std::optional<std::filesystem::path> LabBrowser::SelectNode(const std::string& text, bool isLab) {
  SelectedLab = text;
  LoadLabVisible = isLab;
  if (!isLab) return CoverPage();
  auto page = FindLabPage(ReadListLines(LabListFile()), SelectedLab);
  if (!page) return std::nullopt;
  return ResolveListedPath(*page);
}

std::optional<std::filesystem::path> LabBrowser::LabFile() const {
  if (auto value = FindLabFile(ReadListLines(LoadLabsFile()), SelectedLab)) return ResolveListedPath(*value, false);
  // A lab added in the editor keeps its network beside its page.
  auto page = FindLabPage(ReadListLines(LabListFile()), SelectedLab);
  if (!page) return std::nullopt;
  return ResolveListedPath(LabFileBesidePage(*page));
}

void LabBrowser::LoadLab(const std::filesystem::path& file, const Progress& progress) {
  LoadLabFile(s_, file, progress);
}

void LabBrowser::HandOverToEditor(bool edit) {
  s_.labBrowser.ToEditor = true;
  if (edit) s_.labBrowser.EditorInEditMode = true;
}

LabBrowser::Enable LabBrowser::Close() {
  Enable enable = Enable::Nothing;
  if (s_.labBrowser.FromAdmin && !s_.labBrowser.ToEditor && !s_.LabsFromConsole) {
    enable = Enable::AdminMain;
    s_.labBrowser.FromAdmin = false;
  } else if (!s_.labBrowser.ToEditor && !s_.LabsFromConsole && !s_.labBrowser.FromMainMenu) {
    enable = Enable::MainWindow;
  } else if (s_.labBrowser.ToEditor && !s_.LabsFromConsole) {
    s_.labBrowser.ToEditor = false;
  }
  if (s_.labBrowser.FromMainMenu) {
    // With a lab loaded the console is open, and it enables the main window when it closes.
    if (!LabLoadedFromMenu) enable = Enable::MainWindow;
    s_.labBrowser.FromMainMenu = false;
  }
  LabLoadedFromMenu = false;
  return enable;
}

}  // namespace configfiles
