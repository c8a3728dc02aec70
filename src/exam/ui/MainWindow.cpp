/*
 * Builds the hub window's menu bar and routes each entry to Program or to a local handler. The
 * numbered entries for exams, reviews and help pages pass their loop index plus one, so they are
 * numbered from 1.
 */
#include "exam/ui/MainWindow.h"

#include <QApplication>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>

#include "exam/ExamState.h"
#include "exam/ui/Program.h"
#include "exam/ui/Simulator.h"

namespace exam::ui {

MainWindow::MainWindow(Program& program) : program_(program) {
  setWindowTitle(QStringLiteral("Quorvex"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  // The background takes the palette's Dark color, and setAutoFillBackground above makes the
  // window paint it.
  pal.setColor(QPalette::Window, pal.color(QPalette::Dark));
  setPalette(pal);

  QMenu* mnuExam = menuBar()->addMenu(QStringLiteral("&Exam"));
  // Each exam by its number: one key press chooses it.
  const char* const exams[] = {"Vantry Practice Exam #&1", "Vantry Practice Exam #&2", "Vantry Practice Exam #&3"};
  for (int k = 0; k < 3; ++k) {
    mnuExamsub[k] = mnuExam->addAction(QString::fromUtf8(exams[k]));
    // k is captured by value, so each entry keeps its own number: the entry at k = 1 ("#&2")
    // starts exam 2.
    connect(mnuExamsub[k], &QAction::triggered, this, [this, k] { StartExam(k + 1); });
  }
  mnuExamsubsim = mnuExam->addAction(QStringLiteral("Vantry Lab Exam &Simulations"));
  connect(mnuExamsubsim, &QAction::triggered, this, [this] { program_.OpenLabMenu(); });
  mnuFileSubExit = mnuExam->addAction(QStringLiteral("&Exit"));
  connect(mnuFileSubExit, &QAction::triggered, this, [this] { Quit(); });

  QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("&Review"));
  const char* const reviews[] = {"Re&view Exam #1", "Rev&iew Exam #2", "Revi&ew Exam #3"};
  for (int k = 0; k < 3; ++k) {
    menuFileSubExam[k] = mnuFile->addAction(QString::fromUtf8(reviews[k]));
    connect(menuFileSubExam[k], &QAction::triggered, this, [this, k] { program_.OpenReview(k + 1); });
  }

  // This is an action placed straight on the menu bar, so one click runs it with no drop-down.
  mnuLoadTamsel = menuBar()->addAction(QStringLiteral("&Network Simulator"));
  connect(mnuLoadTamsel, &QAction::triggered, this, [this] { OpenSimulator(); });

  QMenu* mnuhelp = menuBar()->addMenu(QStringLiteral("&Help"));
  const char* const pages[] = {"&Navigation", "&Certification", "&Read Me", "&Ordering"};
  for (int k = 0; k < 4; ++k) {
    mnuHelp[k] = mnuhelp->addAction(QString::fromUtf8(pages[k]));
    connect(mnuHelp[k], &QAction::triggered, this, [this, k] { program_.OpenHelp(k + 1); });
  }
  // About is added after the loop, so it is not one of the numbered pages and opens About instead.
  mnuHelpsubCertification = mnuhelp->addAction(QStringLiteral("&About "));
  connect(mnuHelpsubCertification, &QAction::triggered, this, [this] { program_.OpenAbout(); });
}

void MainWindow::StartExam(int exam) {
  // ok stays false unless the dialog is accepted, which is how Cancel is told apart from an empty
  // name.
  bool ok = false;
  QString name = QInputDialog::getText(this, QStringLiteral("Type_Name"), QStringLiteral("Please Type your Name"),
                                       QLineEdit::Normal, QStringLiteral("Candidate's Name"), &ok);
  // Cancel means the candidate does not want to start: no exam, nothing changed.
  if (!ok) return;
  // The name goes on as typed, so an empty name or the untouched default text is passed along too.
  program_.StartExam(exam, name);
}

void MainWindow::Quit() {
  // Only Yes ends the event loop; No or closing the box keeps the program running.
  if (QMessageBox::warning(this, kAppTitle, QStringLiteral("Do you really want to Quit?"),
                           QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
    QApplication::exit(0);
}

void MainWindow::OpenSimulator() {
  // An empty result counts as success, and any other text is shown to the user as a warning.
  QString problem = CreateSimulator();
  if (!problem.isEmpty()) QMessageBox::warning(this, kAppTitle, problem);
}

}  // namespace exam::ui
