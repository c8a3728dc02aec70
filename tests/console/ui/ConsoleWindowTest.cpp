// The console window opened from the main window's menus, its keys, mouse
// and side windows.
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <fstream>

#include "common/LicenceAgreement.h"
#include "console/ui/ConsoleView.h"
#include "console/ui/frmNetdgm.h"
#include "console/ui/frmRoutSim.h"
#include "console/ui/frmSupportedcommands.h"
#include "mainwindow/clsMain.h"
#include "support/UiTestSupport.h"

using console::ui::frmRoutSim;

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

  mainwindow::frmMain* Main() { return sim_.Main(); }

  frmRoutSim* Open(QAction* item) {
    item->trigger();
    auto* console = qobject_cast<frmRoutSim*>(Main()->OpenedWindow());
    if (console) console->activateWindow();
    return console;
  }

  // The view shows what the model holds, caret included.
  static void VerifyMirrors(frmRoutSim* console) {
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
    QPointer<frmRoutSim> console = Open(items[item]);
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
    QPointer<frmRoutSim> console = Open(Main()->mnuRoutSim);
    console->close();  // the close box
    QTRY_VERIFY(!console);
    QVERIFY(Main()->isEnabled());
    console = Open(Main()->mnuTamsel);
    QCOMPARE(console->windowTitle(), QString("Network Simulator"));
    QVERIFY(console->cmdLoadNwDgm->isEnabled());
  }

  void typedKeysReachTheCoreAndTheViewMirrorsIt() {
    frmRoutSim* console = Open(Main()->mnuRoutSim);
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
    // Keys the console does not take change nothing.
    QString before = view->toPlainText();
    QTest::keyClick(view, Qt::Key_Tab);
    QTest::keyClick(view, Qt::Key_F5);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(view->toPlainText(), before);
    VerifyMirrors(console);
  }

  void mouseKeepsTheCaretAtTheEnd() {
    frmRoutSim* console = Open(Main()->mnuRoutSim);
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

  void supportedCommandsDisablesTheConsoleUntilClosed() {
    frmRoutSim* console = Open(Main()->mnuRoutSim);
    for (bool closeBox : {false, true}) {
      console->cmdSupCmds->click();
      QPointer<QWidget> page = console->OpenedWindow();
      auto* commands = qobject_cast<console::ui::frmSupportedcommands*>(page.data());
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
    frmRoutSim* console = Open(Main()->mnuTamsel);
    auto* view = console->tctConsole;
    QTest::keyClick(view, Qt::Key_Return);
    console->cmdLoadNwDgm->click();
    QPointer<console::ui::frmNetdgm> diagram = qobject_cast<console::ui::frmNetdgm*>(console->OpenedWindow());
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
    QCOMPARE(QString::fromStdString(Main()->session().CurDeviceColumn), QString("PC1"));
  }

  void diagramClosedWithoutAChoiceLeavesTheConsoleAsItWas() {
    frmRoutSim* console = Open(Main()->mnuTamsel);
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
