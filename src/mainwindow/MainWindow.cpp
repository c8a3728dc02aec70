#include "mainwindow/MainWindow.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "configfiles/ui/AdminLoginWindow.h"
#include "configfiles/ui/LabBrowserWindow.h"
#include "console/ui/TerminalWindow.h"
#include "designer/ui/DesignerWindow.h"
#include "mainwindow/HelpWindow.h"
#include "windows/MessageBoxUi.h"
#include "windows/WindowHelpers.h"

namespace mainwindow {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  core_.Open();
  // The simulator's messages come from the console or the lab windows in
  // front, never from this window, which those windows disable.
  ui_.SetFallback([this]() -> QWidget* { return opened_ ? opened_.data() : this; });
  ui_.SetCaption(windows::kProgramName);
  session().ui = &ui_;
  setWindowTitle(QStringLiteral("Router SImulator"));
  windows::MakeFixedWindow(this, 640, 420);

  mnuRsim = menuBar()->addMenu(QStringLiteral("&Simulator"));
  mnuRoutSim = mnuRsim->addAction(QStringLiteral("&Router Simulator"), this, &MainWindow::OpenRouterConsole);
  mnuSwitSim = mnuRsim->addAction(QStringLiteral("&Switch Simulator"), this, &MainWindow::OpenSwitchConsole);
  mnuTamsel = mnuRsim->addAction(QStringLiteral("&Network Simulator"), this, &MainWindow::OpenConsole);
  mnuExLabs = mnuRsim->addAction(QStringLiteral("&Example Labs"), this, &MainWindow::OpenLabBrowser);
  mnuRsim->addSeparator();
  mnuexit = mnuRsim->addAction(QStringLiteral("E&xit"), this, &QWidget::close);

  mnunwdes = menuBar()->addMenu(QStringLiteral("&Network Designer"));
  mnuload = mnunwdes->addAction(QStringLiteral("&Open Network Designer"), this, &MainWindow::OpenDesigner);
  mnunwdes->menuAction()->setVisible(false);

  mnuhelp = menuBar()->addMenu(QStringLiteral("&Help"));
  mnucont = mnuhelp->addAction(QStringLiteral("&Contents"), this, &MainWindow::ShowHelp);
  mnudisc = mnuhelp->addAction(QStringLiteral("&Disclaimer"), this, &MainWindow::ShowHelp);
  // About keeps A, as in every program's Help menu.
  mnuadmin = mnuhelp->addAction(QStringLiteral("Ad&ministrator"), this, &MainWindow::OpenAdminLogin);
  mnuabout = mnuhelp->addAction(QStringLiteral("&About"), this, &MainWindow::ShowHelp);
}

MainWindow::~MainWindow() {
  // A window opened from here works on this window's connection: it goes first.
  delete opened_.data();
  core_.Close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (opened_ && opened_->isVisible() && !opened_->close()) {
    event->ignore();
    return;
  }
  event->accept();
}

void MainWindow::OpenRouterConsole() {
  session().RouterOnlyMode = true;
  OpenConsole();
}

void MainWindow::OpenSwitchConsole() {
  session().SwitchOnlyMode = true;
  OpenConsole();
}

void MainWindow::OpenConsole() {
  console::ui::TerminalWindow* console = nullptr;
  try {
    console = new console::ui::TerminalWindow(session());
  } catch (const std::exception& e) {
    // The console did not load: its mode ends with it.
    session().RouterOnlyMode = session().SwitchOnlyMode = false;
    windows::MessageBoxUi(this).Tell(std::string("The console cannot open:\n") + e.what(), windows::kProgramName,
                                     common::Ui::Icon::Critical);
    return;
  }
  opened_ = console;
  windows::OpenFrom(this, console);
}

void MainWindow::OpenDesigner() {
  auto* window = new designer::ui::DesignerWindow(*session().db);
  opened_ = window;
  windows::OpenFrom(this, window);
}

void MainWindow::ShowHelp() { HelpWindow::ShowContents(); }

namespace {

// The lab browser and the administrator's windows belong to the main
// window, which they disable; a lab loaded from them opens the console here.
configfiles::ui::LabOpeners LabOpeners(MainWindow* main, std::function<QWidget*()> console) {
  return {main, main, nullptr, std::move(console)};
}

}  // namespace

QWidget* MainWindow::LabConsole() {
  if (!qobject_cast<console::ui::TerminalWindow*>(opened_.data())) OpenConsole();
  return qobject_cast<console::ui::TerminalWindow*>(opened_.data());
}

void MainWindow::OpenLabBrowser() {
  setEnabled(false);
  session().labBrowser.FromMainMenu = true;
  configfiles::ui::LabBrowserWindow::Open(session(), LabOpeners(this, [this] { return LabConsole(); }), false, true);
}

void MainWindow::OpenAdminLogin() {
  setEnabled(false);
  auto* login = new configfiles::ui::AdminLoginWindow(session(), LabOpeners(this, [this] { return LabConsole(); }));
  login->show();
}

}  // namespace mainwindow
