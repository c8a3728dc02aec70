// The start class, the agreement page and the main window's menus.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>

#include "common/LicenceAgreement.h"
#include "common/Paths.h"
#include "designer/ui/DesignerWindow.h"
#include "mainwindow/AgreementPage.h"
#include "mainwindow/HelpWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SimulatorStart.h"
#include "support/UiTestSupport.h"

using mainwindow::SimulatorStart;

// Drives SimulatorStart inside this test process, with the agreement flag written or blocked by a
// folder to choose each path through the start.
class StartTest : public QObject {
  Q_OBJECT

 private:
  // Made anew before each test function and dropped in cleanup, after that test's windows.
  std::unique_ptr<uitest::Folders> folders_;

  void WriteFlag(const std::string& content) {
    // Binary, so a CRLF or LF ending reaches the file as written; the file is replaced each time.
    std::ofstream(common::AgreementFlagFile(), std::ios::binary) << content;
  }

 private slots:
  void init() { folders_ = std::make_unique<uitest::Folders>(); }
  void cleanup() {
    // Every top-level widget is deleted, so windows left by one test are not found by the next
    // one.
    for (QWidget* w : QApplication::topLevelWidgets()) delete w;
    folders_.reset();
  }

  // The rows fix the rule of the flag: only the first line counts, trimmed of blanks, and it must
  // be a whole number other than zero. A first line of 0 fails though the second line is 1; 2 with
  // an LF ending passes; 1x fails as not wholly a number; an empty first line fails.
  void flagFile_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("zero") << "0\r\n" << false;
    QTest::newRow("zero between blanks") << "  0 \r\n1\r\n" << false;
    QTest::newRow("one between blanks") << " 1 \r\n" << true;
    QTest::newRow("two, LF ending") << "2\n" << true;
    QTest::newRow("empty file") << "" << false;
    QTest::newRow("blank first line") << "\r\n1\r\n" << false;
    QTest::newRow("not a number") << "yes\r\n" << false;
    QTest::newRow("number then junk") << "1x\r\n" << false;
  }
  void flagFile() {
    QFETCH(QString, content);
    QFETCH(bool, accepted);
    WriteFlag(content.toStdString());
    QCOMPARE(common::AgreementAccepted(), accepted);
  }

  void missingOrUnreadableFlagIsNotAccepted() {
    QVERIFY(!common::AgreementAccepted());
    // A directory where the flag file should be cannot be read as the flag, and counts as not
    // accepted.
    std::filesystem::create_directory(common::AgreementFlagFile());
    QVERIFY(!common::AgreementAccepted());
  }

  void agreementPageFlow() {
    SimulatorStart start;
    QVERIFY(start.Initialize().isEmpty());
    QPointer<mainwindow::AgreementPage> page = start.Agreement();
    QVERIFY(page && page->isVisible());
    QCOMPARE(page->windowTitle(), QString("Licence agreement"));
    QVERIFY(!start.Main());

    // Next unticked, then Cancel on the message: the page stays as it was.
    {
      // Next with the box unticked raises a message box, answered here with Cancel.
      uitest::MessageBoxAnswer cancel(QMessageBox::Cancel);
      page->Command1->click();
      QVERIFY(cancel.Answered());
    }
    QVERIFY(page && page->isVisible());
    QVERIFY(!std::filesystem::exists(common::AgreementFlagFile()));

    // A second creation while the page is open shows the same page again.
    QVERIFY(start.Initialize().isEmpty());
    // Compared by address: the same page object, not a new one.
    QCOMPARE(start.Agreement(), page.data());

    // Ticked: the flag is written and the main window opens. Return on the
    // focused Next presses it.
    page->Check1->setChecked(true);
    page->Command1->setFocus();
    QTest::keyClick(page->Command1, Qt::Key_Return);
    // The page goes some time after the key press, so the QPointer is polled until it turns null
    // on deletion.
    QTRY_VERIFY(!page);
    QVERIFY(common::AgreementAccepted());
    QVERIFY(start.Main() && start.Main()->isVisible());
    QCOMPARE(start.Main()->windowTitle(), QString("Router SImulator"));

    // The next creation goes straight to the main window.
    delete start.Main();
    // The flag now on disk sends a fresh start past the page, straight to a visible main window.
    SimulatorStart again;
    QVERIFY(again.Initialize().isEmpty());
    QVERIFY(!again.Agreement());
    QVERIFY(again.Main() && again.Main()->isVisible());
  }

  void okOnTheMustAgreeMessageClosesThePage() {
    SimulatorStart start;
    start.Initialize();
    QPointer<mainwindow::AgreementPage> page = start.Agreement();
    // OK on the must-agree message, with the box unticked, closes the page, opens no main window
    // and writes no flag.
    uitest::MessageBoxAnswer ok(QMessageBox::Ok);
    page->Command1->click();
    QVERIFY(ok.Answered());
    QTRY_VERIFY(!page);
    QVERIFY(!start.Main());
    QVERIFY(!common::AgreementAccepted());
  }

  void unwritableFlagKeepsThePageOpen() {
    // A directory at the flag path makes writing the flag fail; the message says it could not be
    // recorded, and the page stays open with no main window.
    std::filesystem::create_directory(common::AgreementFlagFile());
    SimulatorStart start;
    start.Initialize();
    QPointer<mainwindow::AgreementPage> page = start.Agreement();
    page->Check1->setChecked(true);
    uitest::MessageBoxAnswer ok(QMessageBox::Ok);
    page->Command1->click();
    QVERIFY(ok.Answered());
    QVERIFY(ok.text().contains("could not be recorded"));
    QVERIFY(page && page->isVisible());
    QVERIFY(!start.Main());
  }

  void missingDatabaseFailsTheCreationWithoutAWindow() {
    WriteFlag("1\r\n");
    QTemporaryDir empty;
    // An empty data folder holds no database, so Initialize returns an error and no window of any
    // kind is shown.
    common::SetDataDir(empty.path().toStdString());
    SimulatorStart start;
    QString error = start.Initialize();
    QVERIFY(!error.isEmpty());
    QVERIFY(!start.Main());
    QVERIFY(uitest::VisibleWindows<QWidget>().isEmpty());
  }

  void mainWindowMenus() {
    WriteFlag("1\r\n");
    SimulatorStart start;
    QVERIFY(start.Initialize().isEmpty());
    auto* main = start.Main();
    // The main window starts at the top-left corner of the primary screen's available area.
    QCOMPARE(main->pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    QStringList menus;
    for (QAction* a : main->menuBar()->actions())
      if (a->isVisible()) menus << a->text();
    QCOMPARE(menus, QStringList({"&Simulator", "&Help"}));
    QStringList items;
    // Separators are written as - so the list shows where they fall.
    for (QAction* a : main->mnuRsim->actions()) items << (a->isSeparator() ? "-" : a->text());
    QCOMPARE(items, QStringList({"&Router Simulator", "&Switch Simulator", "&Network Simulator", "&Example Labs", "-",
                                 "E&xit"}));
  }

  void helpItemsOpenTheHelpAtItsDefaultPage() {
    WriteFlag("1\r\n");
    SimulatorStart start;
    start.Initialize();
    auto* main = start.Main();
    for (QAction* item : {main->mnucont, main->mnudisc, main->mnuabout}) {
      // An open help is first moved to another page, so each item must bring it back to the
      // default page rather than leave it where it was.
      if (auto* open = mainwindow::HelpWindow::Instance()) open->Browser->setSource(QUrl("about.html"));
      item->trigger();
      auto* help = mainwindow::HelpWindow::Instance();
      QVERIFY(help && help->isVisible());
      QVERIFY2(help->Browser->source().toLocalFile().endsWith("help/marbeckhelp1/index.html"),
               qPrintable(help->Browser->source().toString()));
      QVERIFY(help->Browser->toPlainText().contains("Router Simulator Help"));
      // The desktop adds the program's name: the caption does not repeat it.
      QCOMPARE(help->windowTitle(), QString("Help"));
    }
    // The help leaves the main window enabled, unlike the designer below.
    QVERIFY(main->isEnabled());
    // Escape closes the help.
    QPointer<mainwindow::HelpWindow> help = mainwindow::HelpWindow::Instance();
    // Escape must reach a help window that has focus, so the window is made active and the test
    // waits for it.
    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->Browser, Qt::Key_Escape);
    QTRY_VERIFY(!help);
  }

  // kestrine --designer: the agreement page first when it was never
  // accepted, then the main window with the designer opened from it; the
  // designer's menu stays hidden.
  void designerOptionAfterTheAgreementPage() {
    SimulatorStart start;
    // Without a flag, InitializeDesigner shows the agreement page and holds the designer back
    // until the page is accepted.
    QVERIFY(start.InitializeDesigner().isEmpty());
    QPointer<mainwindow::AgreementPage> page = start.Agreement();
    QVERIFY(page && page->isVisible());
    QVERIFY(uitest::VisibleWindows<designer::ui::DesignerWindow>().isEmpty());
    page->Check1->setChecked(true);
    page->Command1->click();
    QTRY_VERIFY(!page);
    auto* main = start.Main();
    QVERIFY(main && main->isVisible());
    auto designers = uitest::VisibleWindows<designer::ui::DesignerWindow>();
    QCOMPARE(designers.size(), 1);
    QCOMPARE(main->OpenedWindow(), designers.front());
    // The designer disables the main window, and the mnunwdes menu stays hidden.
    QVERIFY(!main->isEnabled());
    QVERIFY(!main->mnunwdes->menuAction()->isVisible());
    // In front of the main window it disables, with the keys.
    QTRY_COMPARE(QApplication::activeWindow(), designers.front());

    // Closed, it gives the main window back; a plain creation opens no designer.
    designers.front()->close();
    QTRY_VERIFY(main->isEnabled());
    // A later plain Initialize opens no designer of its own.
    QVERIFY(start.Initialize().isEmpty());
    QVERIFY(uitest::VisibleWindows<designer::ui::DesignerWindow>().isEmpty());
  }

  void designerOptionOnceAccepted() {
    WriteFlag("1\r\n");
    SimulatorStart start;
    // With the flag written, the designer opens at once and takes focus, with no agreement page.
    QVERIFY(start.InitializeDesigner().isEmpty());
    QVERIFY(!start.Agreement());
    auto designers = uitest::VisibleWindows<designer::ui::DesignerWindow>();
    QCOMPARE(designers.size(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), designers.front());
    // Asked again, the open designer comes forward; no second one opens.
    start.Main()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), start.Main());
    // Asked a second time, InitializeDesigner reuses the open designer, and the count stays at
    // one.
    QVERIFY(start.InitializeDesigner().isEmpty());
    QCOMPARE(uitest::VisibleWindows<designer::ui::DesignerWindow>().size(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), designers.front());
  }

  // The help's contents lead to the page that says how to open the designer.
  void helpSaysHowToOpenTheDesigner() {
    WriteFlag("1\r\n");
    SimulatorStart start;
    start.Initialize();
    start.Main()->mnucont->trigger();
    auto* help = mainwindow::HelpWindow::Instance();
    QVERIFY(help);
    // The contents page must link to designer.html, and that page must name the command-line
    // option and the Open Exported File item.
    help->Browser->setSource(QUrl("index.html"));
    QVERIFY(help->Browser->toHtml().contains("designer.html"));
    help->Browser->setSource(QUrl("designer.html"));
    QVERIFY(help->Browser->toPlainText().contains("kestrine --designer"));
    QVERIFY(help->Browser->toPlainText().contains("Open Exported File"));
  }

  // Every help page is reached from the contents, every link leads to a
  // file that is there, and the starting page names every entry of the
  // Simulator menu.
  void helpPagesLinkUpAndNameTheSimulatorMenu() {
    WriteFlag("1\r\n");
    SimulatorStart start;
    start.Initialize();
    start.Main()->mnucont->trigger();
    auto* help = mainwindow::HelpWindow::Instance();
    QVERIFY(help);
    // Links are resolved against the folder of the help's default page.
    QDir folder = QFileInfo(help->Browser->source().toLocalFile()).dir();
    QSet<QString> reached{QStringLiteral("index.html")};
    QStringList queue{QStringLiteral("index.html")};
    // A breadth-first walk from index.html: every href must name a file that exists, and each
    // target with no slash is queued once as a page of this folder.
    while (!queue.isEmpty()) {
      QString page = queue.takeFirst();
      QFile file(folder.filePath(page));
      QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(page));
      auto links =
          QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).globalMatch(QString::fromUtf8(file.readAll()));
      while (links.hasNext()) {
        QString target = links.next().captured(1);
        QVERIFY2(QFileInfo::exists(folder.filePath(target)), qPrintable(page + " -> " + target));
        if (!target.contains(QLatin1Char('/')) && !reached.contains(target)) {
          reached.insert(target);
          queue << target;
        }
      }
    }
    // Every .html file in the folder must have been reached by the walk.
    for (const QString& page : folder.entryList({QStringLiteral("*.html")}))
      QVERIFY2(reached.contains(page), qPrintable(page));
    help->Browser->setSource(QUrl("starting.html"));
    QString text = help->Browser->toPlainText();
    // Each Simulator menu entry must appear in starting.html with its ampersand removed, so
    // &Example Labs is looked for as Example Labs.
    for (QAction* entry : start.Main()->mnuRsim->actions())
      if (!entry->isSeparator())
        QVERIFY2(text.contains(QString(entry->text()).remove(QLatin1Char('&'))), qPrintable(entry->text()));
  }

  // The main window opens one window at a time: with the console open the
  // designer is refused, and says why.
  void designerOptionWhileTheConsoleIsOpen() {
    WriteFlag("1\r\n");
    SimulatorStart start;
    QVERIFY(start.Initialize().isEmpty());
    start.Main()->mnuTamsel->trigger();
    QVERIFY(start.Main()->OpenedWindow());
    // With the console open, the request is refused with an error that mentions another window,
    // and no designer appears.
    QString error = start.InitializeDesigner();
    QVERIFY(error.contains("another window"));
    QVERIFY(uitest::VisibleWindows<designer::ui::DesignerWindow>().isEmpty());
  }

  void exitClosesTheMainWindow() {
    WriteFlag("1\r\n");
    SimulatorStart start;
    start.Initialize();
    QPointer<mainwindow::MainWindow> main = start.Main();
    main->mnuexit->trigger();
    // A QPointer turns null only when its object is destroyed, so Exit must delete the main
    // window, not only hide it.
    QTRY_VERIFY(!main);
  }
};

// QTEST_MAIN gives this test a full QApplication, which the windows need.
QTEST_MAIN(StartTest)
#include "StartTest.moc"
