/*
 * Builds the console window around a terminal core that owns the text-box model and its logic.
 * Each key, click and double click from the ConsoleView goes to the core, and Refresh then shows
 * the model from where it last changed. The buttons open side windows and the save, load and
 * exported-file dialogs, all working on the same session. When these finish, FocusConsole catches
 * up with loads done elsewhere and gives the console the keys again. Closing asks to save a
 * changed network first, unless closing was already allowed.
 */
#include "console/ui/TerminalWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "configfiles/ui/ConsoleFileButtons.h"
#include "configfiles/ui/LabBrowserWindow.h"
#include "console/ui/ConsoleView.h"
#include "console/ui/NetDiagramWindow.h"
#include "console/ui/SupportedCommandsWindow.h"
#include "windows/WindowHelpers.h"
#include "windows/WindowMessages.h"

namespace console::ui {

using windows::Twips;

namespace {

// Sets the text only when one is given; the icon-only tool button passes nullptr. It returns the
// same pointer with its own type, so the widget can be created, labelled and stored in one
// expression.
template <class B>
B* Button(B* b, const char* text, const char* tip) {
  if (text) b->setText(QString::fromUtf8(text));
  b->setToolTip(QString::fromUtf8(tip));
  return b;
}

}  // namespace

TerminalWindow::TerminalWindow(store::Session& s, QWidget* parent) : QWidget(parent), s_(s), core_(s) {
  // The core is opened first, because the caption, button states and text are read from it further
  // down.
  core_.Open();
  changes_ = std::make_unique<configfiles::NetworkChanges>(s_);

  Picture1 = windows::LogoPicture(this);
  Label1 = new QLabel(QStringLiteral("Console"), this);
  Label2 = new QLabel(this);
  cmdViewLabs = Button(new QToolButton(this), nullptr, "View Existing Labs.");
  cmdViewLabs->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  cmdOpenExp = Button(new QPushButton(this), "&Open Exported File", "Load the configuration from the Exported file.");
  cmdSaveConfig = Button(new QPushButton(this), "&Save Config", "Save The Current Configuration.");
  cmdLoadConfig = Button(new QPushButton(this), "&Load Config", "Load The Saved Configuration.");
  cmdLoadNwDgm = Button(new QPushButton(this), "N/W &Diagram", "Network Diagram.");
  cmdSupCmds = Button(new QPushButton(this), "Supported &Commands", "List Of Supported Commands.");
  cmdExit = Button(new QPushButton(this), "E&xit", "Go TO Main Screen.");
  tctConsole = new ConsoleView(this);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setVisible(false);

  auto* top = new QHBoxLayout;
  top->addWidget(Picture1);
  top->addStretch();
  top->addWidget(Label2, 0, Qt::AlignBottom);
  auto* buttons = new QHBoxLayout;
  for (QWidget* b : std::initializer_list<QWidget*>{cmdViewLabs, cmdOpenExp, cmdSaveConfig, cmdLoadConfig, cmdLoadNwDgm,
                                                    cmdSupCmds, cmdExit})
    buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(Label1);
  layout->addWidget(tctConsole, 1);
  layout->addWidget(ProgressBar1);
  layout->addLayout(buttons);

  // 860 by 600 where the screen has room; less on a small or scaled screen,
  // where the console text scrolls.
  windows::MakeWindowWithin(this, 860, 600);
  windows::PlaceOnScreen(this);
  setWindowTitle(QString::fromStdString(core_.Caption()));
  // The core decides which buttons are enabled. MayClose later reads cmdSaveConfig's enabled state
  // to tell whether this console may save its network.
  auto enabled = core_.Buttons();
  cmdViewLabs->setEnabled(enabled.cmdViewLabs);
  cmdOpenExp->setEnabled(enabled.cmdOpenExp);
  cmdSaveConfig->setEnabled(enabled.cmdSaveConfig);
  cmdLoadConfig->setEnabled(enabled.cmdLoadConfig);
  cmdLoadNwDgm->setEnabled(enabled.cmdLoadNwDgm);
  cmdSupCmds->setEnabled(enabled.cmdSupCmds);
  cmdExit->setEnabled(enabled.cmdExit);

  tmrSysTimeNDate = new QTimer(this);
  tmrSysTimeNDate->setInterval(console::Terminal::kTimerIntervalMs);
  // Each tick advances the core's clock and shows the label it derives; Refresh also shows that
  // label after keys and clicks.
  connect(tmrSysTimeNDate, &QTimer::timeout, this, [this] {
    core_.TickClock();
    Label2->setText(QString::fromStdString(core_.Label2()));
  });
  tmrSysTimeNDate->start();

  connect(tctConsole, &ConsoleView::KeyTyped, this, &TerminalWindow::Type);
  connect(tctConsole, &ConsoleView::Clicked, this, [this] {
    core_.Click();
    Refresh();
  });
  connect(tctConsole, &ConsoleView::DoubleClicked, this, [this] {
    core_.DoubleClick();
    Refresh();
  });
  connect(cmdSupCmds, &QPushButton::clicked, this, &TerminalWindow::OpenSupportedCommands);
  connect(cmdLoadNwDgm, &QPushButton::clicked, this, &TerminalWindow::OpenNetDiagram);
  connect(cmdExit, &QPushButton::clicked, this, &TerminalWindow::CloseConsole);
  connect(cmdViewLabs, &QToolButton::clicked, this, &TerminalWindow::OpenLabs);
  connect(cmdSaveConfig, &QPushButton::clicked, this, [this] {
    SaveNetwork();
    FocusConsole();
  });
  connect(cmdLoadConfig, &QPushButton::clicked, this, [this] {
    windows::MessagesOwnedBy owner(this);
    configfiles::ui::AskAndLoadConfig(this, s_, ProgressBar1);
    FocusConsole();
  });
  connect(cmdOpenExp, &QPushButton::clicked, this, [this] {
    windows::MessagesOwnedBy owner(this);
    configfiles::ui::AskAndOpenExported(this, s_, ProgressBar1);
    FocusConsole();
  });

  windows::ReturnPressesButtons(this);
  Refresh();
  tctConsole->setFocus();
}

// opened_ yields null once the side window has gone, and deleting null does nothing.
TerminalWindow::~TerminalWindow() {
  // A side window works on this console's session: it goes first.
  delete opened_.data();
  // Close may throw; the exception is only logged, so it never escapes the destructor.
  try {
    core_.Close();
  } catch (const std::exception& e) {
    qWarning("The console's network could not be emptied: %s", e.what());
  }
}

void TerminalWindow::Type(const Key& k) {
  windows::MessagesOwnedBy owner(this);
  // Loads made since the last key are noticed before the key is handled, so the change tracking
  // sees them first.
  changes_->NoticeLoads();
  core_.Type(k);
  Refresh();
}

void TerminalWindow::Refresh() {
  // Taking the changed-from position resets it in the core. A second Refresh with no change in
  // between compares and redraws nothing.
  tctConsole->Show(core_.tctConsole(), core_.TakeConsoleChangedFrom());
  Label2->setText(QString::fromStdString(core_.Label2()));
}

// A lab loaded from the lab browser arrives while another window is active.
void TerminalWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Only the moment the window becomes active triggers a catch-up; a refresh follows only when the
  // core reports it caught up with something.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && core_.CatchUpWithLoads()) Refresh();
}

