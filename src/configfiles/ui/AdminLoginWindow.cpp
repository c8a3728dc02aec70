/*
 * Shows the administrator's login form and, once the AdminLogin core accepts the typed name and
 * password, opens the administrator's main form in its place. LogIn sets loggedIn_ before closing,
 * so closeEvent leaves the main window disabled while the main form is up; the main form enables
 * it again when it closes. The main form's simulator menu disables the form itself and opens the
 * lab browser with the form recorded as adminMain, so closing the browser can enable it again.
 */
#include "configfiles/ui/AdminLoginWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "windows/MessageBoxUi.h"
#include "windows/WindowHelpers.h"

namespace configfiles::ui {

using windows::Twips;

namespace {

// A plain horizontal rule between the logo and what follows it, owned by `parent`.
QFrame* Line(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  return line;
}

}  // namespace

AdminLoginWindow::AdminLoginWindow(store::Session& s, LabOpeners openers)
    : QWidget(openers.owner, Qt::Window), s_(s), openers_(std::move(openers)) {
  // The form deletes itself on close, so loggedIn_ and clearPasswordTold_ last only as long as
  // this one form.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Admin Login:"));
  windows::MakeFixedWindow(this, Twips(6450), Twips(3165));
  Text1 = new QLineEdit(this);
  Text2 = new QLineEdit(this);
  Text2->setEchoMode(QLineEdit::Password);
  Command2 = new QPushButton(QStringLiteral("&Login"), this);
  Command1 = new QPushButton(QStringLiteral("&Back"), this);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("User Name:"), this), 0, 0);
  grid->addWidget(Text1, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Password:"), this), 1, 0);
  grid->addWidget(Text2, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command2);
  buttons->addWidget(Command1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(windows::LogoPicture(this));
  layout->addWidget(Line(this));
  layout->addLayout(grid);
  layout->addLayout(buttons);
  connect(Command2, &QPushButton::clicked, this, &AdminLoginWindow::LogIn);
  connect(Text2, &QLineEdit::returnPressed, this, &AdminLoginWindow::LogIn);
  connect(Command1, &QPushButton::clicked, this, &QWidget::close);
  windows::EscapePresses(Command1);
  windows::ReturnPressesButtons(this);
}

void AdminLoginWindow::LogIn() {
  // The warning about a password left in the clear is given at most once per form, before the
  // check, whether the login then succeeds or not.
  if (!core_.ClearPasswordKept().empty() && !clearPasswordTold_) {
    clearPasswordTold_ = true;
    windows::MessageBoxUi(this).Tell(
        "The password in " + configfiles::AdminLogin::SettingsFile().string() +
            " could not be replaced by its hash, so it is still there in the clear: " + core_.ClearPasswordKept(),
        "Administrator", common::Ui::Icon::Exclamation);
  }
  if (!core_.Accepts(Text1->text().toStdString(), Text2->text().toStdString())) {
    // Settings that admit nobody say why rather than blame the typing.
    windows::MessageBoxUi box(this);
    if (!core_.Refusal().empty())
      box.Tell(core_.Refusal(), "Administrator", common::Ui::Icon::Exclamation);
    else
      box.Tell("Invalid User ! Try Again ", "Invalid Password", common::Ui::Icon::Exclamation);
    // After a refusal both boxes are emptied and the keys return to the user name, so each retry
    // starts from nothing.
    Text1->clear();
    Text2->clear();
    Text1->setFocus();
    return;
  }
  // The main form gets the same openers, so it enables the same main window when it closes.
  auto* main = new AdminMainWindow(s_, openers_);
  main->show();
  // This must be set before close(): closeEvent reads it and then leaves the main window disabled.
  loggedIn_ = true;
  close();
}

void AdminLoginWindow::closeEvent(QCloseEvent* event) {
  // Back and the close box alike give the main window back, unless the
  // administrator's main form takes over.
  if (!loggedIn_ && openers_.mainWindow) openers_.mainWindow->setEnabled(true);
  event->accept();
}

AdminMainWindow::AdminMainWindow(store::Session& s, LabOpeners openers)
    : QWidget(openers.owner, Qt::Window), s_(s), openers_(std::move(openers)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Admin Main"));
  windows::MakeFixedWindow(this, Twips(6735), Twips(2865));
  auto* bar = new QMenuBar(this);
  mnuexam = bar->addMenu(QStringLiteral("&Exams"));
  for (const char* item : {"&Add", "&Modify", "&Delete"}) mnuexam->addAction(QString::fromUtf8(item));
  mnuexam->setEnabled(false);
  mnuSim = bar->addMenu(QStringLiteral("&simulator"));
  mnuSimLabs = mnuSim->addAction(QStringLiteral("&Load Simulator Labs"), this, &AdminMainWindow::OpenLabBrowser);
  Command1 = new QPushButton(QStringLiteral("&Back"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addWidget(windows::LogoPicture(this));
  layout->addWidget(Line(this));
  layout->addStretch();
  layout->addLayout(buttons);
  connect(Command1, &QPushButton::clicked, this, &QWidget::close);
  windows::EscapePresses(Command1);
}

void AdminMainWindow::OpenLabBrowser() {
  // FromAdmin makes the browser's LoadSelectedLab open the console before loading. This form stays
  // disabled until the browser's closeEvent enables adminMain again.
  s_.labBrowser.FromAdmin = true;
  setEnabled(false);
  LabOpeners openers = openers_;
  // The browser's copy of the openers names this form, so the browser can find the window to
  // enable again.
  openers.adminMain = this;
  LabBrowserWindow::Open(s_, openers, true, false);
}

void AdminMainWindow::closeEvent(QCloseEvent* event) {
  // Unlike the login form, the main form enables the main window on every close.
  if (openers_.mainWindow) openers_.mainWindow->setEnabled(true);
  event->accept();
}

}  // namespace configfiles::ui
