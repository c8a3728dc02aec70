// The simulator's main window: its menus open the console, and the help.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include "store/DataSource.h"
#include "windows/WindowMessages.h"

class QAction;
class QMenu;

namespace mainwindow {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Loads the data source and the connection; throws common::DbError when
  // the database cannot be opened, and then no window exists.
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  store::Session& session() { return core_.session(); }
  // The window opened from this one, while it is open.
  QWidget* OpenedWindow() const { return opened_; }

  QMenu* mnuRsim;
  QAction* mnuRoutSim;
  QAction* mnuSwitSim;
  QAction* mnuTamsel;
  QAction* mnuExLabs;
  QAction* mnuexit;
  QMenu* mnunwdes;
  QAction* mnuload;
  QMenu* mnuhelp;
  QAction* mnucont;
  QAction* mnudisc;
  QAction* mnuadmin;
  QAction* mnuabout;

 protected:
  // A window opened from here closes first, with the question it asks.
  void closeEvent(QCloseEvent* event) override;

 private:
  void OpenRouterConsole();
  void OpenSwitchConsole();
  void OpenDesigner();
  void OpenConsole();
  void OpenLabBrowser();
  void OpenAdminLogin();
  // The console for a lab: the open one, or a new one.
  QWidget* LabConsole();
  void ShowHelp();

  store::DataSource core_;
  windows::WindowMessages ui_;
  QPointer<QWidget> opened_;
};

}  // namespace mainwindow
