// What the lab console's window shows a learner: the longest answer of
// every shipped sublab, the lines of its mend included, stands whole inside
// the console of a window that fits a 1024x768 screen (the answers used to
// run off its right edge in a console that does not scroll sideways by
// itself). Return in the network diagram's device box presses Select & Exit,
// and nothing typed there joins the list. The console keeps the place the
// learner scrolled to and the text selected while the clock runs, and Copy
// copies.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <map>
#include <optional>

#include "ExamSupport.h"
#include "StartProgram.h"
#include "SublabCases.h"
#include "exam/LabWindows.h"
#include "exam/ui/LabWindows.h"
#include "exam/ui/QuestionView.h"

using namespace exam::ui;

namespace {

using examuitest::Settle;
using examuitest::Visible;

// The clock's second, as its timer gives it.
void Tick(LabConsoleWindow* console, int seconds = 1) {
  for (int i = 0; i < seconds; ++i) QVERIFY(QMetaObject::invokeMethod(&console->Timer1, "timeout"));
}

// The prompt line, where the caret stands, is in the console's view.
bool PromptInView(QPlainTextEdit* box) { return box->viewport()->rect().contains(box->cursorRect()); }

// The line at the top of the console's view.
QString FirstVisibleLine(QPlainTextEdit* box) { return box->cursorForPosition(QPoint(0, 0)).block().text(); }

// Scrolls the console until `line` is the first line in view, step by step
// as the bar moves: where a line falls depends on the font and the wrapping.
bool ScrollToLine(QPlainTextEdit* box, const QString& line) {
  QScrollBar* bar = box->verticalScrollBar();
  for (int value = 0; value <= bar->maximum(); ++value) {
    bar->setValue(value);
    if (FirstVisibleLine(box) == line) return true;
  }
  return false;
}

// The item of the console's own pop-up menu, chosen as the user does.
void ChooseFromMenu(QPlainTextEdit* box, const QString& item) {
  bool chosen = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    for (QAction* action : menu->actions())
      if (action->text() == item) {
        chosen = true;
        menu->hide();
        action->trigger();
      }
    if (menu->isVisible()) menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, box->viewport()->rect().center(),
                          box->viewport()->mapToGlobal(box->viewport()->rect().center()));
  QApplication::sendEvent(box->viewport(), &event);
  QVERIFY2(chosen, qPrintable(item));
}

int LineCount(const std::string& text) {
  int n = 1;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++n;
  return n;
}

}  // namespace

class LabConsoleViewTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  std::optional<common::Db> db_;
  std::unique_ptr<Program> program_;

  LabConsoleWindow* Open(const std::string& sublab) {
    program_->OpenLabMenu();
    program_->lab.SelectedSublab = sublab;
    program_->OpenLabConsole();
    return program_->LabConsole();
  }

  // A running console with more lines than its view shows, the prompt line
  // in view at their end.
  LabConsoleWindow* FilledConsole() {
    LabConsoleWindow* console = Open("RIP between R1 and R2");
    if (!console || !QTest::qWaitForWindowExposed(console)) return nullptr;
    QPlainTextEdit* box = console->txtRC;
    QTest::keyClick(box, Qt::Key_Return);
    for (int i = 0; i < 40; ++i) {
      QTest::keyClicks(box, QStringLiteral("show line %1").arg(i));
      QTest::keyClick(box, Qt::Key_Return);
    }
    const bool filled = box->verticalScrollBar()->maximum() > 10 && PromptInView(box);
    return filled ? console : nullptr;
  }

 private slots:
  void init() { program_ = examuitest::StartProgram(home_, db_); }
  void cleanup() {
    program_.reset();
    db_.reset();
  }

  void theLongestAnswerOfEverySublabIsOnScreen() {
    // The longest answer each sublab gives among the ways to go wrong: the
    // faults, the slips taken back and every other value of every setting.
    std::vector<examtest::Case> cases = examtest::Faults();
    for (const auto& c : examtest::TakenBack()) cases.push_back(c);
    std::vector<std::string> missing;
    for (const auto& name : examtest::ShippedSublabNames())
      for (auto& c : examtest::WrongValues(name, missing)) cases.push_back(std::move(c));
    std::map<std::string, std::pair<examtest::Case, std::string>> longest;
    for (const auto& c : cases) {
      examtest::Walked w = examtest::Walk(c, false, true);
      QVERIFY2(w.error.empty(), w.error.c_str());
      auto& kept = longest[c.sublab];
      if (w.said.size() > kept.second.size()) kept = {c, w.said};
    }
    for (const auto& name : examtest::ShippedSublabNames()) QVERIFY2(longest.count(name), name.c_str());

    for (const auto& [sublab, worst] : longest) {
      const auto& [c, said] = worst;
      LabConsoleWindow* console = Open(sublab);
      QVERIFY(console);
      // The window fits the screen whole: it cannot be widened.
      QVERIFY(console->frameGeometry().width() <= 1024 && console->frameGeometry().height() <= 768);
      exam::LabState& lab = program_->lab;
      exam::LabConsole& core = console->core();
      examtest::RecordingUi ui;
      if (!lab.SwitchMenuMode) core.Enter();
      std::string error;
      for (const auto& line : examtest::CaseLines(c, error)) {
        if (line.device != lab.CurLabDevice) {
          if (lab.InstructionDevice != line.device) continue;
          core.OpenDiagram();
          exam::LabDiagram::SelectDevice(lab, core, lab.InstructionDevice + "*", ui);
        }
        if (!line.text.starts_with("!")) {
          core.Type(line.text);
          core.Enter();
          continue;
        }
        // The named line as the learner types it into the window.
        console->Refresh();
        QTest::keyClicks(console->txtRC, QString::fromStdString(line.text.substr(1)));
        QTest::keyClick(console->txtRC, Qt::Key_Return);
        break;
      }
      QPlainTextEdit* box = console->txtRC;
      const QString shown = box->toPlainText();
      QVERIFY2(shown.endsWith(FromCrLf(said)), (sublab + ": " + said).c_str());
      // Every character of the answer and of the prompt under it, in the
      // console's view, with nothing to scroll sideways.
      QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
      const QRect view = box->viewport()->rect();
      QTextBlock block = box->document()->lastBlock();
      for (int n = 0; n <= LineCount(said); ++n) block = block.previous();
      // Down to the prompt line; the empty line under it is the caret's next.
      for (block = block.next(); block.isValid() && block != box->document()->lastBlock(); block = block.next())
        for (int at = 0; at <= block.length() - 1; ++at) {
          QTextCursor cursor(block);
          cursor.setPosition(block.position() + at);
          const QRect r = box->cursorRect(cursor);
          QVERIFY2(
              view.contains(r.topLeft()) && view.contains(r.bottomRight()),
              qPrintable(QStringLiteral("%1: \"%2\" at %3").arg(QString::fromStdString(sublab), block.text()).arg(at)));
        }
      console->close();
      Settle();
    }
  }

  // The clock's tick set the console's whole text each second: the view
  // went back to the last line. Now the tick redraws the clock alone; a key
  // typed goes to the prompt line, which comes into view, as on a terminal.
  void theConsoleKeepsItsPlaceWhileTheClockRuns() {
    LabConsoleWindow* console = FilledConsole();
    QVERIFY(console);
    QPlainTextEdit* box = console->txtRC;
    QScrollBar* bar = box->verticalScrollBar();
    // A line typed early, well above the last page: a view sent back to the
    // end no longer shows it at the top.
    const QString top = QStringLiteral("R1>show line 10");
    QVERIFY(ScrollToLine(box, top));
    const int scrolled = bar->value();
    QVERIFY(scrolled < bar->maximum());
    const QString clock = console->lbltime->text();
    Tick(console, 3);
    QVERIFY(console->lbltime->text() != clock);
    QCOMPARE(FirstVisibleLine(box), top);
    QCOMPARE(bar->value(), scrolled);
    // A click to read there puts the caret back without moving the view.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(FirstVisibleLine(box), top);

    bar->setValue(0);
    QTest::keyClick(box, Qt::Key_S);
    QVERIFY(PromptInView(box));
    QTest::keyClicks(box, QStringLiteral("how again"));
    bar->setValue(0);
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(PromptInView(box));
    QVERIFY2(box->toPlainText().endsWith(QStringLiteral("R1>show again\ncommand not found\nR1>\n")),
             qPrintable(box->toPlainText().right(60)));
  }

  // A selection went with the next second, or with the Ctrl key pressed on
  // the way to Ctrl+C: Select All then Copy left the clipboard empty. It
  // stays now, and Copy copies, by its keys or by the pop-up menu.
  void aSelectionStaysAndCopyCopies() {
    LabConsoleWindow* console = FilledConsole();
    QVERIFY(console);
    QPlainTextEdit* box = console->txtRC;
    QScrollBar* bar = box->verticalScrollBar();
    QVERIFY(ScrollToLine(box, QStringLiteral("R1>show line 10")));
    QTextCursor part = box->cursorForPosition(QPoint(0, 0));
    part.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, 3);
    box->setTextCursor(part);
    const QString selected = part.selectedText().replace(QChar::ParagraphSeparator, u'\n');
    QCOMPARE(selected.count(u'\n'), 3);
    const int scrolled = bar->value();
    Tick(console);
    QCOMPARE(box->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'), selected);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), selected);
    QCOMPARE(bar->value(), scrolled);

    // Select All, a second, then Copy: the whole console, both ways.
    const QString whole = box->toPlainText();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    Tick(console);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), whole);
    QGuiApplication::clipboard()->clear();
    ChooseFromMenu(box, QStringLiteral("Select &All"));
    Tick(console);
    ChooseFromMenu(box, QStringLiteral("&Copy"));
    QCOMPARE(QGuiApplication::clipboard()->text(), whole);
  }

  void returnInTheDeviceBoxPressesSelectAndExit() {
    LabConsoleWindow* console = Open("RIP between R1 and R2");
    QVERIFY(console);
    QTest::keyClick(console->txtRC, Qt::Key_Return);
    const QString before = console->txtRC->toPlainText();

    // Nothing chosen: the window closes and nothing changes.
    console->cmdShowNetDgm->click();
    QPointer<LabDiagramWindow> diagram = Visible<LabDiagramWindow>();
    QVERIFY(diagram);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(diagram));
    QCOMPARE(diagram->Combo1->currentText(), QString());
    QCOMPARE(diagram->Combo1->placeholderText(), QStringLiteral("devices"));
    QTest::keyClick(diagram->Combo1, Qt::Key_Return);
    Settle();
    QTRY_VERIFY(!diagram || !diagram->isVisible());
    QCOMPARE(console->txtRC->toPlainText(), before);
    QVERIFY(console->isEnabled());

    // Typed text only picks a device of the list; Return takes the one chosen.
    console->cmdShowNetDgm->click();
    diagram = Visible<LabDiagramWindow>();
    QVERIFY(diagram);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(diagram));
    const int devices = diagram->Combo1->count();
    QTest::keyClicks(diagram->Combo1, QStringLiteral("R9"));
    QCOMPARE(diagram->Combo1->count(), devices);
    QCOMPARE(diagram->Combo1->findText(QStringLiteral("R9")), -1);
    diagram->Combo1->setCurrentIndex(diagram->Combo1->findText(QStringLiteral("R1*")));
    QTest::keyClick(diagram->Combo1, Qt::Key_Return);
    Settle();
    QTRY_VERIFY(!diagram || !diagram->isVisible());
    QVERIFY(console->isEnabled());
    QCOMPARE(program_->lab.CurLabDevice, std::string("R1"));
    QCOMPARE(console->txtRC->toPlainText(), before + QStringLiteral("R1>\n"));
  }
};

QTEST_MAIN(LabConsoleViewTest)
#include "LabConsoleViewTest.moc"
