// The wrong-answer reviews (one window per exam) and the answer-key reviews.
#pragma once

#include <QTimer>
#include <QWidget>

#include "exam/Reviews.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace exam::ui {

class Program;
class QuestionView;

// Form41, Form42, Form43.
class WrongAnswerWindow : public QWidget {
  Q_OBJECT
 public:
  WrongAnswerWindow(Program& program, int exam);
  exam::WrongAnswerReview& core() { return core_; }
  // The question in view as Print Question prints it.
  QString TextToPrint() const;
  QPlainTextEdit* Text1;
  QPlainTextEdit* answers[4];
  QCheckBox* correct[4];
  QCheckBox* yours[4];
  QPlainTextEdit* Text6;
  QPlainTextEdit* Text7;
  QPushButton* Picture1;
  QPushButton* cmdPrevQ;
  QPushButton* cmdNextQ;
  QPushButton* cmdPrintQ;
  QPushButton* cmdScoreRep;
  void Refresh();

 private:
  Program& program_;
  int exam_;
  exam::WrongAnswerReview core_;
};

// Form11, Form12, Form13.
class AnswerKeyWindow : public QWidget {
  Q_OBJECT
 public:
  AnswerKeyWindow(Program& program, int exam);
  exam::AnswerKeyReview& core() { return core_; }
  QLabel* Text1;
  QLabel* LblRec_Count;
  QLabel* lblClock;
  QuestionView* view;
  QPlainTextEdit* Text3;
  QPlainTextEdit* Text7;
  QPushButton* Picture1;
  QPushButton* cmdPrevQ;
  QPushButton* CmdNextQ;
  QPushButton* cmdEnd;
  QTimer Timer1;
  void Refresh();

 private:
  Program& program_;
  int exam_;
  exam::AnswerKeyReview core_;
};

}  // namespace exam::ui