void TerminalWindow::FocusConsole() {
  if (core_.CatchUpWithLoads()) Refresh();
  activateWindow();
  tctConsole->setFocus();
}

void TerminalWindow::OpenSupportedCommands() {
  auto* page = new SupportedCommandsWindow;
  page->move(x(), Twips(650));
  opened_ = page;
  // The callback runs when the page is done, returning the keys to the console.
  windows::OpenFrom(this, page, [this] { FocusConsole(); });
}

void TerminalWindow::OpenNetDiagram() {
  auto* diagram = new NetDiagramWindow(s_);
  diagram->move(x(), Twips(200));
  // Opened as large as its picture needs, it stays wholly on the screen.
  windows::PlaceOnScreen(diagram);
  connect(diagram, &NetDiagramWindow::DeviceSelected, this, &TerminalWindow::DeviceSelected);
  opened_ = diagram;
  // After the diagram closes, End goes through Type like a typed key, so the caret returns to the
  // end of the line after a possible new prompt.
  windows::OpenFrom(this, diagram, [this] {
    FocusConsole();
    Type(Key::Of(KeyCode::End));
  });
}

void TerminalWindow::DeviceSelected() {
  core_.DeviceSelected();
  Refresh();
}

void TerminalWindow::CloseConsole() {
  if (!MayClose()) return;
  // Set before close() so that closeEvent does not ask a second time.
  closeAllowed_ = true;
  s_.NetDescription = " ";
  close();
  // The lab browser is unloaded only after this window has closed.
  configfiles::ui::LabBrowserWindow::UnloadOpen();
}

void TerminalWindow::SaveNetwork() {
  windows::MessagesOwnedBy owner(this);
  // The change tracking is reset only when the save really happened.
  if (configfiles::ui::AskAndSaveConfig(this, s_)) changes_->Saved();
}

// Only the network console can save its network; in the router and switch
// consoles there is nothing to offer.
bool TerminalWindow::MayClose() {
  // Closing needs no question after an allowed close, in a console that cannot save, without a UI
  // to ask through, or when nothing changed since the last save.
  if (closeAllowed_ || !cmdSaveConfig->isEnabled() || !s_.ui || !changes_->Changed()) return true;
  windows::MessagesOwnedBy owner(this);
  switch (s_.ui->Ask(kSaveQuestion, "", common::Ui::Buttons::YesNoCancel, common::Ui::Icon::Question)) {
    case common::Ui::Answer::Yes:
      // A save that did not happen (the dialog cancelled, the file refused)
      // keeps the console and its network.
      if (!configfiles::ui::AskAndSaveConfig(this, s_)) return false;
      changes_->Saved();
      return true;
    case common::Ui::Answer::No:
      return true;
    default:
      return false;
  }
}

// Refused closes keep the window and hand the keys back to the console; accepted ones mark closing
// as allowed.
void TerminalWindow::closeEvent(QCloseEvent* event) {
  if (!MayClose()) {
    event->ignore();
    FocusConsole();
    return;
  }
  closeAllowed_ = true;
  event->accept();
}

void TerminalWindow::OpenLabs() {
  // Only one lab browser is kept: a second click brings the open one forward instead of opening
  // another.
  if (labs_) {
    windows::BringForward(labs_);
    return;
  }
  // The flag is set before the browser opens, which reads the session.
  s_.LabsFromConsole = true;
  // The console stays enabled beside the browser, which loads labs into it.
  labs_ = configfiles::ui::LabBrowserWindow::Open(s_, {this, nullptr, nullptr, [this]() -> QWidget* { return this; }},
                                                  false, true);
}

}  // namespace console::ui
