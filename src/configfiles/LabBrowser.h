// The lab browser's logic: its tree and pages, the lab it loads, and which
// window its closing enables again.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "configfiles/LabList.h"
#include "configfiles/NetworkLoads.h"
#include "store/Session.h"

namespace configfiles {

class LabBrowser {
 public:
  explicit LabBrowser(store::Session& s) : s_(s) {}

  std::vector<LabSection> tree;
  std::string SelectedLab;
  bool LabLoadedFromMenu = false;
  bool LoadLabVisible = false;

  // The tree from the lab list; the cover page to show.
  std::filesystem::path ReadTree();
  // A node clicked (a lab has its section as parent): the page to show,
  // nullopt when the lab has no page that can be shown.
  std::optional<std::filesystem::path> SelectNode(const std::string& text, bool isLab);

  // The network file of the selected lab; nullopt when "Not able to find the Lab Path".
  std::optional<std::filesystem::path> LabFile() const;
  // Loads the selected lab's file into the live tables (the console is
  // open); raises LoadError for a file that cannot be loaded.
  void LoadLab(const std::filesystem::path& file, const Progress& progress = {});

  // The four editing items hand the window over to the editor.
  void HandOverToEditor(bool edit);
  void Exit() { s_.labBrowser.ToEditor = false; }

  enum class Enable { Nothing, MainWindow, AdminMain };
  // What the closing enables again, by the way the window was opened.
  Enable Close();

 private:
  store::Session& s_;
};

}  // namespace configfiles
