/*
 * Builds the lab browser window over the LabBrowser core. The core reads the lab list into
 * sections and labs, picks the page each node shows and loads the chosen lab. The window mirrors
 * those results in a tree, a page view and the Load button. The file-level QPointer `current`
 * holds the browser open now, so Open, Current and UnloadOpen all reach it. The editing items hand
 * over to the lab list editor and then close this window, and on closing the core decides which of
 * the opener windows to enable again.
 */
#include "configfiles/ui/LabBrowserWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "configfiles/LabList.h"
#include "configfiles/ui/LabListEditorWindow.h"
#include "windows/MessageBoxUi.h"
#include "windows/PageView.h"
#include "windows/WindowHelpers.h"

namespace configfiles::ui {

using windows::Twips;

namespace {
// The QPointer becomes null once the browser is deleted, which happens on close because of
// WA_DeleteOnClose.
QPointer<LabBrowserWindow> current;
}

LabBrowserWindow::LabBrowserWindow(store::Session& s, LabOpeners openers, bool editing)
    : QMainWindow(openers.owner, Qt::Window), s_(s), core_(s), openers_(std::move(openers)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Labs"));
  current = this;

  mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
  // The numbers 0 to 3 index the modes table in HandOver, so their order must match that table.
  mnuAddSec = mnuFile->addAction(QStringLiteral("Add &Section"), this, [this] { HandOver(0); });
  mnuAddLab = mnuFile->addAction(QStringLiteral("Add &Lab"), this, [this] { HandOver(1); });
  mnuEdit = mnuFile->addAction(QStringLiteral("&Edit"), this, [this] { HandOver(2); });
  mnuRem = mnuFile->addAction(QStringLiteral("&Remove"), this, [this] { HandOver(3); });
  mnuFile->addSeparator();
  mnuOnTop = mnuFile->addAction(QStringLiteral("Always On &Top"), this, &LabBrowserWindow::ToggleOnTop);
  mnuOnTop->setCheckable(true);
  mnuFile->addSeparator();
  mnuExit = mnuFile->addAction(QStringLiteral("E&xit"), this, [this] {
    core_.Exit();
    close();
  });
  // Without editing, the four actions still exist but are hidden from the menu.
  for (QAction* item : {mnuAddLab, mnuEdit, mnuRem, mnuAddSec}) item->setVisible(editing);

  auto* central = new QWidget(this);
  treLabs = new QTreeWidget(central);
  treLabs->setHeaderHidden(true);
  // This filter catches Return on the tree; see eventFilter.
  treLabs->installEventFilter(this);
  auto* pages = new windows::PageView(central);
  WebBrowser1 = pages;
  windows::KeepPicturesInside(WebBrowser1);
  cmdLoadLab = new QPushButton(QStringLiteral("Load the Lab"), central);
  cmdLoadLab->setFont(QFont(QStringLiteral("Arial"), 11));
  ProgressBar1 = new QProgressBar(central);
  ProgressBar1->setVisible(false);
  auto* right = new QVBoxLayout;
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  buttonRow->addWidget(cmdLoadLab);
  right->addLayout(buttonRow);
  right->addWidget(WebBrowser1, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(treLabs);
  row->addLayout(right, 1);
  auto* layout = new QVBoxLayout(central);
  layout->addLayout(row, 1);
  layout->addWidget(ProgressBar1);  // docked at the window's foot
  setCentralWidget(central);

  connect(treLabs, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { ShowNode(item); });
  // Moved to by the keyboard, a node shows its page as a click does.
  connect(treLabs, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item) ShowNode(item);
  });
  connect(cmdLoadLab, &QPushButton::clicked, this, &LabBrowserWindow::LoadSelectedLab);

