// Every window of the practice-exam program opens wholly on the screen,
// placed by the program, whatever the screen's size (run on a 1024 by 768
// screen and on a 1600 by 1000 one, and under a window manager on those, on
// the first at 125 % and on an 800 by 600 one, frames included): the exam's
// windows, the help pages and the About box, the reviews, the lab menus,
// the lab console and its side windows, the lab's score.
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

#include "StartProgram.h"
#include "exam/ui/ExamWindows.h"
#include "exam/ui/HelpWindows.h"
#include "exam/ui/LabWindows.h"
#include "exam/ui/ReviewWindows.h"
#include "exam/ui/ScoreWindow.h"
#include "exam/ui/StartWindows.h"
#include "support/WindowsOnScreen.h"

using namespace exam::ui;
using examuitest::Settle;
using examuitest::Visible;

class WindowsOnScreenTest : public QObject {
  Q_OBJECT

  QTemporaryDir home_;
  std::optional<common::Db> db_;
  std::unique_ptr<Program> program_;
  QStringList faults_;
  QSet<const QWidget*> told_;

  void Check(QWidget* window, const QString& step) {
    if (window && !QTest::qWaitForWindowExposed(window)) faults_ << step + ": not shown";
    faults_ << uitest::WindowsOffTheScreen(step, &told_);
  }

  // Checks the modal box that `open` shows, then answers it with `answer`.
  void CheckModal(const QString& step, const std::function<void()>& open, const std::function<void(QWidget*)>& answer) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box) return;
      seen = true;
      Check(box, step);
      answer(box);
    });
    open();
    if (!seen) faults_ << step + ": no box";
  }

 private slots:
  void init() { program_ = examuitest::StartProgram(home_, db_); }
  void cleanup() {
    program_.reset();
    db_.reset();
  }

  void everyWindowOpensOnTheScreen() {
    MainWindow* main = program_->Main();
    Check(main, "main window");

    // An exam, from the name box to the wrong answers.
    CheckModal(
        "name box", [&] { main->mnuExamsub[0]->trigger(); },
        [](QWidget* box) {
          auto* input = qobject_cast<QInputDialog*>(box);
          if (input) input->accept();
        });
    QVERIFY(program_->Splash());
    Check(program_->Splash(), "test information card");
    program_->Splash()->Command1->click();
    Check(program_->Rules(), "rules");
    program_->Rules()->OKButton->click();
    ExamWindow* examWindow = program_->Exam();
    QVERIFY(examWindow);
    Check(examWindow, "exam");
    examWindow->cmdEndExam->click();
    QMessageBox* question = nullptr;
    for (auto* box : examWindow->findChildren<QMessageBox*>())
      if (box->isVisible()) question = box;
    QVERIFY(question);
    Check(question, "end question");
    question->button(QMessageBox::Yes)->click();
    QTRY_VERIFY(!program_->Exam());
    Check(program_->ScoreSheet(), "score sheet");
    // Every column of its grids shows whole, the "%" one too.
    for (QTableView* grid : program_->ScoreSheet()->findChildren<QTableView*>())
      QTRY_COMPARE(grid->horizontalScrollBar()->maximum(), 0);
    program_->ScoreSheet()->CmdAnswers->click();
    Check(program_->WrongAnswers(1), "wrong answers");
    program_->ScoreReport();
    program_->ExitScoreSheet();

    // The help pages, the About box and a review.
    for (int page = 1; page <= 4; ++page) {
      main->mnuHelp[page - 1]->trigger();
      Check(program_->Help(page), QString("help page %1").arg(page));
      program_->Help(page)->Command1->click();
    }
    main->mnuHelpsubCertification->trigger();
    Check(main->findChild<AboutBox*>(), "About box");
    main->findChild<AboutBox*>()->close();
    main->menuFileSubExam[0]->trigger();
    Check(program_->Review(1), "review");
    program_->Review(1)->cmdEnd->click();

    // The labs: the menus, a console and its side windows, the score.
    program_->OpenLabMenu();
    Check(program_->LabMenu(), "lab menus");
    program_->lab.SelectedSublab = "RIP between R1 and R2";
    program_->OpenLabConsole();
    LabConsoleWindow* console = program_->LabConsole();
    QVERIFY(console);
    Check(console, "lab console");
    for (QPushButton* side : {console->cmdShowAns, console->cmdShowFlsah, console->cmdShowNetDgm}) {
      side->click();
      QWidget* window = console->InFront();
      QVERIFY(window != console);
      Check(window, side->text());
      window->close();
      Settle();
    }
    console->cmdScore->click();
    Settle();
    Check(Visible<LabScoreWindow>(), "lab score");
    QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join("\n")));
  }
};

QTEST_MAIN(WindowsOnScreenTest)
#include "WindowsOnScreenTest.moc"
