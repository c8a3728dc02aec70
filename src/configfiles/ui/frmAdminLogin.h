// The administrator's login and the administrator's main form, which leads
// to the lab browser with its editing menu.
#pragma once

#include <QWidget>

#include "configfiles/AdminLogin.h"
#include "configfiles/ui/frmLabs.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;

namespace configfiles::ui {

class frmAdminLogin : public QWidget {
  Q_OBJECT
 public:
  // `openers.mainWindow` is the window disabled while the administrator's windows are open.
  frmAdminLogin(store::Session& s, LabOpeners openers);

  QLineEdit* Text1;       // user name
  QLineEdit* Text2;       // password
  QPushButton* Command2;  // Login
  QPushButton* Command1;  // Back

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Command2_Click();

  store::Session& s_;
  configfiles::frmAdminLogin core_;
  LabOpeners openers_;
  bool loggedIn_ = false;
  bool clearPasswordTold_ = false;
};

class frmAdminMain : public QWidget {
  Q_OBJECT
 public:
  frmAdminMain(store::Session& s, LabOpeners openers);

  QMenu* mnuexam;
  QMenu* mnuSim;
  QAction* mnuSimLabs;
  QPushButton* Command1;  // Back

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void mnuSimLabs_Click();

  store::Session& s_;
  LabOpeners openers_;
};

}  // namespace configfiles::ui
