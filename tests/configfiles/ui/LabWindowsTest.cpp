// The lab browser, the lab list editor, the administrator's windows and the
// console's file buttons, opened the ways the user opens them.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "common/LicenceAgreement.h"
#include "common/Paths.h"
#include "common/TextFile.h"
#include "configfiles/LabList.h"
#include "configfiles/ui/AdminLoginWindow.h"
#include "configfiles/ui/ConsoleFileButtons.h"
#include "configfiles/ui/LabBrowserWindow.h"
#include "configfiles/ui/LabListEditorWindow.h"
#include "console/ui/TerminalWindow.h"
#include "mainwindow/SimulatorStart.h"
#include "support/UiTestSupport.h"

using configfiles::ui::AdminLoginWindow;
using configfiles::ui::AdminMainWindow;
using configfiles::ui::LabBrowserWindow;
using configfiles::ui::LabListEditorWindow;

namespace {

// Returns the one visible window of type W, or null when none or more than one is visible, so a
// single null check in a test rejects both a missing window and a duplicate.
template <class W>
W* Only() {
  auto windows = uitest::VisibleWindows<W>();
  return windows.size() == 1 ? windows.front() : nullptr;
}

// Searches every level of the tree for an item whose first-column text matches exactly, and
// returns the first match or null.
QTreeWidgetItem* Node(QTreeWidget* tree, const QString& text) {
  auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.front();
}

// Makes the item current and then emits itemClicked itself, so the window's click handler runs
// without moving the mouse; a text with no node fails the test and names that text.
void Click(QTreeWidget* tree, const QString& text) {
  QTreeWidgetItem* node = Node(tree, text);
  QVERIFY2(node, qPrintable(text));
  tree->setCurrentItem(node);
  emit tree->itemClicked(node, 0);
}

}  // namespace

// Each private slot is one test, and init and cleanup start and stop the simulator around every
// one of them, so each test begins with a fresh main window and session.
class LabWindowsTest : public QObject {
  Q_OBJECT

 private:
  uitest::StartedSimulator sim_;
  mainwindow::MainWindow* Main() { return sim_.Main(); }

 private slots:
  // A failed start fails the test before its body runs.
  void init() { QVERIFY(sim_.Start()); }
  void cleanup() { sim_.Stop(); }

  // The example labs are opened from the main menu: the browser is read-only and the main window
  // stays disabled while it is open; loading a lab opens a console on R1 with the lab's tables in
  // force.
  void exampleLabsLoadALabIntoANewConsole() {
    Main()->mnuExLabs->trigger();
    QPointer<LabBrowserWindow> labs = Only<LabBrowserWindow>();
    QVERIFY(labs);
    QVERIFY(!Main()->isEnabled());
    // In the read-only browser the editing menus are hidden, and Load stays hidden until a lab,
    // not a section, is chosen.
    QVERIFY(!labs->mnuAddSec->isVisible() && !labs->mnuEdit->isVisible());
    QVERIFY(!labs->cmdLoadLab->isVisible());
    QCOMPARE(labs->treLabs->topLevelItemCount(), 4);

    // A top-level section only expands, so Load stays hidden; a lab under it shows Load and puts
    // its page in the pane.
    Click(labs->treLabs, "Routing");
    QVERIFY(!labs->cmdLoadLab->isVisible());
    Click(labs->treLabs, "RIP on three routers");
    QVERIFY(labs->cmdLoadLab->isVisible());
    QVERIFY(labs->WebBrowser1->toHtml().contains("RIP"));

    // Set to answer the next message box with Ok, so the modal box does not block the click; it
    // then reports whether a box appeared and what it said.
    uitest::MessageBoxAnswer ok(QMessageBox::Ok);
    labs->cmdLoadLab->click();
    QVERIFY(ok.Answered());
    QCOMPARE(ok.text(), QStringLiteral("Lab has been Successfully loaded into the Simulator"));
    QPointer<console::ui::TerminalWindow> console = Only<console::ui::TerminalWindow>();
    QVERIFY(console);
    // Loading replaces the session's tables with the lab's, and the console's current device
    // becomes R1.
    auto& s = Main()->session();
    QVERIFY(s.LiveTablesInForce());
    QCOMPARE(s.pos.CurDeviceColumn, std::string("R1"));
    QVERIFY(!labs->ProgressBar1->isVisible());

    // The console is open: closing the browser leaves the main window to it.
    labs->close();
    // Waits until the QPointer is null, that is, until the window is destroyed, which can happen
    // after close returns.
    QTRY_VERIFY(!labs);
    // The main window is enabled again only when the last window over it, here the console,
    // closes.
    QVERIFY(!Main()->isEnabled());
    console->cmdExit->click();
    QTRY_VERIFY(!console);
    QVERIFY(Main()->isEnabled());
  }

