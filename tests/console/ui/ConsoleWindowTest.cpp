// The console window opened from the main window's menus, its keys, mouse
// and side windows.
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <fstream>

#include "common/LicenceAgreement.h"
#include "common/Paths.h"
#include "configfiles/ui/ConsoleFileButtons.h"
#include "configfiles/ui/LabBrowserWindow.h"
#include "console/ui/ConsoleView.h"
#include "console/ui/NetDiagramWindow.h"
#include "console/ui/SupportedCommandsWindow.h"
#include "console/ui/TerminalWindow.h"
#include "mainwindow/SimulatorStart.h"
#include "support/UiTestSupport.h"

using console::ui::TerminalWindow;
using Button = QMessageBox::StandardButton;

namespace {

QString Shown(const std::string& modelText) { return QString::fromStdString(modelText).replace("\r\n", "\n"); }

// The line the caret stands on: the prompt line. (Every text the console
// writes on Enter ends in a line break, so the prompt line is not the last.)
QString PromptLine(const QPlainTextEdit* view) { return view->textCursor().block().text(); }

}  // namespace

class ConsoleWindowTest : public QObject {
  Q_OBJECT

 private:
  uitest::StartedSimulator sim_;

  mainwindow::MainWindow* Main() { return sim_.Main(); }

  TerminalWindow* Open(QAction* item) {
    item->trigger();
    auto* console = qobject_cast<TerminalWindow*>(Main()->OpenedWindow());
    if (console) console->activateWindow();
    return console;
  }

  // Lines typed at the console, each with its Return.
  static void TypeLines(TerminalWindow* console, const QStringList& lines) {
    for (const QString& line : lines) {
      QTest::keyClicks(console->tctConsole, line);
      QTest::keyClick(console->tctConsole, Qt::Key_Return);
    }
  }

  // The network console with a host name changed by typed lines.
  TerminalWindow* ChangedNetworkConsole() {
    TerminalWindow* console = Open(Main()->mnuTamsel);
    QTest::keyClick(console->tctConsole, Qt::Key_Return);
    TypeLines(console, {"enable", "configure terminal", "hostname X1", "end"});
    return console;
  }

  // The file the scripted save and load dialogs choose.
  struct ChosenFile {
    explicit ChosenFile(const QString& name) : path(configfiles::ui::UserFilesFolder() + "/" + name) {
      saved = configfiles::ui::ChooseFile();
      configfiles::ui::ChooseFile() = [this](QWidget*, const QString&, const QString&, bool) { return path; };
    }
    ~ChosenFile() { configfiles::ui::ChooseFile() = saved; }
    QString path;
    configfiles::ui::FileChooser saved;
  };

  // The view shows what the model holds, caret included.
  static void VerifyMirrors(TerminalWindow* console) {
    const auto& box = console->core().tctConsole();
    QCOMPARE(console->tctConsole->toPlainText(), Shown(box.Text()));
    QString before = QString::fromUtf8(box.Text().substr(0, box.SelStart())).replace("\r\n", "\n");
    QCOMPARE(console->tctConsole->textCursor().position(), before.size());
  }

 private slots:
  void init() { QVERIFY(sim_.Start()); }
  void cleanup() { sim_.Stop(); }

