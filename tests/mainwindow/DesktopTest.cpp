// The simulator's windows on a desktop: each placed wholly on the screen,
// each menu with access keys of its own, each caption naming the program at most
// once (the desktop adds its name after every caption) and shown whole.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>

#include "common/LicenceAgreement.h"
#include "configfiles/ui/AdminLoginWindow.h"
#include "configfiles/ui/LabBrowserWindow.h"
#include "configfiles/ui/LabListEditorWindow.h"
#include "console/ui/TerminalWindow.h"
#include "designer/ui/DesignerDialogs.h"
#include "designer/ui/DesignerWindow.h"
#include "mainwindow/HelpWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SimulatorStart.h"
#include "support/UiTestSupport.h"
#include "support/WindowChecks.h"
#include "support/WindowsOnScreen.h"
#include "windows/WindowHelpers.h"

using configfiles::ui::AdminMainWindow;
using configfiles::ui::LabBrowserWindow;

namespace {

template <class W>
W* Only() {
  auto windows = uitest::VisibleWindows<W>();
  return windows.size() == 1 ? windows.front() : nullptr;
}

// The caption as the desktop shows it names the program once.
void CheckCaption(QWidget* window) {
  const QString program = QString::fromUtf8(windows::kProgramName);
  QString title = window->windowTitle();
  QVERIFY2(!title.isEmpty(), window->metaObject()->className());
  QVERIFY2(title == program || !title.contains(program, Qt::CaseInsensitive), qPrintable(title));
}

}  // namespace

class DesktopTest : public QObject {
  Q_OBJECT

 private:
  uitest::StartedSimulator sim_;
  mainwindow::MainWindow* Main() { return sim_.Main(); }

  LabBrowserWindow* AdministratorsBrowser() {
    Main()->mnuadmin->trigger();
    auto* login = Only<configfiles::ui::AdminLoginWindow>();
    if (!login) return nullptr;
    CheckCaption(login);
    login->Text1->setText("velox");
    login->Text2->setText("velox");
    login->Command2->click();
    auto* admin = Only<AdminMainWindow>();
    if (!admin) return nullptr;
    admin->mnuSimLabs->trigger();
    return Only<LabBrowserWindow>();
  }

 private slots:
  void cleanup() { sim_.Stop(); }

