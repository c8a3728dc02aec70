/*
 * Builds the two review windows. One steps through the wrongly answered questions, showing the
 * key's choices beside the candidate's. The other steps through the answer key in a QuestionView
 * with a running clock. Both stack the same footer from AddFooter and keep their position in a
 * review object, core_, which the Previous, Next and Exhibit buttons move or query before Refresh
 * redraws every widget from it. When the review is empty, Refresh shows a message instead of a
 * question.
 */
#include "exam/ui/ReviewWindows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "exam/Printouts.h"
#include "exam/ui/Printing.h"
#include "exam/ui/Program.h"
#include "exam/ui/QuestionView.h"

namespace exam::ui {

namespace {

void Grey(QWidget* w, int level) {
  // Without autofill, the palette's Window colour is not painted behind the widget.
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  // Each channel runs from 0 to 255: the wrong-answer window uses 224, and the answer-key window
  // uses the darker 192.
  pal.setColor(QPalette::Window, QColor(level, level, level));
  w->setPalette(pal);
}

QLabel* Coloured(const QString& text, const char* colour, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
  return l;
}

// What both reviews show under the question: the explanation, the
// objective, and a row of buttons that starts with the exhibit and the moves.
struct Footer {
  QPlainTextEdit* explanation;
  QPlainTextEdit* objective;
  QPushButton* exhibit;
  QPushButton* prev;
  QPushButton* next;
  QHBoxLayout* buttons;
};

// Widgets are parented to parent, and the button row goes into layout, so a caller can still
// append its own buttons to f.buttons after this returns.
Footer AddFooter(QVBoxLayout* layout, const QString& explanationLabel, QWidget* parent) {
  Footer f;
  layout->addWidget(new QLabel(explanationLabel, parent));
  f.explanation = ExamTextBox(parent);
  // Stretch 1 gives the explanation the spare height, while the objective is capped at 40 pixels.
  layout->addWidget(f.explanation, 1);
  layout->addWidget(new QLabel(QStringLiteral("Objective:"), parent));
  f.objective = ExamTextBox(parent);
  f.objective->setMaximumHeight(40);
  layout->addWidget(f.objective);
  f.buttons = new QHBoxLayout;
  f.exhibit = new QPushButton(QStringLiteral("E &x h i b i t"), parent);
  // A hidden exhibit button keeps its place, so the others never move.
  KeepPlaceWhenHidden(f.exhibit);
  f.prev = new QPushButton(QStringLiteral("&Previous Question"), parent);
  f.next = new QPushButton(QStringLiteral("&Next Question"), parent);
  for (auto* b : {f.exhibit, f.prev, f.next}) f.buttons->addWidget(b);
  layout->addLayout(f.buttons);
  return f;
}

}  // namespace

WrongAnswerWindow::WrongAnswerWindow(Program& program, int exam) : program_(program), exam_(exam), core_(exam) {
  Grey(this, 224);
  auto* layout = new QVBoxLayout(this);
  auto* heading = Coloured(QStringLiteral("Correct Answers With Explanations"), "darkred", this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading);
  Text1 = ExamTextBox(this);
  layout->addWidget(Text1, 2);
  auto* grid = new QGridLayout;
  grid->addWidget(Coloured(QStringLiteral("Correct Choice(s):"), "green", this), 0, 0);
  // Only exam 1 gets the plural heading; every other exam gets the singular one.
  grid->addWidget(Coloured(exam == 1 ? QStringLiteral("Your Choice(s):") : QStringLiteral("Your Choice"), "red", this),
                  0, 2);
  for (int k = 0; k < 4; ++k) {
    correct[k] = new QCheckBox(this);
    yours[k] = new QCheckBox(this);
    DisplayOnly(correct[k]);
    DisplayOnly(yours[k]);
    answers[k] = ExamTextBox(this);
    answers[k]->setMaximumHeight(60);
    grid->addWidget(correct[k], 1 + k, 0);
    grid->addWidget(answers[k], 1 + k, 1);
    grid->addWidget(yours[k], 1 + k, 2);
  }
  // The answer texts in column 1 take the spare width, while the two check-box columns keep their
  // natural size.
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);
  Footer footer = AddFooter(layout, QStringLiteral("Explanation:"), this);
  Text6 = footer.explanation;
  Text7 = footer.objective;
  Picture1 = footer.exhibit;
  cmdPrevQ = footer.prev;
  cmdNextQ = footer.next;
  // Alt+P belongs to Previous Question.
  cmdPrintQ = new QPushButton(QStringLiteral("P&rint Question"), this);
  cmdScoreRep = new QPushButton(QStringLiteral("&Score Report"), this);
  footer.buttons->addWidget(cmdPrintQ);
  footer.buttons->addWidget(cmdScoreRep);
  // Each move updates core_ using program_.state, then Refresh redraws from the new position.
  connect(cmdNextQ, &QPushButton::clicked, this, [this] {
    core_.Next(program_.state);
    Refresh();
  });
  connect(cmdPrevQ, &QPushButton::clicked, this, [this] {
    core_.Previous(program_.state);
    Refresh();
  });
  connect(Picture1, &QPushButton::clicked, this, [this] {
    // The exhibit opens only when core_ reports that it could open one for the current question.
    if (core_.OpenExhibit(program_.state)) program_.ShowExhibit(this);
  });
  connect(cmdPrintQ, &QPushButton::clicked, this, [this] { PrintThroughDialog(this, TextToPrint(), windowTitle()); });
  connect(cmdScoreRep, &QPushButton::clicked, this, [this] { program_.ScoreReport(); });

