// The score sheet.
#pragma once

#include <QWidget>

#include "exam/Scoring.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace exam::ui {

class Program;

class ScoreWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ScoreWindow(Program& program);
  const ScoreSheet& sheet() const { return sheet_; }
  // The score sheet as the Print button prints it.
  QString TextToPrint() const;
  QLabel* lblExamTitle;
  QLabel* lblExamNumber;
  QLabel* lblCandName;
  QLabel* lblExamDate;
  QLabel* lblExamTime;
  QLabel* lblPassScore;
  QLabel* lblScoreObtained;
  QLabel* Label1;
  // The categories with their results, one row each.
  QTableWidget* results;
  QPushButton* cmdPrint;
  QPushButton* CmdAnswers;
  QPushButton* CmdExit;

 private:
  Program& program_;
  ScoreSheet sheet_;
};

}  // namespace exam::ui