  void simulatorMenuOpensTheConsole_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("diagram");
    QTest::newRow("router") << 0 << "Router Simulator"
                            << "R1" << false;
    QTest::newRow("switch") << 1 << "Switch Simulator"
                            << "2950" << false;
    QTest::newRow("network") << 2 << "Network Simulator"
                             << "R1" << true;
  }
  void simulatorMenuOpensTheConsole() {
    QFETCH(int, item);
    QFETCH(QString, caption);
    QFETCH(QString, host);
    QFETCH(bool, diagram);
    QAction* items[] = {Main()->mnuRoutSim, Main()->mnuSwitSim, Main()->mnuTamsel};
    QPointer<TerminalWindow> console = Open(items[item]);
    QVERIFY(console && console->isVisible());
    QVERIFY(!Main()->isEnabled());
    QCOMPARE(console->windowTitle(), caption);
    QCOMPARE(console->cmdLoadNwDgm->isEnabled(), diagram);
    QVERIFY(console->cmdSupCmds->isEnabled());
    QVERIFY(console->cmdExit->isEnabled());
    // The file and lab buttons work in network mode only, as the diagram does.
    for (QWidget* b : std::initializer_list<QWidget*>{console->cmdViewLabs, console->cmdOpenExp, console->cmdSaveConfig,
                                                      console->cmdLoadConfig})
      QCOMPARE(b->isEnabled(), diagram);
    QVERIFY(console->Label2->text().contains("     "));
    VerifyMirrors(console);

    QTest::keyClick(console->tctConsole, Qt::Key_Return);
    QCOMPARE(PromptLine(console->tctConsole), host + ">");

    console->cmdExit->click();
    QTRY_VERIFY(!console);
    QVERIFY(Main()->isEnabled());
    QVERIFY(!Main()->session().RouterOnlyMode && !Main()->session().SwitchOnlyMode);
  }

  void routerModeEndsWithTheConsoleWhateverClosesIt() {
    QPointer<TerminalWindow> console = Open(Main()->mnuRoutSim);
    console->close();  // the close box
    QTRY_VERIFY(!console);
    QVERIFY(Main()->isEnabled());
    console = Open(Main()->mnuTamsel);
    QCOMPARE(console->windowTitle(), QString("Network Simulator"));
    QVERIFY(console->cmdLoadNwDgm->isEnabled());
    // ...and the network console's buttons end with it too.
    console->close();
    QTRY_VERIFY(!console);
    console = Open(Main()->mnuRoutSim);
    for (QWidget* b : std::initializer_list<QWidget*>{console->cmdViewLabs, console->cmdOpenExp, console->cmdSaveConfig,
                                                      console->cmdLoadConfig, console->cmdLoadNwDgm})
      QVERIFY(!b->isEnabled());
  }

  void typedKeysReachTheCoreAndTheViewMirrorsIt() {
    TerminalWindow* console = Open(Main()->mnuRoutSim);
    auto* view = console->tctConsole;
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClicks(view, "enable");
    QCOMPARE(PromptLine(view), QString("R1>enable"));
    VerifyMirrors(console);
    QTest::keyClick(view, Qt::Key_Backspace);
    QCOMPARE(PromptLine(view), QString("R1>enabl"));
    QTest::keyClicks(view, "e");
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(PromptLine(view), QString("R1#"));
    VerifyMirrors(console);
    // The view follows the model's rewrites of its last line and characters
    // of more than one byte, not only what is added at the end.
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(PromptLine(view), QString("R1#enable"));
    VerifyMirrors(console);
    for (int i = 0; i < 2; ++i) {
      QKeyEvent accent(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\xc3\xa9"));
      QApplication::sendEvent(view, &accent);
    }
    QTest::keyClick(view, Qt::Key_Backspace);
    QCOMPARE(PromptLine(view), QString::fromUtf8("R1#enable\xc3\xa9"));
    VerifyMirrors(console);
    QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClick(view, Qt::Key_Return);
    VerifyMirrors(console);
    // Keys the console does not take change nothing.
    QString before = view->toPlainText();
    QTest::keyClick(view, Qt::Key_Tab);
    QTest::keyClick(view, Qt::Key_F5);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(view->toPlainText(), before);
    VerifyMirrors(console);
  }

  void mouseKeepsTheCaretAtTheEnd() {
    TerminalWindow* console = Open(Main()->mnuRoutSim);
    auto* view = console->tctConsole;
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClicks(view, "sh");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(PromptLine(view), QString("R1>sh"));
    QVERIFY(view->textCursor().atBlockEnd());
    VerifyMirrors(console);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(view->textCursor().atBlockEnd());
    QVERIFY(!view->textCursor().hasSelection());
    VerifyMirrors(console);
    QCOMPARE(PromptLine(view), QString("R1>sh"));

    QString before = view->toPlainText();
    QTimer::singleShot(50, view->mnutext1pop, [menu = view->mnutext1pop] {
      QVERIFY(menu->isVisible());
      menu->actions().last()->trigger();  // Select All does nothing
      menu->close();
    });
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(view->toPlainText(), before);
    QVERIFY(view->isEnabled());
    VerifyMirrors(console);
  }

  // A message raised by what the user does at the console is shown over the
  // console, with its picture, and the console takes the keys again once the
  // message is answered (the main window behind it is disabled).
  void messagesBelongToTheConsoleAndGiveItTheKeysBack_data() {
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("icon");
    QTest::newRow("reload question") << 0 << int(QMessageBox::Question);
    QTest::newRow("load failure") << 1 << int(QMessageBox::Critical);
    QTest::newRow("password too long") << 2 << int(QMessageBox::NoIcon);
  }
  void messagesBelongToTheConsoleAndGiveItTheKeysBack() {
    QFETCH(int, message);
    QFETCH(int, icon);
    TerminalWindow* console = Open(Main()->mnuTamsel);
    QVERIFY(QTest::qWaitForWindowActive(console));
    QTest::keyClick(console->tctConsole, Qt::Key_Return);
    ChosenFile bad("bad.con");
    QFile file(bad.path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a configuration\r\n");
    file.close();
    if (message == 2) {
      TypeLines(console, {"enable", "configure terminal", "line console 0", "password ab", "login", "end", "disable",
                          "exit", "", ""});
      QTest::keyClicks(console->tctConsole, "ab");
    }
    {
      uitest::MessageBoxAnswer answer(message == 0 ? Button::No : Button::Ok);
      if (message == 0) TypeLines(console, {"enable", "reload"});
      if (message == 1) console->cmdLoadConfig->click();
      if (message == 2) QTest::keyClicks(console->tctConsole, "c");
      QVERIFY(answer.Answered());
      QCOMPARE(answer.owner(), console);
      QCOMPARE(int(answer.icon()), icon);
      QCOMPARE(answer.title(), QString(message == 1 ? "Load Config File" : "Kestrine"));
    }
    QTRY_COMPARE(QApplication::focusWidget(), console->tctConsole);
    // The next key typed, wherever the keyboard sends it, reaches the console.
    if (message == 2) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QCOMPARE(PromptLine(console->tctConsole), QString("R1>"));
    }
    QTest::keyClicks(QApplication::focusWidget(), "sh");
    QVERIFY(PromptLine(console->tctConsole).endsWith("sh"));
    VerifyMirrors(console);
  }

  // Closing the network console after its network changed asks whether to
  // save it, whether the console or the main window is closed.
  void closingAChangedNetworkAsksToSaveIt_data() {
    QTest::addColumn<int>("closer");  // 0 close box, 1 Exit, 2 the main window
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("close box, cancel") << 0 << int(Button::Cancel) << false;
    QTest::newRow("close box, no") << 0 << int(Button::No) << true;
    QTest::newRow("exit, yes") << 1 << int(Button::Yes) << true;
    QTest::newRow("exit, cancel") << 1 << int(Button::Cancel) << false;
    QTest::newRow("main window, yes") << 2 << int(Button::Yes) << true;
    QTest::newRow("main window, cancel") << 2 << int(Button::Cancel) << false;
  }
  void closingAChangedNetworkAsksToSaveIt() {
    QFETCH(int, closer);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QPointer<TerminalWindow> console = ChangedNetworkConsole();
    QPointer<QWidget> main = Main();
    ChosenFile chosen("changed.con");
    {
      uitest::MessageBoxAnswer asked(static_cast<Button>(answer));
      if (closer == 0) console->close();
      if (closer == 1) console->cmdExit->click();
      if (closer == 2) main->close();
      QVERIFY(asked.Answered());
      QCOMPARE(asked.text(), QString("Save the changes to the network?"));
      QCOMPARE(asked.icon(), QMessageBox::Question);
      QCOMPARE(asked.owner(), console.data());
    }
    if (closes) {
      QTRY_VERIFY(!console);
      QCOMPARE(main.isNull(), closer == 2);
    } else {
      QVERIFY(console && console->isVisible());
      QVERIFY(main && main->isVisible());
      QCOMPARE(PromptLine(console->tctConsole), QString("X1#"));
    }
    QFile saved(chosen.path);
    QCOMPARE(saved.exists(), answer == Button::Yes);
    if (saved.open(QIODevice::ReadOnly)) QVERIFY(saved.readAll().contains("X1"));
  }

  // No question where nothing would be lost: a network as it was opened,
  // loaded or saved, and the router console, which cannot save.
  void closingAsksOnlyWhenSomethingWouldBeLost() {
    auto closesWithoutQuestion = [](TerminalWindow* window, const char* after) {
      QPointer<TerminalWindow> console = window;
      uitest::MessageBoxAnswer keep(Button::Cancel);  // a question would keep it open
      console->cmdExit->click();
      QTRY_VERIFY2(!console, after);
      QVERIFY(!keep.Answered(50));
    };
    closesWithoutQuestion(Open(Main()->mnuTamsel), "opened");

    TerminalWindow* console = ChangedNetworkConsole();
    ChosenFile chosen("kept.con");
    console->cmdSaveConfig->click();
    QVERIFY(QFile::exists(chosen.path));
    closesWithoutQuestion(console, "saved");

    // Loaded, the network counts as saved; what is typed after the load does not.
    console = ChangedNetworkConsole();
    console->cmdLoadConfig->click();
    {
      QPointer<TerminalWindow> loaded = console;
      TypeLines(console, {"enable", "configure terminal", "hostname X2", "end"});
      uitest::MessageBoxAnswer asked(Button::No);
      console->cmdExit->click();
      QVERIFY(asked.Answered());
      QTRY_VERIFY(!loaded);
    }
    console = Open(Main()->mnuTamsel);
    console->cmdLoadConfig->click();
    closesWithoutQuestion(console, "loaded");

    console = Open(Main()->mnuRoutSim);
    QTest::keyClick(console->tctConsole, Qt::Key_Return);
    TypeLines(console, {"enable", "configure terminal", "hostname X3", "end"});
    closesWithoutQuestion(console, "router console");
  }

  // The offscreen screen (800 by 600) is smaller than 1024 by 768 at 125 %:
  // the console opens within it, and can be made smaller still.
  void consoleFitsASmallScreen() {
    TerminalWindow* console = Open(Main()->mnuTamsel);
    QVERIFY(QTest::qWaitForWindowExposed(console));
    QRect room = console->screen()->availableGeometry();
    QVERIFY2(room.width() < 860 || room.height() < 640, "the screen is not small");
    QVERIFY(console->frameGeometry().width() <= room.width());
    QVERIFY(console->frameGeometry().height() <= room.height());
    QVERIFY(console->minimumSizeHint().width() <= 819 && console->minimumSizeHint().height() <= 560);
    // Every button is on the window, whole.
    for (QWidget* b : std::initializer_list<QWidget*>{console->cmdViewLabs, console->cmdOpenExp, console->cmdSaveConfig,
                                                      console->cmdLoadConfig, console->cmdLoadNwDgm,
                                                      console->cmdSupCmds, console->cmdExit})
      QVERIFY(console->rect().contains(QRect(b->mapTo(console, QPoint(0, 0)), b->size())));
  }

  // Return presses the focused button of the diagram; Escape closes the
  // diagram and the supported commands, as their Close does.
  void returnAndEscapeInTheSideWindows() {
    TerminalWindow* console = Open(Main()->mnuTamsel);
    auto* view = console->tctConsole;
    QTest::keyClick(view, Qt::Key_Return);
    console->cmdLoadNwDgm->click();
    QPointer<console::ui::NetDiagramWindow> diagram =
        qobject_cast<console::ui::NetDiagramWindow*>(console->OpenedWindow());
    QVERIFY(QTest::qWaitForWindowActive(diagram));
    diagram->cboDevices->setCurrentIndex(diagram->cboDevices->findText("R2"));
    diagram->cmdSelNExit->setFocus();
    QTest::keyClick(diagram->cmdSelNExit, Qt::Key_Return);
    QTRY_VERIFY(!diagram);
    QCOMPARE(PromptLine(view), QString("R2>"));

    console->cmdLoadNwDgm->click();
    diagram = qobject_cast<console::ui::NetDiagramWindow*>(console->OpenedWindow());
    QVERIFY(QTest::qWaitForWindowActive(diagram));
    QTest::keyClick(diagram->cboDevices, Qt::Key_Escape);
    QTRY_VERIFY(!diagram);
    QVERIFY(console->isEnabled());
    QCOMPARE(PromptLine(view), QString("R2>"));

    console->cmdSupCmds->click();
    QPointer<QWidget> page = console->OpenedWindow();
    QVERIFY(QTest::qWaitForWindowActive(page));
    QTest::keyClick(page, Qt::Key_Escape);
    QTRY_VERIFY(!page);
    QVERIFY(console->isEnabled());
  }

  void supportedCommandsDisablesTheConsoleUntilClosed() {
    TerminalWindow* console = Open(Main()->mnuRoutSim);
    for (bool closeBox : {false, true}) {
      console->cmdSupCmds->click();
      QPointer<QWidget> page = console->OpenedWindow();
      auto* commands = qobject_cast<console::ui::SupportedCommandsWindow*>(page.data());
      QVERIFY(commands && commands->isVisible());
      QCOMPARE(commands->windowTitle(), QString("Supported Commands"));
      QVERIFY(!console->isEnabled());
      if (closeBox)
        commands->close();
      else
        commands->cmdClose->click();
      QTRY_VERIFY(!page);
      QVERIFY(console->isEnabled());
    }
  }

  void diagramSelectsADeviceAndTheConsoleGoesOnThere() {
    TerminalWindow* console = Open(Main()->mnuTamsel);
    auto* view = console->tctConsole;
    QTest::keyClick(view, Qt::Key_Return);
    console->cmdLoadNwDgm->click();
    QPointer<console::ui::NetDiagramWindow> diagram =
        qobject_cast<console::ui::NetDiagramWindow*>(console->OpenedWindow());
    QVERIFY(diagram && diagram->isVisible());
    QVERIFY(!console->isEnabled());
    QCOMPARE(diagram->txtNetDesc->toPlainText().section('\n', 0, 0),
             QString("The default lab consists of 3 routers R1, R2, and R3"));

    diagram->cboDevices->setCurrentIndex(diagram->cboDevices->findText("PC1"));
    diagram->cmdSelNExit->click();
    QTRY_VERIFY(!diagram);
    QVERIFY(console->isEnabled());
    QCOMPARE(PromptLine(view), QString("PC1:"));
    QTest::keyClicks(view, "ping");
    QCOMPARE(PromptLine(view), QString("PC1:ping"));
    VerifyMirrors(console);
    QCOMPARE(QString::fromStdString(Main()->session().pos.CurDeviceColumn), QString("PC1"));
  }

  // A lab loaded by Example Labs opens the console on its start text; the
  // console goes on at the lab's first device as soon as it is in front, and
  // the first line typed there runs.
  void aLabLoadedFromExampleLabsRunsTheFirstLineTyped() {
    Main()->mnuExLabs->trigger();
    auto browsers = uitest::VisibleWindows<configfiles::ui::LabBrowserWindow>();
    QCOMPARE(browsers.size(), 1);
    QPointer<configfiles::ui::LabBrowserWindow> labs = browsers.front();
    auto found = labs->treLabs->findItems("RIP on three routers", Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    labs->treLabs->setCurrentItem(found.front());
    emit labs->treLabs->itemClicked(found.front(), 0);
    {
      uitest::MessageBoxAnswer ok(QMessageBox::Ok);
      labs->cmdLoadLab->click();
      QVERIFY(ok.Answered());
    }
    auto consoles = uitest::VisibleWindows<TerminalWindow>();
    QCOMPARE(consoles.size(), 1);
    TerminalWindow* console = consoles.front();
    console->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(console));
    QTRY_COMPARE(PromptLine(console->tctConsole), QString("R1>"));
    TypeLines(console, {"enable", "configure terminal"});
    QCOMPARE(PromptLine(console->tctConsole), QString("R1(config)#"));
    QVERIFY(console->tctConsole->toPlainText().contains("to start\nR1>enable\nR1#configure terminal\n"));
    VerifyMirrors(console);
  }

  // Open Exported File before the first Return: the console goes on at the
  // loaded network's first device, where the next line runs.
  void anExportOpenedOverTheStartTextRunsTheFirstLineTyped() {
    TerminalWindow* console = Open(Main()->mnuTamsel);
    QVERIFY(QTest::qWaitForWindowActive(console));
    auto dialog = configfiles::ui::ChooseFile();
    const QString exported = QString::fromStdString((common::DataDir() / "labs" / "ospf-area0.exp").string());
    configfiles::ui::ChooseFile() = [&](QWidget*, const QString&, const QString&, bool) { return exported; };
    console->cmdOpenExp->click();
    configfiles::ui::ChooseFile() = dialog;
    QVERIFY(Main()->session().LiveTablesInForce());
    const QString prompt = QString::fromStdString(Main()->session().pos.CurHostName) + ">";
    QCOMPARE(PromptLine(console->tctConsole), prompt);
    TypeLines(console, {"enable"});
    QVERIFY(
        console->tctConsole->toPlainText().endsWith("to start\n" + prompt + "enable\n" + prompt.chopped(1) + "#\n"));
    VerifyMirrors(console);
  }

  // A console made smaller keeps the line being typed in view at once, not
  // the line that was at its top.
  void aShrunkConsoleKeepsThePromptInView() {
    TerminalWindow* console = Open(Main()->mnuRoutSim);
    QVERIFY(QTest::qWaitForWindowExposed(console));
    auto* view = console->tctConsole;
    QTest::keyClick(view, Qt::Key_Return);
    for (int i = 0; i < 60; ++i) TypeLines(console, {"show clock"});
    QTest::keyClicks(view, "sh");
    QVERIFY(view->viewport()->rect().contains(view->cursorRect()));
    console->resize(console->width(), console->minimumSizeHint().height());
    QVERIFY2(view->viewport()->rect().contains(view->cursorRect()), "the prompt line is out of view");
    QCOMPARE(PromptLine(view), QString("R1>sh"));
  }

  // "?" adds its list after the text and retypes the line: the characters it
  // writes into the view are what it prints, whatever the console holds, and
  // grow with the line, not with its square.
  void helpWritesWhatItPrints() {
    TerminalWindow* console = Open(Main()->mnuRoutSim);
    auto* view = console->tctConsole;
    QTest::keyClick(view, Qt::Key_Return);
    auto written = [&](int length) {
      qsizetype chars = 0;
      auto counting = connect(view->document(), &QTextDocument::contentsChange,
                              [&](int, int removed, int added) { chars += removed + added; });
      QTest::keyClick(view, Qt::Key_Question);
      disconnect(counting);
      // The line is typed again after the list.
      return PromptLine(view) == "R1>show " + QString(length, 'a') ? chars : -1;
    };
    QTest::keyClicks(view, "show " + QString(500, 'a'));
    const qsizetype shortLine = written(500);
    QVERIFY(shortLine > 500);
    TypeLines(console, {""});
    for (int i = 0; i < 300; ++i) TypeLines(console, {"show clock"});
    QTest::keyClicks(view, "show " + QString(500, 'a'));
    QCOMPARE(written(500), shortLine);  // 300 lines before it change nothing
    TypeLines(console, {""});
    QTest::keyClicks(view, "show " + QString(2000, 'a'));
    const qsizetype longLine = written(2000);
    QVERIFY2(longLine <= 4 * shortLine, qPrintable(QString("%1 then %2").arg(shortLine).arg(longLine)));
    QVERIFY(longLine < 3 * 2000 + 200);
    VerifyMirrors(console);
  }

  void diagramClosedWithoutAChoiceLeavesTheConsoleAsItWas() {
    TerminalWindow* console = Open(Main()->mnuTamsel);
    auto* view = console->tctConsole;
    QTest::keyClick(view, Qt::Key_Return);
    QString before = view->toPlainText();
    console->cmdLoadNwDgm->click();
    QPointer<QWidget> diagram = console->OpenedWindow();
    diagram->close();
    QTRY_VERIFY(!diagram);
    QVERIFY(console->isEnabled());
    QCOMPARE(view->toPlainText(), before);
    QCOMPARE(PromptLine(view), QString("R1>"));
    VerifyMirrors(console);
  }
};

QTEST_MAIN(ConsoleWindowTest)
#include "ConsoleWindowTest.moc"
