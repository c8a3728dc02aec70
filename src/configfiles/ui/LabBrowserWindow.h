// The lab browser: the sections and labs of the lab list on the left, the
// cover or a lab's page on the right, "Load the Lab" to bring the selected
// lab into the console.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <vector>

#include "configfiles/LabBrowser.h"

class QAction;
class QMenu;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace configfiles::ui {

// The windows around the browser, handed on to the lab list editor and back.
struct LabOpeners {
  QPointer<QWidget> owner;       // the window the browser and editor belong to
  QPointer<QWidget> mainWindow;  // enabled again on the ways that disabled it
  QPointer<QWidget> adminMain;
  std::function<QWidget*()> console;  // the console window, opened when it is not open
};

class LabBrowserWindow : public QMainWindow {
  Q_OBJECT
 public:
  // `editing`: the four editing items of the File menu stay visible.
  LabBrowserWindow(store::Session& s, LabOpeners openers, bool editing);
  ~LabBrowserWindow() override;

  // Opens a browser and shows it; `topLeft` places it at the screen's top
  // left. While one is open, that one comes forward instead.
  static LabBrowserWindow* Open(store::Session& s, LabOpeners openers, bool editing, bool topLeft);
  // The browser open now, if any; closing it as the console's Exit does.
  static LabBrowserWindow* Current();
  static void UnloadOpen();

  configfiles::LabBrowser& core() { return core_; }

  QTreeWidget* treLabs;
  QTextBrowser* WebBrowser1;
  QPushButton* cmdLoadLab;
  QProgressBar* ProgressBar1;
  QMenu* mnuFile;
  QAction* mnuAddSec;
  QAction* mnuAddLab;
  QAction* mnuEdit;
  QAction* mnuRem;
  QAction* mnuOnTop;
  QAction* mnuExit;

  void LoadSelectedLab();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The cover and the page of every lab of the tree.
  std::vector<std::filesystem::path> ListedPages(const std::filesystem::path& cover) const;
  void ShowNode(QTreeWidgetItem* item);
  void HandOver(int mode);
  void ToggleOnTop();

  store::Session& s_;
  configfiles::LabBrowser core_;
  LabOpeners openers_;
};

}  // namespace configfiles::ui
