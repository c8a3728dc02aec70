/*
 * Builds the three windows of a running exam on top of Program. The exam window drives an
 * ExamSitting core made from the program's database, state and ui. The exhibit window shows the
 * picture named by the shared state's ExhibitPath, and the answer window shows the question that
 * NamedAnswer::ShownAnswer picks for the current exam mode. Each button handler first asks the
 * core, then either redraws through Refresh or hands the next step to Program (ShowExhibit,
 * ShowAnswer, TimeUp, AskToEndExam, the Return handlers). All three windows delete themselves on
 * close, and the two with a clock tick once a second.
 */
#include "exam/ui/ExamWindows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "common/FileKind.h"
#include "exam/NamedAnswer.h"
#include "exam/ui/Program.h"
#include "exam/ui/QuestionView.h"
#include "windows/WindowHelpers.h"

namespace exam::ui {

namespace {

// The grey is set as the palette's Window colour with one level on all three channels, so the
// default 224 gives QColor(224, 224, 224); autoFillBackground is needed or that colour is never
// painted behind the children.
void LightGrey(QWidget* w, int level = 224) {
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, QColor(level, level, level));
  w->setPalette(pal);
}

// The caption offers what a click will do next: a running clock offers Pause and a stopped one
// offers Restart, with Alt+T reaching the button in both cases.
QString PauseCaption(bool running) {
  return running ? QStringLiteral("Pause &Timer") : QStringLiteral("Restart &Timer");
}

}  // namespace

// core_ is built in the initializer list, so it exists before any of the connections below can
// call it.
ExamWindow::ExamWindow(Program& program) : program_(program), core_(program.db, program.state, program.ui) {
  setAttribute(Qt::WA_DeleteOnClose);
  LightGrey(this);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  Text1 = new QLabel(this);
  LblRec_Count = new QLabel(this);
  LblPause = new QPushButton(PauseCaption(true), this);
  lblClock = new QLabel(this);
  top->addWidget(new QLabel(QStringLiteral("ID"), this));
  top->addWidget(Text1);
  top->addWidget(new QLabel(QStringLiteral("Question No."), this));
  top->addWidget(LblRec_Count);
  top->addStretch();
  top->addWidget(LblPause);
  top->addWidget(new QLabel(QStringLiteral("Time Left:"), this));
  top->addWidget(lblClock);
  layout->addLayout(top);
  view = new QuestionView(true, this);
  layout->addWidget(view, 1);
  auto* best =
      new QLabel(QStringLiteral("Select the best Choice(s). Choose only ONE choice unless specified above."), this);
  best->setStyleSheet(QStringLiteral("color: darkred"));
  layout->addWidget(best);
  auto* buttons = new QHBoxLayout;
  Picture1 = new QPushButton(QStringLiteral("E&xhibit"), this);
  Command1 = new QPushButton(QStringLiteral("Show &Answer Now !"), this);
  cmdPrevQ = new QPushButton(QStringLiteral("&Previous Question"), this);
  CmdNextQ = new QPushButton(QStringLiteral("&Next Question"), this);
  cmdEndExam = new QPushButton(QStringLiteral("&End Exam"), this);
  for (auto* b : {Picture1, Command1, cmdPrevQ, CmdNextQ, cmdEndExam}) buttons->addWidget(b);
  layout->addLayout(buttons);
  // A hidden exhibit button keeps its place: the buttons stay where the
  // hand expects them from one question to the next.
  KeepPlaceWhenHidden(Picture1);

  // A check box change is only recorded in the core, since the view already shows the new tick; an
  // option click is followed by Refresh, so every control is redrawn from what the core then
  // holds.
  connect(view, &QuestionView::ChoiceToggled, this, [this](int k, bool on) { core_.SetChoice(k, on); });
  connect(view, &QuestionView::OptionClicked, this, [this](int k) {
    core_.ChooseOnly(k);
    Refresh();
  });
  connect(CmdNextQ, &QPushButton::clicked, this, [this] {
    core_.Next();
    Refresh();
  });
  connect(cmdPrevQ, &QPushButton::clicked, this, [this] {
    core_.Previous();
    Refresh();
  });
  // The exhibit window opens only when the core's OpenExhibit reports true.
  connect(Picture1, &QPushButton::clicked, this, [this] {
    if (core_.OpenExhibit()) program_.ShowExhibit(this);
  });
  // The caption is read back from ClockRunning after the toggle, so it follows the core's clock
  // rather than a flag kept here.
  connect(LblPause, &QPushButton::clicked, this, [this] {
    core_.TogglePause();
    LblPause->setText(PauseCaption(core_.ClockRunning()));
  });
  // The core is told first; the answer window opens only when a question was drawn.
  connect(Command1, &QPushButton::clicked, this, [this] {
    core_.ShowAnswer();
    if (!core_.Empty()) program_.ShowAnswer();
  });
  connect(cmdEndExam, &QPushButton::clicked, this, [this] { program_.AskToEndExam(); });
  connect(&Timer1, &QTimer::timeout, this, &ExamWindow::Tick);

  // Start runs before the caption, the clock and the first Refresh read the core.
  core_.Start();
  setWindowTitle(QString::fromStdString(core_.Caption()));
  Timer1.start(1000);
  Refresh();
}

