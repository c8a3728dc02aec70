// A question database that fails while vantry runs (a table gone under an
// exam, a review or the score sheet): the user is told, and the program
// goes back to its main window rather than ending. The program's own
// application object carries the net for errors that a window's handler
// lets out.
#include <QCheckBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

#include "StartProgram.h"
#include "common/Paths.h"
#include "exam/QuestionDb.h"
#include "exam/ui/ExamWindows.h"
#include "exam/ui/GuardedApplication.h"
#include "exam/ui/MainWindow.h"
#include "exam/ui/Program.h"
#include "exam/ui/QuestionView.h"
#include "exam/ui/ReviewWindows.h"
#include "exam/ui/ScoreWindow.h"
#include "exam/ui/StartWindows.h"
#include "support/TestDb.h"

using namespace exam::ui;

class DatabaseFailureTest : public QObject {
  Q_OBJECT

  // Answers the name prompt of an exam start.
  static void AnswerInputBox() {
    QTimer::singleShot(0, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QInputDialog*>(w); box && box->isVisible()) box->accept();
    });
  }
  // Closes the next message box that shows, within five seconds, and
  // records its text.
  static void CloseMessage(QString* text, int triesLeft = 500) {
    QTimer::singleShot(10, [text, triesLeft] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
          *text = box->text();
          box->accept();
          return;
        }
      if (triesLeft > 0) CloseMessage(text, triesLeft - 1);
    });
  }
  ExamWindow* StartExam() {
    AnswerInputBox();
    program_->Main()->mnuExamsub[0]->trigger();
    program_->Splash()->Command1->click();
    program_->Rules()->OKButton->click();
    return program_->Exam();
  }
  // What every failure leaves: the main window, and no exam.
  void BackAtTheMainWindow(const QString& told, const char* why) {
    QVERIFY2(told.contains(QString::fromStdString(exam::UserQuestionDatabase().string())), qPrintable(told));
    QVERIFY2(told.contains(QString::fromUtf8(why)), qPrintable(told));
    QTRY_VERIFY(!program_->Exam());
    QVERIFY(!program_->ScoreSheet());
    QVERIFY(program_->Main()->isVisible());
    QCOMPARE(program_->state.ExamMode, exam::Mode::None);
  }

 private slots:
  void init() {
    program_ = examuitest::StartProgram(home_, db_);
    static_cast<GuardedApplication*>(qApp)->onDatabaseError = [this](const std::string& why) {
      program_->DatabaseFailed(why);
    };
  }
  void cleanup() {
    static_cast<GuardedApplication*>(qApp)->onDatabaseError = nullptr;
    program_.reset();
    db_.reset();
  }

  // The draw's table gone: the exam does not start.
  void anExamThatCannotBeDrawnDoesNotStart() {
    db_->Exec("DROP TABLE tblRandom");
    QString told;
    CloseMessage(&told);
    QVERIFY(!StartExam());
    BackAtTheMainWindow(told, "tblRandom");
    QVERIFY(!program_->Rules()->isVisible());
  }

  // The exam's table gone under a running exam: the next answer given
  // through the mouse fails in the window's own handler.
  void anAnswerThatCannotBeKeptEndsTheExam() {
    ExamWindow* exam = StartExam();
    QVERIFY(exam && exam->isVisible());
    db_->Exec("DROP TABLE IIS_Exam1");
    QString told;
    CloseMessage(&told);
    QAbstractButton* choice = exam->core().UseOptionButtons() ? static_cast<QAbstractButton*>(exam->view->option[0])
                                                              : static_cast<QAbstractButton*>(exam->view->check[0]);
    QTest::mouseClick(choice, Qt::LeftButton);
    BackAtTheMainWindow(told, "IIS_Exam1");
  }

  // The score sheet cannot count the exam: the exam closes all the same.
  void aScoreThatCannotBeCountedEndsTheExam() {
    QVERIFY(StartExam());
    db_->Exec("DROP TABLE cat_scores");
    QString told;
    CloseMessage(&told);
    program_->EndExam();
    BackAtTheMainWindow(told, "cat_scores");
  }

  // A review whose answer key is gone does not open.
  void aReviewWithoutItsKeyDoesNotOpen() {
    db_->Exec("DROP TABLE IIS_Exam22");
    QString told;
    CloseMessage(&told);
    program_->Main()->menuFileSubExam[1]->trigger();
    BackAtTheMainWindow(told, "IIS_Exam22");
    QVERIFY(!program_->Review(2));
  }

 private:
  QTemporaryDir home_;
  std::optional<common::Db> db_;
  std::unique_ptr<Program> program_;
};

int main(int argc, char** argv) {
  GuardedApplication app(argc, argv);
  DatabaseFailureTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "DatabaseFailureTest.moc"