  // Loading comes before the first Refresh, which reads everything it shows from core_.
  core_.Load(program.db, program.state);
  setWindowTitle(QString::fromStdString(core_.Caption()));
  Refresh();
}

QString WrongAnswerWindow::TextToPrint() const {
  // With no wrong answers, the printout is the message that Refresh put in Text1.
  if (core_.Empty()) return Text1->toPlainText();
  return QString::fromStdString(exam::WrongAnswerPrintout(exam_, core_.Current()));
}

void WrongAnswerWindow::Refresh() {
  // Score Report stays enabled even with no wrong answers, so the candidate can still go back to
  // it.
  for (auto* b : {cmdPrevQ, cmdNextQ, cmdPrintQ}) b->setEnabled(!core_.Empty());
  if (core_.Empty()) {
    Text1->setPlainText(QStringLiteral("Every question of this exam was answered correctly."));
    // The hidden button keeps its place, so the remaining buttons stay where they are.
    Picture1->setVisible(false);
    return;
  }
  // The exhibit button shows only for a question that has an exhibit, the
  // first one included.
  Picture1->setVisible(core_.ExhibitVisible());
  const auto& w = core_.Current();
  Text1->setPlainText(FromCrLf(w.key.question));
  for (int k = 0; k < 4; ++k) {
    answers[k]->setPlainText(FromCrLf(w.key.answers[k]));
    correct[k]->setChecked(w.key.choices[k]);
    yours[k]->setChecked(w.yourChoices[k]);
  }
  Text6->setPlainText(FromCrLf(w.key.explanation));
  Text7->setPlainText(FromCrLf(w.key.catDesc));
}

AnswerKeyWindow::AnswerKeyWindow(Program& program, int exam) : program_(program), exam_(exam), core_(exam) {
  Grey(this, 192);
  setWindowTitle(QString::fromStdString(core_.Caption()));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  Text1 = new QLabel(this);
  // Disabled, the label shows the question's id greyed.
  Text1->setEnabled(false);
  LblRec_Count = new QLabel(this);
  lblClock = new QLabel(this);
  top->addWidget(Text1);
  top->addWidget(new QLabel(QStringLiteral("Question No."), this));
  top->addWidget(LblRec_Count);
  top->addStretch();
  top->addWidget(lblClock);
  layout->addLayout(top);
  // false makes the choices display-only, with no signals connected.
  view = new QuestionView(false, this);
  layout->addWidget(view, 2);
  Footer footer = AddFooter(layout, QStringLiteral("Explanation"), this);
  Text3 = footer.explanation;
  Text7 = footer.objective;
  Picture1 = footer.exhibit;
  cmdPrevQ = footer.prev;
  CmdNextQ = footer.next;
  cmdEnd = new QPushButton(QStringLiteral("&End"), this);
  footer.buttons->addWidget(cmdEnd);
  connect(CmdNextQ, &QPushButton::clicked, this, [this] {
    core_.Next(program_.state);
    Refresh();
  });
  connect(cmdPrevQ, &QPushButton::clicked, this, [this] {
    core_.Previous(program_.state);
    Refresh();
  });
  connect(Picture1, &QPushButton::clicked, this, [this] {
    if (core_.OpenExhibit(program_.state)) program_.ShowExhibit(this);
  });
  connect(cmdEnd, &QPushButton::clicked, this, [this] {
    // The window goes back to the first question and redraws before the program is told the review
    // has ended.
    core_.BackToFirst();
    Refresh();
    program_.EndReview(exam_);
  });
  // Once Timer1 is started below, the clock text comes from core_.Tick once a second. As a member,
  // the timer is destroyed along with the window.
  connect(&Timer1, &QTimer::timeout, this,
          [this] { lblClock->setText(QString::fromStdString(core_.Tick(program_.state))); });
  core_.Load(program.db);
  Timer1.start(1000);
  Refresh();
}

void AnswerKeyWindow::Refresh() {
  // The number is set before the empty check, so it updates even when there is nothing to show.
  LblRec_Count->setText(QString::number(core_.QuestionNumber()));
  // Exhibit visibility is also decided before the empty check, from the walk's own answer.
  Picture1->setVisible(core_.Walk().ExhibitVisible());
  if (core_.Walk().Empty()) {
    view->ShowNothing(QStringLiteral("This exam has no questions."));
    return;
  }
  const auto& q = core_.Walk().Current();
  Text1->setText(QString::number(q.id));
  // The question type alone decides between option buttons and check boxes.
  view->SetAnswerControls(q, UsesOptionButtons(q.type));
  Text3->setPlainText(FromCrLf(q.explanation));
  Text7->setPlainText(FromCrLf(q.catDesc));
}

}  // namespace exam::ui
