// The administrator's login and the administrator's main form, which leads
// to the lab browser with its editing menu.
#pragma once

#include <QWidget>

#include "configfiles/AdminLogin.h"
#include "configfiles/ui/LabBrowserWindow.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;

namespace configfiles::ui {

class AdminLoginWindow : public QWidget {
  Q_OBJECT
 public:
  // `openers.mainWindow` is the window disabled while the administrator's windows are open.
  AdminLoginWindow(store::Session& s, LabOpeners openers);

  QLineEdit* Text1;       // user name
  QLineEdit* Text2;       // password
  QPushButton* Command2;  // Login
  QPushButton* Command1;  // Back

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void LogIn();

  store::Session& s_;
  configfiles::AdminLogin core_;
  LabOpeners openers_;
  bool loggedIn_ = false;
  bool clearPasswordTold_ = false;
};

class AdminMainWindow : public QWidget {
  Q_OBJECT
 public:
  AdminMainWindow(store::Session& s, LabOpeners openers);

  QMenu* mnuexam;
  QMenu* mnuSim;
  QAction* mnuSimLabs;
  QPushButton* Command1;  // Back

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OpenLabBrowser();

  store::Session& s_;
  LabOpeners openers_;
};

}  // namespace configfiles::ui
