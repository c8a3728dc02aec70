// The exam window, the exhibit window and the answer window.
#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "exam/ExamSitting.h"

class QPlainTextEdit;
class QPushButton;

namespace exam::ui {

class Program;
class QuestionView;

class ExamWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ExamWindow(Program& program);
  exam::ExamSitting& core() { return core_; }
  QLabel* Text1;
  QLabel* LblRec_Count;
  // A button rather than a bordered label, so that Tab and Alt+T reach it.
  QPushButton* LblPause;
  QLabel* lblClock;
  QuestionView* view;
  QPushButton* Picture1;
  QPushButton* Command1;
  QPushButton* cmdPrevQ;
  QPushButton* CmdNextQ;
  QPushButton* cmdEndExam;
  QTimer Timer1;

  void Refresh();
  // One second of the clock.
  void Tick();

 private:
  Program& program_;
  exam::ExamSitting core_;
};

class ExhibitWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ExhibitWindow(Program& program);
  QLabel* Picture1;
  QPushButton* Command1;

 private:
  Program& program_;
};

class AnswerWindow : public QWidget {
  Q_OBJECT
 public:
  explicit AnswerWindow(Program& program);
  QLabel* id;
  QuestionView* view;
  QPlainTextEdit* Text3;
  QLabel* lblClock;
  QPushButton* cmdEnd;
  QTimer Timer1;

 private:
  Program& program_;
  long long elapsed_ = 0;
};

}  // namespace exam::ui
