/*
 * Builds the two windows shown before an exam starts. TestInfoCard is a frameless card of
 * read-only fields filled from the question database. Its event filter turns Return, Enter and
 * Space into a click on its Next button, and closes the card on any other typed key or on a click
 * on its frame. RulesPrompt is a small dialog whose OK and Cancel buttons report to the program,
 * and closing or escaping it counts as Cancel.
 */
#include "exam/ui/StartWindows.h"

#include <QApplication>
#include <QFormLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "exam/ExamState.h"
#include "exam/QuestionDb.h"
#include "exam/ui/Logo.h"
#include "exam/ui/Program.h"
#include "windows/WindowHelpers.h"

namespace exam::ui {

TestInfoCard::TestInfoCard(Program& program)
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint), program_(program) {
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  Frame1 = new QFrame(this);
  Frame1->setFrameShape(QFrame::Box);
  auto* head = new QHBoxLayout(Frame1);
  head->addWidget(VantryLogo(Frame1));
  auto* brand = new QLabel(QStringLiteral("Quorvex"), Frame1);
  lblProductName = new QLabel(QString::fromUtf8(kAppTitle), Frame1);
  lblVersion = new QLabel(QString::fromStdString(VersionText()), Frame1);
  head->addWidget(brand);
  head->addWidget(lblProductName, 1);
  head->addWidget(lblVersion);
  layout->addWidget(Frame1);
  lblExamNumber = new QLabel(this);
  lblExamNumber->setAlignment(Qt::AlignCenter);
  QFont examFont = lblExamNumber->font();
  examFont.setBold(true);
  lblExamNumber->setFont(examFont);
  layout->addWidget(lblExamNumber);

  auto* form = new QFormLayout;
  Text1 = new QLineEdit(this);
  Text2 = new QLineEdit(this);
  Text3 = new QLineEdit(this);
  Text4 = new QPlainTextEdit(this);
  Text5 = new QPlainTextEdit(this);
  Text6 = new QLineEdit(this);
  // The four single-line fields are collected in a QWidget list and cast back; all six fields end
  // up read-only.
  for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Text3, Text6})
    static_cast<QLineEdit*>(w)->setReadOnly(true);
  Text4->setReadOnly(true);
  Text5->setReadOnly(true);
  form->addRow(QStringLiteral("Exam Name:"), Text1);
  form->addRow(QStringLiteral("Author Name"), Text2);
  form->addRow(QStringLiteral("Copy Right"), Text3);
  form->addRow(QStringLiteral("Test Description"), Text4);
  form->addRow(QStringLiteral("Software Agreement / Disclaimer"), Text5);
  form->addRow(QStringLiteral("Number Of Questions"), Text6);
  layout->addLayout(form);
  Command1 = new QPushButton(QStringLiteral("&Next >>"), this);
  layout->addWidget(Command1, 0, Qt::AlignRight);
  connect(Command1, &QPushButton::clicked, this, [this] { program_.SplashNext(); });

  // Without test information, the fields stay empty and the product label keeps kAppTitle.
  if (auto info = ReadTestInformation(program.db)) {
    Text1->setText(QString::fromStdString(info->name));
    Text2->setText(QString::fromStdString(info->author));
    Text3->setText(QString::fromStdString(info->copyright));
    Text4->setPlainText(QString::fromStdString(info->description));
    Text5->setPlainText(QString::fromStdString(info->disclaimer));
    Text6->setText(QString::fromStdString(info->questionCount));
    // The product label then shows the exam name instead.
    lblProductName->setText(Text1->text());
  }
  // The card sees every key before its controls do.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  installEventFilter(this);
  Frame1->installEventFilter(this);
  // 640 by 520 fits within an 800 by 600 screen.
  resize(640, 520);
}

void TestInfoCard::ShowExam(int exam) { lblExamNumber->setText(QString::fromStdString(ExamName(exam))); }

// Returns true to swallow an event the card has acted on; every other event goes on to its target.
bool TestInfoCard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    // Return and Space press the card's one button, as they do any focused
    // button: the candidate who presses them means to go on.
    int pressed = static_cast<QKeyEvent*>(event)->key();
    // This test must come first because Space has non-empty text and would otherwise close the
    // card below.
    if (pressed == Qt::Key_Return || pressed == Qt::Key_Enter || pressed == Qt::Key_Space) {
      Command1->click();
      return true;
    }
  }
  // A key counts only when it types text, so Shift or an arrow key on its own leaves the card
  // open.
  bool key = event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->text().isEmpty();
  bool frameClick = watched == Frame1 && event->type() == QEvent::MouseButtonRelease;
  if (key || frameClick) {
    // Any key, or a click on the frame, abandons the exam start.
    close();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

RulesPrompt::RulesPrompt(Program& program) : program_(program) {
  setWindowTitle(QStringLiteral("Please Note..."));
  // With CustomizeWindowHint, only the title and close button are shown, so there is no minimize
  // or maximize button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  auto* Label1 =
      new QLabel(QStringLiteral("You will have 108 questions and have to answer in 120 minutes or less. "), this);
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  Label1->setWordWrap(true);
  layout->addWidget(Label1);
  auto* buttons = new QHBoxLayout;
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  layout->addLayout(buttons);
  // Cancel calls the program directly rather than going through reject.
  connect(OKButton, &QPushButton::clicked, this, [this] { program_.RulesOk(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { program_.RulesCancel(); });
}

// Escape and the title bar's close button both reach reject, so they close the dialog and then
// count as Cancel.
void RulesPrompt::reject() {
  QDialog::reject();
  program_.RulesCancel();
}

}  // namespace exam::ui