  // ReadTree fills core_.tree and returns the cover page, so it must run before the loop that
  // builds the nodes.
  const auto cover = core_.ReadTree();
  windows::ShowPage(WebBrowser1, cover);
  for (auto& section : core_.tree) {
    auto* node = new QTreeWidgetItem(treLabs, QStringList(QString::fromStdString(section.name)));
    node->setToolTip(0, node->text(0));
    for (auto& lab : section.labs) {
      auto* leaf = new QTreeWidgetItem(node, QStringList(QString::fromStdString(lab)));
      leaf->setToolTip(0, leaf->text(0));
    }
  }
  // The tree is at least Twips(2580) wide, and wider when its longest name needs the room.
  treLabs->setMinimumWidth(std::max(Twips(2580), windows::TreeWidthForNames(treLabs)));
  // It opens large enough to show the picture of every page it lists whole
  // beside the tree, where the screen has room; on a smaller screen the
  // pictures are fitted to the pane.
  pages->MakeRoomFor(ListedPages(cover));
  // Each dimension takes the larger of the fixed size and the layout's hint: a hint wider than
  // Twips(11850) wins on width only.
  windows::ResizeWithin(this, QSize(Twips(11850), Twips(7800)).expandedTo(sizeHint()));
  cmdLoadLab->setVisible(core_.LoadLabVisible);
  windows::CloseOnEscape(this);
  windows::ReturnPressesButtons(this);
}

std::vector<std::filesystem::path> LabBrowserWindow::ListedPages(const std::filesystem::path& cover) const {
  std::vector<std::filesystem::path> pages{cover};
  // The list file is read once for all labs. A lab with no page, or whose path does not resolve,
  // is left out, so the result can hold fewer than one plus the number of labs.
  const auto list = configfiles::ReadListLines(configfiles::LabListFile());
  for (const auto& section : core_.tree)
    for (const auto& lab : section.labs)
      if (auto value = configfiles::FindLabPage(list, lab))
        if (auto page = configfiles::ResolveListedPath(*value)) pages.push_back(*page);
  return pages;
}