// The label is redrawn on every tick, including the one that times out, so TimeUp is called with
// the final clock already shown.
void ExamWindow::Tick() {
  bool timedOut = core_.Tick();
  lblClock->setText(QString::fromStdString(core_.ClockLabel()));
  if (timedOut) program_.TimeUp();
}

// Show Answer, Previous and Next are disabled on an empty draw, while End Exam and the pause
// button stay usable.
void ExamWindow::Refresh() {
  LblRec_Count->setText(QString::number(program_.state.QuestionNo));
  bool empty = core_.Empty();
  for (auto* b : {Command1, cmdPrevQ, CmdNextQ}) b->setEnabled(!empty);
  if (empty) {
    // An empty draw leaves nothing to answer; End Exam still scores.
    Text1->clear();
    view->ShowNothing(QStringLiteral("No questions could be drawn for this exam."));
    Picture1->setVisible(false);
    return;
  }
  // The exhibit button hides or shows per question; KeepPlaceWhenHidden in the constructor keeps
  // the other buttons where they were.
  Text1->setText(QString::number(core_.Current().id));
  view->SetAnswerControls(core_.Current(), core_.UseOptionButtons());
  Picture1->setVisible(core_.ExhibitVisible());
}

// The exhibit is loaded only when ExhibitFile resolves ExhibitPath and WhyNotAFile finds no
// objection; a missing file or an unreadable picture both leave picture null and fall to the text
// naming the path.
ExhibitWindow::ExhibitWindow(Program& program) : program_(program) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Exhibit"));
  auto* layout = new QVBoxLayout(this);
  Picture1 = new QLabel(this);
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(Picture1);
  layout->addWidget(scroll, 1);
  Command1 = new QPushButton(QStringLiteral("&Return"), this);
  layout->addWidget(Command1, 0, Qt::AlignRight);
  connect(Command1, &QPushButton::clicked, this, [this] { program_.ExhibitReturn(); });
  windows::EscapePresses(Command1);
  auto file = ExhibitFile(program.state.ExhibitPath);
  QPixmap picture;
  if (file && !common::WhyNotAFile(*file)) picture.load(QString::fromStdString(file->string()));
  if (picture.isNull()) {
    Picture1->setText(
        QStringLiteral("The exhibit %1 cannot be shown.").arg(QString::fromStdString(program.state.ExhibitPath)));
  } else {
    Picture1->setPixmap(picture);
  }
  // The label sits in a scroll area, so it must be sized to its pixmap or text here for the scroll
  // bars to match.
  Picture1->adjustSize();
}

// The answer window keeps its own clock from zero: elapsed_ is incremented before it is formatted,
// so the first tick shows one second, and ClockText also receives the exam's ClockMinutes.
AnswerWindow::AnswerWindow(Program& program) : program_(program) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Show Answer"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  id = new QLabel(this);
  lblClock = new QLabel(QStringLiteral("00:00:00"), this);
  top->addWidget(new QLabel(QStringLiteral("ID"), this));
  top->addWidget(id);
  top->addStretch();
  top->addWidget(lblClock);
  layout->addLayout(top);
  view = new QuestionView(false, this);
  layout->addWidget(view, 1);
  layout->addWidget(new QLabel(QStringLiteral("Explanation"), this));
  Text3 = ExamTextBox(this);
  layout->addWidget(Text3);
  auto* note = new QLabel(QStringLiteral("Click \"Return\" to close this Window and resume test."), this);
  note->setStyleSheet(QStringLiteral("color: red"));
  layout->addWidget(note);
  cmdEnd = new QPushButton(QStringLiteral("&Return"), this);
  layout->addWidget(cmdEnd, 0, Qt::AlignRight);
  connect(cmdEnd, &QPushButton::clicked, this, [this] { program_.AnswerReturn(); });
  windows::EscapePresses(cmdEnd);
  connect(&Timer1, &QTimer::timeout, this,
          [this] { lblClock->setText(QString::fromStdString(ClockText(++elapsed_, program_.state.ClockMinutes))); });
  Timer1.start(1000);
  // ShownAnswer gives nothing when no question is chosen; the view then shows a message and the ID
  // and explanation stay empty.
  if (auto q = exam::NamedAnswer::ShownAnswer(program.db, program.state.ExamMode)) {
    id->setText(QString::number(q->id));
    // The key row is shown with its choices as check boxes.
    view->SetAnswerControls(*q, false);
    Text3->setPlainText(FromCrLf(q->explanation));
  } else {
    view->ShowNothing(QStringLiteral("No question has been chosen."));
  }
}

}  // namespace exam::ui
