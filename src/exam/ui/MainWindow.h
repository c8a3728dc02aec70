// The main window: the hub with the Exam, Review, Network Simulator and
// Help menus.
#pragma once

#include <QMainWindow>

class QAction;

namespace exam::ui {

class Program;

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1(Program& program);
  QAction* mnuExamsub[3];
  QAction* mnuExamsubsim;
  QAction* mnuFileSubExit;
  QAction* menuFileSubExam[3];
  QAction* mnuLoadTamsel;
  QAction* mnuHelp[4];
  QAction* mnuHelpsubCertification;

 private:
  void mnuExamsub_Click(int exam);
  void mnuFileSubExit_Click();
  void mnuLoadTamsel_Click();
  Program& program_;
};

}  // namespace exam::ui