// Return on a lab loads it, as "Load the Lab" does.
bool LabBrowserWindow::eventFilter(QObject* watched, QEvent* event) {
  // Return loads only when the current node is a lab (one with a parent) and Load is visible. Any
  // other key goes on to the tree.
  if (watched == treLabs && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && treLabs->currentItem() &&
        treLabs->currentItem()->parent() && cmdLoadLab->isVisible()) {
      LoadSelectedLab();
      // Returning true consumes the key, so the tree never sees it.
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Deleted with its owner, the browser leaves the session alone: the owner's
// session may be gone by then.
LabBrowserWindow::~LabBrowserWindow() = default;

LabBrowserWindow* LabBrowserWindow::Open(store::Session& s, LabOpeners openers, bool editing, bool topLeft) {
  // The program has one lab browser: whichever menu or button asks for it
  // while it is open brings that one forward, as it was opened.
  if (current && current->isVisible()) {
    windows::BringForward(current);
    return current;
  }
  // A browser that still exists but is hidden does not count: a new one is built and becomes
  // `current`.
  auto* browser = new LabBrowserWindow(s, std::move(openers), editing);
  // The window starts at the left edge, Twips(120) down; PlaceOnScreen then keeps it on the
  // screen.
  if (topLeft) browser->move(0, Twips(120));
  windows::PlaceOnScreen(browser);
  browser->show();
  return browser;
}

LabBrowserWindow* LabBrowserWindow::Current() { return current; }

void LabBrowserWindow::UnloadOpen() {
  // close() runs closeEvent, which enables an opener window as the core decides, and then the
  // browser deletes itself.
  if (current) current->close();
}

void LabBrowserWindow::ShowNode(QTreeWidgetItem* item) {
  // Top-level nodes are sections and their children are labs.
  bool isLab = item->parent() != nullptr;
  auto page = core_.SelectNode(item->text(0).toStdString(), isLab);
  // The Load button's visibility follows the core after each choice of node.
  cmdLoadLab->setVisible(core_.LoadLabVisible);
  if (page) {
    windows::ShowPage(WebBrowser1, *page);
  } else {
    WebBrowser1->setPlainText(QStringLiteral("The lab %1 has no page that can be shown.").arg(item->text(0)));
  }
}

void LabBrowserWindow::LoadSelectedLab() {
  // Held as a QPointer, so it reads null if the console window is deleted during the load.
  QPointer<QWidget> console;
  // From the main window or the administrator's form the console is not
  // open yet: it opens first on the default network, and the lab comes over it.
  if (s_.labBrowser.FromMainMenu || s_.labBrowser.FromAdmin) {
    // LabLoadedFromMenu is set only on the main-menu path, not on the administrator's path.
    if (s_.labBrowser.FromMainMenu) core_.LabLoadedFromMenu = true;
    if (openers_.console) console = openers_.console();
  }
  auto file = core_.LabFile();
  if (!file) {
    windows::MessageBoxUi(this).Tell("Not able to find the Lab Path", "Load Lab Failure", common::Ui::Icon::Critical);
    return;
  }
  // The range stays 0 to 10: the callback sets only the value and ignores the step count it
  // receives.
  ProgressBar1->setRange(0, 10);
  ProgressBar1->setValue(0);
  ProgressBar1->setVisible(true);
  try {
    core_.LoadLab(*file, [this](int step, int) {
      ProgressBar1->setValue(step);
      ProgressBar1->repaint();
    });
  } catch (const std::exception& e) {
    ProgressBar1->setVisible(false);
    windows::MessageBoxUi(this).Tell(e.what(), "Load Lab Failure", common::Ui::Icon::Critical);
    return;
  }
  // The success message comes before the bar is hidden, so the bar stays at its last step while
  // the message is open.
  windows::MessageBoxUi(this).Tell("Lab has been Successfully loaded into the Simulator", "Load Lab Success");
  ProgressBar1->setVisible(false);
  // openers_.console is called here only when it was not called above, as on a load started from
  // the console itself.
  if (!console && openers_.console) console = openers_.console();
  if (console) {
    console->show();
    console->raise();
    console->activateWindow();
    // The keys go back to the console's last focused widget, so typing continues there.
    if (QWidget* text = console->focusWidget()) text->setFocus();
  }
}

void LabBrowserWindow::HandOver(int mode) {
  // Only Edit (mode 2) passes true to the core.
  core_.HandOverToEditor(mode == 2);
  static constexpr configfiles::LabListEditor::Mode modes[] = {
      configfiles::LabListEditor::Mode::AddSection, configfiles::LabListEditor::Mode::AddLab,
      configfiles::LabListEditor::Mode::Edit, configfiles::LabListEditor::Mode::Remove};
  // The editor gets the same openers, and its closeEvent opens a browser in editing mode again.
  auto* editor = new LabListEditorWindow(s_, modes[mode], openers_);
  editor->show();
  close();
}

void LabBrowserWindow::ToggleOnTop() {
  bool onTop = mnuOnTop->isChecked();
  // Changing the window flags hides a visible window in Qt, hence the show() that follows.
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  if (onTop)
    setGeometry(0, 100, 800, 150);
  else
    setGeometry(0, 0, 500, 500);
  show();
}

void LabBrowserWindow::closeEvent(QCloseEvent* event) {
  // The opener pointers are QPointers, so a window deleted in the meantime is skipped rather than
  // enabled.
  switch (core_.Close()) {
    case configfiles::LabBrowser::Enable::MainWindow:
      if (openers_.mainWindow) openers_.mainWindow->setEnabled(true);
      break;
    case configfiles::LabBrowser::Enable::AdminMain:
      if (openers_.adminMain) openers_.adminMain->setEnabled(true);
      break;
    case configfiles::LabBrowser::Enable::Nothing:
      break;
  }
  event->accept();
}

}  // namespace configfiles::ui