  // Every window of the simulator opens wholly on the screen, placed by
  // the program, whatever the screen's size (run on a 1024 by 768 screen,
  // on one at 125 % and on a 1600 by 1000 one, and under a window manager
  // on those and an 800 by 600 one, frames included): Help, the lab list
  // editor and the administrator's windows opened partly below a 1024 by
  // 768 screen, the administrator's lab browser below a 1600 by 1000 one;
  // Help and Supported Commands framed with their title above an 800 by
  // 600 screen.
  void windowsOpenOnTheScreen() {
    QStringList faults;
    QSet<const QWidget*> told;
    auto check = [&](QWidget* window, const QString& step) {
      if (window && !QTest::qWaitForWindowExposed(window)) faults << step + ": not shown";
      faults << uitest::WindowsOffTheScreen(step, &told);
    };
    uitest::Folders folders;
    mainwindow::SimulatorStart start;
    QVERIFY(start.Initialize().isEmpty());
    auto* agreement = start.Agreement();
    QVERIFY(agreement && agreement->isVisible());
    check(agreement, "agreement page");
    agreement->Check1->setChecked(true);
    agreement->Command1->click();
    mainwindow::MainWindow* main = start.Main();
    QVERIFY(main);
    check(main, "main window after the agreement");

    main->mnucont->trigger();
    check(mainwindow::HelpWindow::Instance(), "help");
    mainwindow::HelpWindow::Instance()->close();

    main->mnuTamsel->trigger();
    auto* console = Only<console::ui::TerminalWindow>();
    QVERIFY(console);
    check(console, "console");
    console->cmdLoadNwDgm->click();
    check(console->OpenedWindow(), "console's diagram");
    console->OpenedWindow()->close();
    QTRY_VERIFY(console->isEnabled());
    console->cmdSupCmds->click();
    check(console->OpenedWindow(), "supported commands");
    console->OpenedWindow()->close();
    QTRY_VERIFY(console->isEnabled());
    console->cmdViewLabs->click();
    check(Only<LabBrowserWindow>(), "console's lab browser");
    console->cmdExit->click();
    QTRY_VERIFY(uitest::VisibleWindows<console::ui::TerminalWindow>().isEmpty());

    main->mnuExLabs->trigger();
    check(Only<LabBrowserWindow>(), "example labs");
    Only<LabBrowserWindow>()->close();
    QTRY_VERIFY(main->isEnabled());

    main->mnuadmin->trigger();
    auto* login = Only<configfiles::ui::AdminLoginWindow>();
    QVERIFY(login);
    check(login, "administrator's login");
    login->Text1->setText("velox");
    login->Text2->setText("velox");
    login->Command2->click();
    auto* admin = Only<AdminMainWindow>();
    QVERIFY(admin);
    check(admin, "administrator's main form");
    admin->mnuSimLabs->trigger();
    auto* labs = Only<LabBrowserWindow>();
    QVERIFY(labs);
    check(labs, "administrator's lab browser");
    labs->mnuAddLab->trigger();
    auto* editor = Only<configfiles::ui::LabListEditorWindow>();
    QVERIFY(editor);
    check(editor, "lab list editor");
    editor->close();
    QTRY_VERIFY((labs = Only<LabBrowserWindow>()));
    check(labs, "lab browser back from the editor");
    labs->close();
    admin->Command1->click();
    QTRY_VERIFY(main->isEnabled());

    main->mnuload->trigger();
    auto* designer = Only<designer::ui::DesignerWindow>();
    QVERIFY(designer);
    check(designer, "designer");
    // Its dialogs, each checked as it opens, then answered: an input box
    // as it stands, any other closed.
    QStringList opened;
    auto dialogs = [&](const QString& step, const std::function<void()>& open) {
      QList<QPointer<QWidget>> seen;
      bool busy = false;
      QTimer answer;
      connect(&answer, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (busy || !box || seen.contains(box)) return;
        busy = true;
        seen << box;
        check(box, step + ": " + box->windowTitle());
        opened << box->windowTitle();
        if (auto* input = qobject_cast<QInputDialog*>(box))
          input->accept();
        else
          box->close();
        busy = false;
      });
      answer.start(20);
      open();
      if (seen.isEmpty()) faults << step + ": no dialog";
    };
    // A modular router asks its name, its slots and its address.
    dialogs("placing a router", [&] { designer->core().DropOnCanvas(60, 60, "2610"); });
    designer->core().ClickX = designer->core().ClickY = 65;
    dialogs("device properties", [&] { designer->core().ShowDeviceProperties(); });
    dialogs("remove connection", [&] { designer->core().RemoveConnection(); });
    QCOMPARE(opened,
             QStringList({"Host Name", "Slot Selection", "IP Address Assign", "devicestats", "Remove Connection"}));
    delete designer;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }

  // A window larger than its screen shrinks to fit it and is placed on it;
  // one the program placed beyond an edge, and a dialog Qt placed over an
  // opener standing at the edge, are moved in.
  void aWindowLargerThanTheScreenShrinksToFit() {
    windows::KeepWindowsOnScreen();
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget large;
    large.resize(room.width() + 300, room.height() + 200);
    large.show();
    QWidget placed;
    placed.resize(300, 200);
    placed.move(room.right() - 100, room.bottom() - 50);
    placed.show();
    QWidget opener;
    opener.resize(200, 100);
    opener.move(room.right() - 200, room.bottom() - 100);
    opener.show();
    QDialog dialog(&opener);
    dialog.resize(500, 300);
    dialog.show();
    for (QWidget* w : std::initializer_list<QWidget*>{&large, &placed, &opener, &dialog})
      QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(large.width() < room.width() && large.height() < room.height());
    QStringList faults = uitest::WindowsOffTheScreen("shown");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }

  // A frame lands where the program aims it: where it placed the window,
  // centred over the window it belongs to when it placed it nowhere, and
  // where it was left when it is shown again. Under a window manager the
  // frame is known only once the window is framed.
  void framesLandWhereAimed() {
    windows::KeepWindowsOnScreen();
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint placed = room.topLeft() + QPoint(room.width() / 8, room.height() / 8);
    QWidget owner;
    owner.resize(room.width() / 2, room.height() / 2);
    owner.move(placed);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    if (QGuiApplication::platformName() != "xcb" && owner.frameGeometry() == owner.geometry())
      QSKIP("needs frames: a window manager, or tests/console/ui/small-screen.json");
    QTRY_COMPARE(owner.frameGeometry().topLeft(), placed);

    QWidget window(&owner, Qt::Window);
    window.resize(owner.width() / 2, owner.height() / 2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Halves are rounded: the middles meet within a pixel each way.
    auto apart = [&] { return window.frameGeometry().center() - owner.frameGeometry().center(); };
    QTRY_VERIFY2(std::abs(apart().x()) <= 1 && std::abs(apart().y()) <= 1,
                 qPrintable(QString("%1,%2 apart").arg(apart().x()).arg(apart().y())));

    const QPoint left = room.topLeft() + QPoint(room.width() / 3, room.height() / 3);
    window.move(left);
    QTRY_COMPARE(window.frameGeometry().topLeft(), left);
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.frameGeometry().topLeft(), left);
  }

  // With two screens, a window opened over one on the second screen opens
  // there, wholly on it, not pulled onto the first (run on two screens).
  void aWindowOpensOnItsOwnersScreen() {
    const auto screens = QGuiApplication::screens();
    if (screens.size() < 2) QSKIP("runs on two screens: tests/mainwindow/two-screens.json");
    windows::KeepWindowsOnScreen();
    const QRect second = screens[1]->availableGeometry();
    QWidget owner;
    owner.resize(300, 200);
    owner.move(second.right() - 320, second.top() + 40);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QWidget window(&owner, Qt::Window);
    window.resize(700, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(second.contains(window.frameGeometry()),
             qPrintable(QString("%1,%2").arg(window.frameGeometry().x()).arg(window.frameGeometry().y())));
  }

  // Every item of every menu of the simulator's windows has an access key,
  // and no two items of one menu (or of a menu bar) share one: the Help
  // menu's Administrator and About both had A.
  void everyMenuHasItsOwnAccessKeys() {
    QVERIFY(sim_.Start());
    QStringList faults = uitest::MenuFaults(Main(), "main window");

    Main()->mnuTamsel->trigger();
    QPointer<console::ui::TerminalWindow> console = Only<console::ui::TerminalWindow>();
    QVERIFY(console);
    faults << uitest::MenuFaults(console, "console");
    console->cmdExit->click();
    QTRY_VERIFY(!console);

    LabBrowserWindow* labs = AdministratorsBrowser();
    QVERIFY(labs && labs->mnuAddSec->isVisible());
    faults << uitest::MenuFaults(labs, "lab browser");
    auto* admin = Only<AdminMainWindow>();
    QVERIFY(admin);
    faults << uitest::MenuFaults(admin, "administrator");
    // The lab list editor's buttons and boxes, each by a key of its own.
    labs->mnuAddLab->trigger();
    auto* editor = Only<configfiles::ui::LabListEditorWindow>();
    QVERIFY(editor);
    faults << uitest::WindowKeyFaults(editor, "lab list editor");
    editor->close();
    QTRY_VERIFY((labs = Only<LabBrowserWindow>()));
    labs->close();
    admin->Command1->click();

    Main()->mnuload->trigger();
    auto* designer = Only<designer::ui::DesignerWindow>();
    QVERIFY(designer);
    faults << uitest::MenuFaults(designer, "designer");
    // The device menu of a right click on the canvas: each item's own key
    // chooses it.
    designer::ui::DialogsUi dialogs(designer);
    const std::pair<Qt::Key, designer::PopupCommand> keys[] = {{Qt::Key_C, designer::PopupCommand::ConfigureDevice},
                                                               {Qt::Key_P, designer::PopupCommand::DeviceProperties},
                                                               {Qt::Key_N, designer::PopupCommand::RemoveConnection},
                                                               {Qt::Key_R, designer::PopupCommand::RemoveDevice}};
    for (auto [key, command] : keys) {
      QTimer::singleShot(0, [key = key, &faults] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        if (key == Qt::Key_C) faults << uitest::AccessKeyFaults(menu->actions(), "designer's device menu");
        QTest::keyClick(menu, key);
        if (menu->isVisible()) menu->close();
      });
      QCOMPARE(dialogs.Popup(), command);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }

  // The walk above finds what it is there to find.
  void aSharedAccessKeyIsNamed() {
    QMenuBar bar;
    QMenu* help = bar.addMenu("&Help");
    help->addAction("&Administrator");
    help->addAction("&About");
    help->addAction("Contents");
    bar.addMenu("&Hidden")->menuAction()->setVisible(false);
    QCOMPARE(uitest::AccessKeyFaults(bar.actions(), "window"),
             QStringList({"window > &Help: \"&Administrator\" and \"&About\" share Alt+A",
                          "window > &Help: \"Contents\" has no access key",
                          "window: \"&Help\" and \"&Hidden\" share Alt+H"}));
    // A window's buttons and the labels of its boxes share the keys.
    QWidget window;
    new QPushButton("&Back", &window);
    new QPushButton("Browse", &window);
    (new QLabel("&Book", &window))->setBuddy(new QLineEdit(&window));
    new QLabel("&Unreachable", &window);
    QCOMPARE(uitest::WindowKeyFaults(&window, "editor"),
             QStringList({"editor: \"Browse\" has no access key", "editor: \"&Back\" and \"&Book\" share Alt+B"}));
  }

  // Messages and input boxes show their whole caption as the desktop shows
  // it, the program's name after it ("Invalid Password" read "Invalid …
  // estrine", the designer's "Host Name" "Host N…strine").
  void captionsFitTheirBoxes() {
    QApplication::setApplicationDisplayName(QString::fromUtf8(windows::kProgramName));
    QVERIFY(sim_.Start());
    Main()->mnuadmin->trigger();
    auto* login = Only<configfiles::ui::AdminLoginWindow>();
    QVERIFY(login);
    login->Text1->setText("nobody");
    login->Text2->setText("wrong");
    QString title;
    int width = 0;
    auto measure = [&] {
      QDialog* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(box);
      title = box->windowTitle();
      width = box->width();
      box->reject();
    };
    QTimer::singleShot(0, measure);
    login->Command2->click();
    QCOMPARE(title, QString("Invalid Password"));
    QVERIFY2(width >= uitest::CaptionRoom("Invalid Password \u2014 Kestrine"), qPrintable(QString::number(width)));
    login->Command1->click();

    Main()->mnuload->trigger();
    auto* designer = Only<designer::ui::DesignerWindow>();
    QVERIFY(designer);
    designer::ui::DialogsUi dialogs(designer);
    QTimer::singleShot(0, measure);
    dialogs.InputBox("Enter The Hostname:", "Host Name", "R1");
    QCOMPARE(title, QString("Host Name"));
    QVERIFY2(width >= uitest::CaptionRoom("Host Name \u2014 Kestrine"), qPrintable(QString::number(width)));
    QApplication::setApplicationDisplayName({});
  }

  void captionsNameTheProgramOnce() {
    QVERIFY(sim_.Start());
    CheckCaption(Main());
    Main()->mnucont->trigger();
    QVERIFY(mainwindow::HelpWindow::Instance());
    CheckCaption(mainwindow::HelpWindow::Instance());
    mainwindow::HelpWindow::Instance()->close();

    LabBrowserWindow* labs = AdministratorsBrowser();
    QVERIFY(labs);
    CheckCaption(labs);
    CheckCaption(Only<AdminMainWindow>());
    labs->mnuAddSec->trigger();
    auto* editor = Only<configfiles::ui::LabListEditorWindow>();
    QVERIFY(editor);
    CheckCaption(editor);
    editor->close();
    QTRY_VERIFY((labs = Only<LabBrowserWindow>()));
    labs->close();
    Only<AdminMainWindow>()->Command1->click();

    Main()->mnuTamsel->trigger();
    auto* console = Only<console::ui::TerminalWindow>();
    QVERIFY(console);
    CheckCaption(console);
    console->cmdLoadNwDgm->click();
    CheckCaption(console->OpenedWindow());
    console->OpenedWindow()->close();
    QTRY_VERIFY(console->isEnabled());
    console->cmdSupCmds->click();
    CheckCaption(console->OpenedWindow());
  }
};

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