  // The browser driven by the keyboard alone: the arrows move through the
  // tree and each lab shows its page, Return loads the lab, Escape closes.
  void labBrowserByKeyboard() {
    Main()->mnuExLabs->trigger();
    QPointer<LabBrowserWindow> labs = Only<LabBrowserWindow>();
    // Key clicks go to the focused widget, so the test waits for the browser to be active before
    // typing.
    QVERIFY(QTest::qWaitForWindowActive(labs));
    auto* tree = labs->treLabs;
    tree->setFocus();  // the first section becomes current, if nothing was
    // If focusing the tree did not select an item, Down selects the first one.
    if (!tree->currentItem()) QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(tree->currentItem()->text(0), QString("Routing"));
    QVERIFY(!labs->cmdLoadLab->isVisible());
    QTest::keyClick(tree, Qt::Key_Right);  // opens it
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(tree->currentItem()->text(0), QString("RIP on three routers"));
    QVERIFY(labs->cmdLoadLab->isVisible());
    // Each lab's page is a file whose name begins with the lab's protocol, which shows that moving
    // the selection also changed the page.
    QVERIFY(labs->WebBrowser1->source().fileName().startsWith("rip"));
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(tree->currentItem()->text(0), QString("EIGRP on three routers"));
    QVERIFY(labs->WebBrowser1->source().fileName().startsWith("eigrp"));

    uitest::MessageBoxAnswer ok(QMessageBox::Ok);
    // Return on a lab loads it, as the Load button does.
    QTest::keyClick(tree, Qt::Key_Return);
    QVERIFY(ok.Answered());
    QPointer<console::ui::TerminalWindow> console = Only<console::ui::TerminalWindow>();
    QVERIFY(console);
    QVERIFY(Main()->session().LiveTablesInForce());

    // The console took the activation when it opened, so the browser is activated again before
    // Escape can reach it.
    labs->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(labs));
    QTest::keyClick(labs, Qt::Key_Escape);
    QTRY_VERIFY(!labs);
    QVERIFY(console && console->isVisible());
  }

  // Every lab's name shows whole, with its tooltip, and every page's picture
  // fits the page's pane or can be scrolled to.
  void labBrowserShowsNamesWholeAndPicturesInside() {
    Main()->mnuExLabs->trigger();
    LabBrowserWindow* labs = Only<LabBrowserWindow>();
    // Item rectangles and viewport widths are only real once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(labs));
    auto* tree = labs->treLabs;
    // Collapsed children have no visible rectangle, so every section is expanded first.
    tree->expandAll();
    QFontMetrics metrics(tree->font());
    int labsSeen = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
      QTreeWidgetItem* node = *it;
      QCOMPARE(node->toolTip(0), node->text(0));
      QRect shown = tree->visualItemRect(node);
      // For example, an item whose text starts at x 40 and is 180 px wide fails in a 200 px
      // viewport, because 220 > 200.
      QVERIFY2(shown.left() + metrics.horizontalAdvance(node->text(0)) <= tree->viewport()->width(),
               qPrintable(node->text(0)));
      // Sections have no page, so only labs go on to the picture check.
      if (!node->parent()) continue;
      ++labsSeen;
      Click(tree, node->text(0));
      QTextDocument* page = labs->WebBrowser1->document();
      const qreal room = labs->WebBrowser1->viewport()->width();
      for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
        for (auto f = block.begin(); !f.atEnd(); ++f)
          if (f.fragment().charFormat().isImageFormat()) {
            auto image = f.fragment().charFormat().toImageFormat();
            // Wider than the pane only where fitting it would make it unreadable; then it scrolls.
            QVERIFY2(
                image.width() > 0 && (image.width() <= room || labs->WebBrowser1->horizontalScrollBar()->maximum() > 0),
                qPrintable(node->text(0)));
          }
    }
    // Sections are skipped above, so this counts only the labs whose pages were checked.
    QVERIFY(labsSeen >= 8);
  }

  // With a lab name that the list does not contain, the load reports a missing path, yet a console
  // still opens, and the session keeps the default network.
  void aLabThatIsNotListedLeavesTheConsoleOnTheDefaultNetwork() {
    Main()->mnuExLabs->trigger();
    LabBrowserWindow* labs = Only<LabBrowserWindow>();
    labs->core().SelectedLab = "No such lab";
    uitest::MessageBoxAnswer ok(QMessageBox::Ok);
    labs->LoadSelectedLab();
    QVERIFY(ok.Answered());
    QCOMPARE(ok.text(), QStringLiteral("Not able to find the Lab Path"));
    QVERIFY(Only<console::ui::TerminalWindow>());
    QVERIFY(!Main()->session().LiveTablesInForce());
  }

  // Settings under a misspelt header admit nobody, and the box says why
  // rather than blame the typing.
  void administratorSettingsUnderAnotherHeaderAreToldOf() {
    // The settings are written under a header with a trailing space, which does not match the one
    // the login looks for.
    common::WriteTextLines(configfiles::AdminLogin::SettingsFile(), {"[Admin ]", "password=s3cret"});
    Main()->mnuadmin->trigger();
    QPointer<AdminLoginWindow> login = Only<AdminLoginWindow>();
    QVERIFY(login);
    login->Text1->setText("velox");
    login->Text2->setText("velox");
    uitest::MessageBoxAnswer warn(QMessageBox::Ok);
    login->Command2->click();
    QVERIFY(warn.Answered());
    QVERIFY2(warn.text().contains("[Admin ]") && warn.text().contains("in the clear"), qPrintable(warn.text()));
    // The login stays open and no administrator window appears.
    QVERIFY(login && !Only<AdminMainWindow>());
  }

  // A second field that differs from the first only in case is refused: both fields are cleared
  // and the password field keeps its masked echo. Matching fields close the login and open the
  // administrator window, with the main window still disabled.
  void administratorReachesTheEditorAndBack() {
    Main()->mnuadmin->trigger();
    QPointer<AdminLoginWindow> login = Only<AdminLoginWindow>();
    QVERIFY(login && !Main()->isEnabled());
    login->Text1->setText("velox");
    login->Text2->setText("Velox");
    uitest::MessageBoxAnswer warn(QMessageBox::Ok);
    login->Command2->click();
    QVERIFY(warn.Answered());
    QCOMPARE(warn.text(), QStringLiteral("Invalid User ! Try Again "));
    QVERIFY(login->Text1->text().isEmpty() && login->Text2->text().isEmpty());
    QCOMPARE(login->Text2->echoMode(), QLineEdit::Password);
    login->Text1->setText("velox");
    login->Text2->setText("velox");
    login->Command2->click();
    QTRY_VERIFY(!login);
    QPointer<AdminMainWindow> admin = Only<AdminMainWindow>();
    QVERIFY(admin && !Main()->isEnabled());
    QVERIFY(!admin->mnuexam->isEnabled());

    // Opened from the administrator window, the browser shows the editing menus and disables the
    // window behind it.
    admin->mnuSimLabs->trigger();
    QPointer<LabBrowserWindow> labs = Only<LabBrowserWindow>();
    QVERIFY(labs && labs->mnuAddSec->isVisible());
    QVERIFY(!admin->isEnabled());

    // Add Section hands the browser over to the editor; Back brings a new browser.
    labs->mnuAddSec->trigger();
    QTRY_VERIFY(!labs);
    QPointer<LabListEditorWindow> editor = Only<LabListEditorWindow>();
    QVERIFY(editor && editor->Text1->isEnabled() && !editor->Text2->isEnabled());
    // The editor's messages show over the editor, which has the keys again
    // once they are read, not over the disabled windows behind it.
    editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor));
    editor->Text1->setFocus();
    {
      // Kept in its own scope so that this answerer covers only the empty-name click. Adding with
      // an empty name asks for a name in a box owned by the editor.
      uitest::MessageBoxAnswer ok(QMessageBox::Ok);
      editor->Command2->click();
      QVERIFY(ok.Answered());
      QCOMPARE(ok.text(), QStringLiteral("please enter the section name"));
      QCOMPARE(ok.owner(), editor.data());
      QCOMPARE(ok.title(), QStringLiteral("Kestrine"));
    }
    // Once the box is answered, the editor is active again and the focus is back in the name
    // field.
    QTRY_COMPARE(QApplication::activeWindow(), editor.data());
    QCOMPARE(QApplication::focusWidget(), editor->Text1);
    editor->Text1->setText("Troubleshooting");
    editor->Command2->click();
    // Adding a section shows it in the editor's tree and writes the user's lab list file.
    QVERIFY(Node(editor->TreeView1, "Troubleshooting"));
    QVERIFY(std::filesystem::exists(configfiles::UserLabListFile()));
    // Back closes the editor and opens a new browser, which reads the list again and so shows the
    // new section.
    editor->Command5->click();
    QTRY_VERIFY(!editor);
    labs = Only<LabBrowserWindow>();
    QVERIFY(labs && Node(labs->treLabs, "Troubleshooting"));
    QVERIFY(!admin->isEnabled());
    // Closing the browser re-enables only the administrator window; the main window waits for the
    // administrator window to close.
    labs->mnuExit->trigger();
    QTRY_VERIFY(!labs);
    QVERIFY(admin->isEnabled());
    QVERIFY(!Main()->isEnabled());
    admin->Command1->click();
    QTRY_VERIFY(!admin);
    QVERIFY(Main()->isEnabled());
  }

  // The console's file dialog is swapped for a function that returns chosen, so each click uses
  // the path the test sets; the real dialog is put back before View Labs.
  void consoleButtonsSaveAndLoadTheNetwork() {
    Main()->mnuTamsel->trigger();
    QPointer<console::ui::TerminalWindow> console = Only<console::ui::TerminalWindow>();
    QVERIFY(console && console->cmdSaveConfig->isEnabled());
    QString file = configfiles::ui::UserFilesFolder() + "/net.con";
    QString chosen;
    auto dialog = configfiles::ui::ChooseFile();
    configfiles::ui::ChooseFile() = [&](QWidget*, const QString&, const QString&, bool) { return chosen; };
    chosen = file;
    console->cmdSaveConfig->click();
    // Saving writes the file; loading it puts its tables in force and records it as the last
    // config file.
    QVERIFY(QFile::exists(file));
    console->cmdLoadConfig->click();
    auto& s = Main()->session();
    QVERIFY(s.LiveTablesInForce());
    QCOMPARE(s.LastConfigFile, file.toStdString());
    QVERIFY(!console->ProgressBar1->isVisible());

    // A file that cannot be loaded says where and why, and the network stays.
    chosen = QString::fromStdString((common::UserDir() / "user" / "bad.exp").string());
    QFile bad(chosen);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("<2501>\r\n[R9]\r\nno colon\r\n");
    bad.close();
    uitest::MessageBoxAnswer ok(QMessageBox::Ok);
    console->cmdOpenExp->click();
    QVERIFY(ok.Answered());
    QVERIFY(ok.text().contains("bad.exp, line 3"));
    // The failed load keeps the earlier file as the last config file, so the network it loaded
    // stays.
    QCOMPARE(s.LastConfigFile, file.toStdString());
    configfiles::ui::ChooseFile() = dialog;

    // View Labs: the console stays enabled, the editing items are hidden.
    console->cmdViewLabs->click();
    QPointer<LabBrowserWindow> labs = Only<LabBrowserWindow>();
    QVERIFY(labs && !labs->mnuRem->isVisible());
    QVERIFY(console->isEnabled());
    // Closing the console also closes the browser it opened.
    console->cmdExit->click();
    QTRY_VERIFY(!labs);
  }
};

// Generates a main function that creates the application and runs every private slot; the moc
// include supplies the meta-object code for the class above.
QTEST_MAIN(LabWindowsTest)
#include "LabWindowsTest.moc"
