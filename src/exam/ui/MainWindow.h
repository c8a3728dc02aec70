// The main window: the hub with the Exam, Review, Network Simulator and
// Help menus.
#pragma once

#include <QMainWindow>

class QAction;

namespace exam::ui {

class Program;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(Program& program);
  QAction* mnuExamsub[3];
  QAction* mnuExamsubsim;
  QAction* mnuFileSubExit;
  QAction* menuFileSubExam[3];
  QAction* mnuLoadTamsel;
  QAction* mnuHelp[4];
  QAction* mnuHelpsubCertification;

 private:
  void StartExam(int exam);
  void Quit();
  void OpenSimulator();
  Program& program_;
};

}  // namespace exam::ui
