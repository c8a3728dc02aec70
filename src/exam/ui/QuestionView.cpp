/*
 * Builds the widget that shows one question above four choice rows, each row holding a check box,
 * an option button and a read-only answer box, along with helpers for the exam's text boxes. The
 * constructor lays out the grid. Only when the view is answerable does it turn clicks into
 * ChoiceToggled and OptionClicked signals, numbered 1 to 4. SetAnswerControls and ShowNothing
 * later refill the same widgets, raising filling_ around their changes so that no signal reports a
 * value the program set itself.
 */
#include "exam/ui/QuestionView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextDocument>

namespace exam::ui {

// Each CR LF pair becomes a single LF, and a lone CR or LF is left as it is.
QString FromCrLf(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QPlainTextEdit* ExamTextBox(QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setReadOnly(true);
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(9.75);
  box->setFont(font);
  // The windows that stack these boxes fit an 800 by 600 screen: each may
  // shrink to two lines, scrolling the rest.
  const int twoLines = 2 * box->fontMetrics().lineSpacing() +
                       2 * (box->frameWidth() + static_cast<int>(box->document()->documentMargin()));
  // For example, 15-pixel lines, a 1-pixel frame and a 4-pixel document margin give 2*15 + 2*(1+4)
  // = 40 pixels.
  box->setMinimumHeight(twoLines);
  return box;
}

void DisplayOnly(QWidget* box) {
  box->setAttribute(Qt::WA_TransparentForMouseEvents);
  box->setFocusPolicy(Qt::NoFocus);
}

QuestionView::QuestionView(bool answerable, QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  question = ExamTextBox(this);
  grid->addWidget(question, 0, 0, 1, 3);
  grid->setRowStretch(0, 3);
  for (int k = 0; k < 4; ++k) {
    check[k] = new QCheckBox(this);
    option[k] = new QRadioButton(this);
    // The options exclude one another by the choices stored, not by Qt,
    // so that all four can show cleared.
    option[k]->setAutoExclusive(false);
    answer[k] = ExamTextBox(this);
    answer[k]->setMaximumHeight(70);
    grid->addWidget(check[k], 1 + k, 0);
    grid->addWidget(option[k], 1 + k, 1);
    grid->addWidget(answer[k], 1 + k, 2);
    if (!answerable) {
      DisplayOnly(check[k]);
      DisplayOnly(option[k]);
      continue;
    }
    connect(check[k], &QCheckBox::toggled, this, [this, k](bool on) {
      if (!filling_) emit ChoiceToggled(k + 1, on);
    });
    connect(option[k], &QRadioButton::clicked, this, [this, k] {
      if (!filling_) emit OptionClicked(k + 1);
    });
  }
  grid->setColumnStretch(2, 1);
}

void QuestionView::SetAnswerControls(const Question& q, bool optionButtons) {
  // This is set before any widget changes because setChecked on a check box emits toggled, which
  // would otherwise be passed on as the candidate's own choice.
  filling_ = true;
  question->setPlainText(FromCrLf(q.question));
  int selected = SelectedOption(q.choices);
  for (int k = 0; k < 4; ++k) {
    answer[k]->setPlainText(FromCrLf(q.answers[k]));
    check[k]->setChecked(q.choices[k]);
    // Exactly one option is checked when selected equals some k+1. Any other value leaves all four
    // cleared, which the non-exclusive buttons allow.
    option[k]->setChecked(selected == k + 1);
    check[k]->setVisible(!optionButtons);
    option[k]->setVisible(optionButtons);
  }
  filling_ = false;
}

void QuestionView::ShowNothing(const QString& why) {
  filling_ = true;
  question->setPlainText(why);
  for (int k = 0; k < 4; ++k) {
    answer[k]->clear();
    check[k]->setChecked(false);
    check[k]->setEnabled(false);
    option[k]->setVisible(false);
  }
  filling_ = false;
}

void KeepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

}  // namespace exam::ui
