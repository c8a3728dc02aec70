// The lab console's side windows belong to the sublab being worked: a
// sublab chosen in the menus while another is open never puts its answers,
// card, diagram or score over the open console, and the side windows that
// disable the console stay above it; the diagram is seen whole.
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <map>
#include <optional>

#include "StartProgram.h"
#include "exam/LabWindows.h"
#include "exam/ui/LabWindows.h"
#include "support/WindowChecks.h"

using namespace exam::ui;

namespace {

const QString kFirst = QStringLiteral("R1 host name and passwords");
const QString kSecond = QStringLiteral("Banner and console timeout on R2");

using examuitest::Settle;
using examuitest::Visible;

// What a sublab's side windows show: the caption, the device its first
// instruction is typed on, the card's heading.
struct Sublab {
  QString name, device, heading;
};

}  // namespace

class LabWindowsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  std::optional<common::Db> db_;
  std::unique_ptr<Program> program_;
  // The questions the lab menus asked, and how many.
  QStringList asked_;

  // The sublab's item in the lab menus, chosen as the user does; a question
  // it raises gets `answer`.
  void Choose(const QString& sublab, QMessageBox::StandardButton answer = QMessageBox::No) {
    // Answers only a question this choice raises.
    QTimer answering;
    answering.setSingleShot(true);
    connect(&answering, &QTimer::timeout, this, [this, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      asked_ << box->text();
      box->button(answer)->click();
    });
    answering.start(0);
    program_->OpenLabMenu();
    for (QAction* lab : program_->LabMenu()->mnulabex->actions())
      if (lab->menu())
        for (QAction* item : lab->menu()->actions())
          if (item->text().remove(u'&') == sublab) {
            item->trigger();
            Settle();
            return;
          }
    QFAIL(qPrintable(QStringLiteral("no menu item %1").arg(sublab)));
  }

  static bool Active(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
  }

  template <class W>
  static W* OpenSide(QPushButton* button) {
    button->click();
    return Visible<W>();
  }

  // Every side window of `console` shows `sublab`, and nothing of `other`.
  static void CheckSideWindows(LabConsoleWindow* console, const Sublab& sublab, const Sublab& other) {
    QCOMPARE(console->windowTitle(), sublab.name);

    auto* answers = OpenSide<LabAnswersWindow>(console->cmdShowAns);
    QVERIFY(answers);
    QCOMPARE(answers->windowTitle(), sublab.name);
    QVERIFY2(answers->Text1->toPlainText().contains(sublab.device + ">enable"),
             qPrintable(answers->Text1->toPlainText()));
    answers->Command2->click();
    QString full = answers->Text1->toPlainText();
    QVERIFY2(full.contains(sublab.device + ">enable") && !full.contains(other.device + ">"), qPrintable(full));
    answers->Command1->click();
    Settle();

    auto* card = OpenSide<FlashCardWindow>(console->cmdShowFlsah);
    QVERIFY(card);
    QCOMPARE(card->windowTitle(), sublab.name);
    QCOMPARE(card->Label1->text(), sublab.heading);
    card->Command1->click();
    Settle();

    auto* diagram = OpenSide<LabDiagramWindow>(console->cmdShowNetDgm);
    QVERIFY(diagram);
    QCOMPARE(diagram->windowTitle(), sublab.name);
    QCOMPARE(diagram->Combo1->findText(sublab.device + "*"), 0);
    QCOMPARE(diagram->Combo1->findText(other.device + "*"), -1);
    diagram->close();
    Settle();
    QVERIFY(console->isEnabled());
  }

 private slots:
  void init() {
    program_ = examuitest::StartProgram(home_, db_);
    asked_.clear();
  }
  void cleanup() {
    program_.reset();
    db_.reset();
  }

  // Choosing another sublab while one is open used to raise the open console
  // and show the other sublab's answers, card, diagram and score over it.
  // Now the user is asked: No goes on with the open lab as it was, Yes
  // leaves it (its side window with it) for the other.
  void anotherSublabNeverShowsOverTheOpenConsole_data() {
    QTest::addColumn<bool>("leave");
    QTest::addColumn<QString>("sideWindow");
    QTest::newRow("kept") << false << QString();
    QTest::newRow("kept, answers open") << false << QStringLiteral("answers");
    QTest::newRow("left") << true << QString();
    QTest::newRow("left, flash card open") << true << QStringLiteral("card");
    QTest::newRow("left, diagram open") << true << QStringLiteral("diagram");
  }
  void anotherSublabNeverShowsOverTheOpenConsole() {
    QFETCH(bool, leave);
    QFETCH(QString, sideWindow);
    const Sublab first{kFirst, QStringLiteral("R1"), QStringLiteral("Passwords on a router")};
    const Sublab second{kSecond, QStringLiteral("R2"), QStringLiteral("Banners and timeouts")};

    Choose(kFirst);
    QPointer<LabConsoleWindow> console = program_->LabConsole();
    QVERIFY(console);
    QTest::keyClick(console->txtRC, Qt::Key_Return);
    QTest::keyClicks(console->txtRC, QStringLiteral("enable"));
    QTest::keyClick(console->txtRC, Qt::Key_Return);
    QString worked = console->txtRC->toPlainText();
    QPointer<QWidget> side;
    if (sideWindow == "answers") side = OpenSide<LabAnswersWindow>(console->cmdShowAns);
    if (sideWindow == "card") side = OpenSide<FlashCardWindow>(console->cmdShowFlsah);
    if (sideWindow == "diagram") side = OpenSide<LabDiagramWindow>(console->cmdShowNetDgm);
    QCOMPARE(!side, sideWindow.isEmpty());

    Choose(kSecond, leave ? QMessageBox::Yes : QMessageBox::No);
    QCOMPARE(asked_.size(), 1);
    QVERIFY2(asked_[0].contains(kFirst) && asked_[0].contains(kSecond), qPrintable(asked_[0]));

    if (!leave) {
      QCOMPARE(program_->LabConsole(), console.data());
      QCOMPARE(QString::fromStdString(program_->lab.SelectedSublab), kFirst);
      QCOMPARE(console->txtRC->toPlainText(), worked);
      // The open lab comes forward where the user left it.
      QVERIFY(Active(side ? side.data() : console.data()));
      if (side) {
        side->close();
        Settle();
      }
      CheckSideWindows(console, first, second);
      console->cmdScore->click();
      Settle();
      QPointer<LabScoreWindow> score = Visible<LabScoreWindow>();
      QVERIFY(score);
      QCOMPARE(score->windowTitle(), kFirst);
      score->close();
      Settle();
      QVERIFY(!score);
      return;
    }
    QVERIFY(!console);
    QVERIFY(!side);
    LabConsoleWindow* opened = program_->LabConsole();
    QVERIFY(opened && opened->isVisible() && opened->isEnabled());
    QCOMPARE(QString::fromStdString(opened->Sublab()), kSecond);
    QCOMPARE(opened->txtRC->toPlainText(), QStringLiteral("press enter to begin"));
    CheckSideWindows(opened, second, first);
    // The sublab that is open asks nothing when chosen again.
    Choose(kSecond);
    QCOMPARE(asked_.size(), 1);
    QCOMPARE(program_->LabConsole(), opened);
  }

  // Show Answer, Flash Card and the diagram disable their console and stay
  // above it: the window manager keeps a dialog over the window it is
  // transient for, and the console brought forward (its taskbar entry, its
  // sublab chosen again) hands the keys to the side window. They used to
  // fall behind it, leaving a greyed window and nothing to click.
  void theSideWindowsKeepAboveTheirConsole_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Show Answer") << QStringLiteral("answers");
    QTest::newRow("Flash Card") << QStringLiteral("card");
    QTest::newRow("Show Network") << QStringLiteral("diagram");
  }
  void theSideWindowsKeepAboveTheirConsole() {
    QFETCH(QString, button);
    Choose(kFirst);
    LabConsoleWindow* console = program_->LabConsole();
    QVERIFY(console && Active(console));
    QPointer<QWidget> side;
    if (button == "answers") side = OpenSide<LabAnswersWindow>(console->cmdShowAns);
    if (button == "card") side = OpenSide<FlashCardWindow>(console->cmdShowFlsah);
    if (button == "diagram") side = OpenSide<LabDiagramWindow>(console->cmdShowNetDgm);
    QVERIFY(side);
    QVERIFY(!console->isEnabled());
    QVERIFY(side->isEnabled());
    QCOMPARE(side->windowType(), Qt::Dialog);
    QVERIFY(side->windowHandle() && console->windowHandle());
    QCOMPARE(side->windowHandle()->transientParent(), console->windowHandle());
    QVERIFY(Active(side));

    program_->Main()->activateWindow();
    QVERIFY(Active(program_->Main()));
    console->activateWindow();
    QVERIFY(Active(side));
    program_->Main()->activateWindow();
    QVERIFY(Active(program_->Main()));
    Choose(kFirst);
    QVERIFY(asked_.isEmpty());
    QVERIFY(Active(side));

    side->close();
    Settle();
    QVERIFY(!side);
    QVERIFY(console->isEnabled());
    QVERIFY(Active(console));
  }

  // Each sublab's diagram is seen whole on a 1024 by 768 screen, in the
  // window as it opens and maximised, beside its device list.
  void everySublabsDiagramIsSeenWhole_data() {
    QTest::addColumn<bool>("maximised");
    QTest::newRow("as opened") << false;
    QTest::newRow("maximised") << true;
  }
  void everySublabsDiagramIsSeenWhole() {
    QFETCH(bool, maximised);
    QVERIFY2(
        QGuiApplication::primaryScreen()->geometry().size() == QSize(1024, 768),
        "runs on a 1024 by 768 screen: QT_QPA_PLATFORM=offscreen:configfile=tests/console/ui/screen-1024x768.json");
    // One sublab for each picture the sublabs show.
    std::map<std::string, QString> sublabOf;
    for (auto& menu : exam::LabMenus::Open(program_->lab))
      for (auto& sublab : menu.sublabs)
        if (auto picture = exam::LabDiagram::DiagramPicture(program_->lab, sublab.name))
          sublabOf.emplace(picture->string(), QString::fromStdString(sublab.name));
    QVERIFY(!sublabOf.empty());
    for (auto& [picture, sublab] : sublabOf) {
      Choose(sublab, QMessageBox::Yes);
      LabConsoleWindow* console = program_->LabConsole();
      QVERIFY(console);
      QPointer<LabDiagramWindow> diagram = OpenSide<LabDiagramWindow>(console->cmdShowNetDgm);
      QVERIFY(diagram);
      if (maximised) diagram->showMaximized();
      QVERIFY(QTest::qWaitForWindowExposed(diagram));
      const QRect room = diagram->screen()->availableGeometry();
      if (maximised) QTRY_COMPARE(diagram->frameGeometry().size(), room.size());
      QVERIFY2(room.contains(diagram->frameGeometry()), qPrintable(sublab));
      const QString fault = uitest::PictureNotWhole(diagram->Image1, QImage(QString::fromStdString(picture)));
      QVERIFY2(fault.isEmpty(), qPrintable(sublab + ": " + fault));
      for (QWidget* part : std::initializer_list<QWidget*>{diagram->Combo1, diagram->Command1})
        QVERIFY(diagram->rect().contains(QRect(part->mapTo(diagram, QPoint(0, 0)), part->size())));
      diagram->close();
      Settle();
    }
  }
};

QTEST_MAIN(LabWindowsTest)
#include "LabWindowsTest.moc"
