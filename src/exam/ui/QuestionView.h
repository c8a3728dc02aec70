// A question with its four choices, as the exam, answer and review windows
// show it: check boxes, or option buttons for a single-answer question.
#pragma once

#include <QWidget>

#include "exam/Question.h"

class QCheckBox;
class QPlainTextEdit;
class QRadioButton;
class QLabel;

namespace exam::ui {

class QuestionView : public QWidget {
  Q_OBJECT
 public:
  // `answerable`: the choices can be changed (the exam window); otherwise
  // they only show the key's or the candidate's choices.
  QuestionView(bool answerable, QWidget* parent = nullptr);
  // Shows `q` with its choices: option buttons when `optionButtons`, check
  // boxes otherwise.
  void SetAnswerControls(const Question& q, bool optionButtons);
  // No question to show.
  void ShowNothing(const QString& why);
  QCheckBox* check[4];
  QRadioButton* option[4];
  QPlainTextEdit* question;
  QPlainTextEdit* answer[4];

 signals:
  void ChoiceToggled(int k, bool on);
  void OptionClicked(int k);

 private:
  bool filling_ = false;
};

// A read-only, scrolling text box in the exam font, which may shrink to
// two lines.
QPlainTextEdit* ExamTextBox(QWidget* parent);
// Makes a check box show a value without taking clicks or the focus.
void DisplayOnly(QWidget* box);
QString FromCrLf(const std::string& text);
// A widget that, hidden, still holds its place in its layout.
void KeepPlaceWhenHidden(QWidget* widget);

}  // namespace exam::ui
