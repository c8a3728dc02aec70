// The practice-exam program's windows and the state they share: which
// window opens, hides and shows which, as the user goes from the main
// window through an exam, its score and reviews, the help, and the labs.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <string>

#include "common/Db.h"
#include "exam/ExamState.h"
#include "exam/LabState.h"
#include "windows/MessageBoxUi.h"

namespace exam::ui {

class MainWindow;
class TestInfoCard;
class RulesPrompt;
class ExamWindow;
class ExhibitWindow;
class AnswerWindow;
class ScoreWindow;
class WrongAnswerWindow;
class AnswerKeyWindow;
class HelpPage;
class AboutBox;
class LabMenuWindow;
class LabConsoleWindow;

class Program : public QObject {
  Q_OBJECT
 public:
  // `db` is the question database connection, kept for the program's life.
  explicit Program(common::Db& db);
  ~Program() override;

  common::Db& db;
  ExamState state;
  LabState lab;
  windows::MessageBoxUi ui;

  MainWindow* Main() const { return main_; }

  // Exam road.
  void StartExam(int exam, const QString& candidateName);
  void SplashNext();
  void RulesOk();
  void RulesCancel();
  void ShowExhibit(QWidget* from);
  void ExhibitReturn();
  void ShowAnswer();
  void AnswerReturn();
  // End Exam and the exam window's close box: asks first, naming the
  // questions left unanswered; Yes ends the exam, No goes back to it.
  void AskToEndExam();
  // The clock reached zero: says so, then ends the exam.
  void TimeUp();
  // Ends the exam into the score sheet without asking.
  void EndExam();
  void ViewWrongAnswers();
  void ScoreReport();
  void ExitScoreSheet();
  // Answer-key reviews, help, About.
  void OpenReview(int exam);
  void EndReview(int exam);
  void OpenHelp(int page);
  void HelpReturn(int page);
  void OpenAbout();
  // The question database failed under a window: the user is told, and
  // every exam, review and score window closes back to the main window.
  void DatabaseFailed(const std::string& why);
  // Labs.
  void OpenLabMenu();
  // A sublab chosen in the lab menus. Another sublab than the open one
  // replaces it only when the user agrees to leave the open one (its work
  // is lost); otherwise the open one stays the chosen sublab.
  void ChooseSublab(const std::string& name, common::Ui& ui);
  // Brings the lab console forward, opened on the chosen sublab when none is open.
  void OpenLabConsole();
  void LabScoreClosed();

  // The windows open now (null when not).
  TestInfoCard* Splash() const;
  RulesPrompt* Rules() const;
  ExamWindow* Exam() const;
  ExhibitWindow* Exhibit() const;
  AnswerWindow* Answer() const;
  ScoreWindow* ScoreSheet() const;
  WrongAnswerWindow* WrongAnswers(int exam) const;
  AnswerKeyWindow* Review(int exam) const;
  HelpPage* Help(int page) const;
  LabMenuWindow* LabMenu() const;
  LabConsoleWindow* LabConsole() const;

 private:
  void CloseExamSide();
  // Runs a step that reads the question database; false, after
  // DatabaseFailed, when the database fails it.
  bool Guarded(const std::function<void()>& step);
  MainWindow* main_ = nullptr;
  QPointer<TestInfoCard> splash_;
  QPointer<RulesPrompt> rules_;
  QPointer<ExamWindow> exam_;
  QPointer<QMessageBox> endQuestion_;
  QPointer<ExhibitWindow> exhibit_;
  QPointer<AnswerWindow> answer_;
  QPointer<ScoreWindow> score_;
  std::array<QPointer<WrongAnswerWindow>, 3> wrong_;
  std::array<QPointer<AnswerKeyWindow>, 3> review_;
  std::array<QPointer<HelpPage>, 4> help_;
  QPointer<AboutBox> about_;
  QPointer<LabMenuWindow> labMenu_;
  QPointer<LabConsoleWindow> labConsole_;
};

}  // namespace exam::ui
