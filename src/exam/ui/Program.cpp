#include "exam/ui/Program.h"

#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "exam/ExamSitting.h"
#include "exam/QuestionDb.h"
#include "exam/Scoring.h"
#include "exam/ui/ExamWindows.h"
#include "exam/ui/HelpWindows.h"
#include "exam/ui/LabWindows.h"
#include "exam/ui/MainWindow.h"
#include "exam/ui/ReviewWindows.h"
#include "exam/ui/ScoreWindow.h"
#include "exam/ui/StartWindows.h"
#include "windows/WindowHelpers.h"

namespace exam::ui {

namespace {

// A window's close box does what its own way out does (End Exam, Return,
// Score Report ...), so that no window is left hidden with nothing to
// bring it back.
class CloseBox : public QObject {
 public:
  CloseBox(QWidget* window, std::function<void()> wayOut) : QObject(window), wayOut_(std::move(wayOut)) {
    window->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::Close || !e->spontaneous()) return false;
    e->ignore();
    QTimer::singleShot(0, parent(), wayOut_);
    return true;
  }

 private:
  std::function<void()> wayOut_;
};

// Shows a window in front, maximized as the exam windows are.
void Front(QWidget* w) {
  w->showMaximized();
  w->raise();
  w->activateWindow();
}

}  // namespace

Program::Program(common::Db& database) : db(database) {
  windows::KeepWindowsOnScreen();
  main_ = new MainWindow(*this);
  ui.SetParent(main_);
}

Program::~Program() {
  for (QWidget* w : std::initializer_list<QWidget*>{splash_, rules_, exam_, exhibit_, answer_, score_, about_, labMenu_,
                                                    labConsole_})
    delete w;
  for (auto& w : wrong_) delete w.data();
  for (auto& w : review_) delete w.data();
  for (auto& w : help_) delete w.data();
  delete main_;
}

void Program::StartExam(int exam, const QString& candidateName) {
  state.ExamMode = exam::Taking(exam);
  state.CandidateName = candidateName.toStdString();
  if (!splash_ && !Guarded([&] { splash_ = new TestInfoCard(*this); })) return;
  splash_->ShowExam(exam);
  splash_->show();
  splash_->raise();
}

void Program::SplashNext() {
  if (!rules_) rules_ = new RulesPrompt(*this);
  rules_->show();
  rules_->raise();
  if (splash_) splash_->hide();
}

void Program::RulesOk() {
  if (!exam::IsTaking(state.ExamMode)) return;
  if (!Guarded([&] { exam_ = new ExamWindow(*this); })) return;
  if (splash_) splash_->hide();
  rules_->hide();
  if (!exam_->core().Drawn()) {
    // Too few questions to draw: the candidate has been told, and goes back
    // to the main window rather than into an exam with nothing to answer.
    delete exam_.data();
    state.ExamMode = exam::Mode::None;
    state.QuestionNo = 0;
    main_->show();
    main_->raise();
    return;
  }
  new CloseBox(exam_, [this] { AskToEndExam(); });
  Front(exam_);
  main_->hide();
}

void Program::RulesCancel() {
  main_->show();
  main_->raise();
}

void Program::ShowExhibit(QWidget* from) {
  delete exhibit_.data();
  exhibit_ = new ExhibitWindow(*this);
  new CloseBox(exhibit_, [this] { ExhibitReturn(); });
  Front(exhibit_);
  from->hide();
}

void Program::ExhibitReturn() {
  int exam = ExamOf(state.ExamMode);
  if (exam::IsReviewing(state.ExamMode) && review_[exam - 1]) Front(review_[exam - 1]);
  for (int k = 1; k <= 3; ++k) {
    if (state.WrongAnswerMode == k) {
      if (wrong_[k - 1]) Front(wrong_[k - 1]);
    } else if (state.ExamMode == exam::Taking(k) && exam_) {
      Front(exam_);
    }
  }
  if (exhibit_) exhibit_->close();
}

void Program::ShowAnswer() {
  delete answer_.data();
  if (!Guarded([&] { answer_ = new AnswerWindow(*this); })) return;
  new CloseBox(answer_, [this] { AnswerReturn(); });
  Front(answer_);
  exam_->hide();
}

void Program::AnswerReturn() {
  if (answer_) answer_->close();
  if (exam_) Front(exam_);
}

void Program::AskToEndExam() {
  if (!exam_ || exam_->core().Ended()) return;
  if (endQuestion_) {
    endQuestion_->raise();
    return;
  }
  // Asked without blocking: the clock goes on meanwhile, and a time-out
  // takes the question away rather than waiting behind it.
  endQuestion_ =
      new QMessageBox(QMessageBox::Question, QString::fromUtf8(kAppTitle),
                      QString::fromStdString(exam_->core().EndQuestion()), QMessageBox::Yes | QMessageBox::No, exam_);
  endQuestion_->setDefaultButton(QMessageBox::No);
  endQuestion_->setAttribute(Qt::WA_DeleteOnClose);
  connect(endQuestion_, &QMessageBox::finished, this, [this](int answer) {
    endQuestion_.clear();
    if (answer == QMessageBox::Yes) EndExam();
  });
  endQuestion_->open();
}

void Program::TimeUp() {
  if (!exam_ || exam_->core().Ended()) return;
  exam_->core().End();
  exam_->Timer1.stop();
  if (endQuestion_) {
    endQuestion_->disconnect(this);
    endQuestion_->close();
  }
  // The message is read over the exam, whatever window was in front.
  if (exhibit_) exhibit_->close();
  if (answer_) answer_->close();
  Front(exam_);
  auto* box = new QMessageBox(QMessageBox::Information, QString::fromUtf8(kAppTitle), QString::fromUtf8(kTimeUpMessage),
                              QMessageBox::Ok, exam_);
  windows::WideEnoughForTitle(*box);
  box->setAttribute(Qt::WA_DeleteOnClose);
  connect(box, &QMessageBox::finished, this, [this] { EndExam(); });
  box->open();
}

void Program::EndExam() {
  if (!exam_) return;
  exam_->core().End();
  exam_->Timer1.stop();
  // A time-out may come while the exhibit or the answer is in front: they
  // go with the exam.
  if (exhibit_) exhibit_->close();
  if (answer_) answer_->close();
  if (!Guarded([&] { score_ = new ScoreWindow(*this); })) return;
  new CloseBox(score_, [this] { ExitScoreSheet(); });
  Front(score_);
  exam_->close();
}

void Program::ViewWrongAnswers() {
  int exam = ExamOf(state.ExamMode);
  if (exam < 1) return;
  if (!wrong_[exam - 1]) {
    if (!Guarded([&] { wrong_[exam - 1] = new WrongAnswerWindow(*this, exam); })) return;
    new CloseBox(wrong_[exam - 1], [this] { ScoreReport(); });
  }
  score_->hide();
  Front(wrong_[exam - 1]);
}

void Program::ScoreReport() {
  for (auto& w : wrong_)
    if (w) w->hide();
  if (score_) Front(score_);
}

void Program::ExitScoreSheet() {
  if (!Guarded([&] { exam::Scoring::ClearExam(db, state); })) return;
  CloseExamSide();
  main_->show();
}

void Program::CloseExamSide() {
  for (QWidget* w : std::initializer_list<QWidget*>{exam_, exhibit_, answer_, score_})
    if (w) w->close();
  for (auto& w : wrong_) delete w.data();
}

bool Program::Guarded(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const common::DbError& e) {
    DatabaseFailed(e.what());
    return false;
  }
}

void Program::DatabaseFailed(const std::string& why) {
  // Nothing read from a failing database is shown as if it were sound: the
  // exam side and the reviews go, and the main window comes back.
  if (exam_) exam_->Timer1.stop();
  if (endQuestion_) {
    endQuestion_->disconnect(this);
    endQuestion_->close();
  }
  for (QWidget* w : std::initializer_list<QWidget*>{splash_, rules_})
    if (w) w->hide();
  CloseExamSide();
  for (auto& w : review_)
    if (w) w->hide();
  state.ExamMode = exam::Mode::None;
  state.QuestionNo = 0;
  main_->show();
  main_->raise();
  ui.Tell("The question database " + exam::UserQuestionDatabase().string() + " cannot be used: " + why +
              ". The exam or review was closed. If the database is damaged, vantry replaces it with its shipped "
              "copy when it starts again.",
          kAppTitle, common::Ui::Icon::Critical);
}

void Program::OpenReview(int exam) {
  state.ExamMode = exam::Reviewing(exam);
  if (!review_[exam - 1]) {
    if (!Guarded([&] { review_[exam - 1] = new AnswerKeyWindow(*this, exam); })) return;
    new CloseBox(review_[exam - 1], [this, exam] { review_[exam - 1]->cmdEnd->click(); });
  }
  Front(review_[exam - 1]);
  main_->hide();
}

void Program::EndReview(int exam) {
  main_->show();
  if (review_[exam - 1]) review_[exam - 1]->hide();
}

void Program::OpenHelp(int page) {
  if (!help_[page - 1]) {
    help_[page - 1] = new HelpPage(*this, page);
    new CloseBox(help_[page - 1], [this, page] { HelpReturn(page); });
  }
  // A menu entry opens its own page, wherever links led the window before.
  help_[page - 1]->ShowOwnPage();
  Front(help_[page - 1]);
}

void Program::HelpReturn(int page) {
  if (help_[page - 1]) help_[page - 1]->hide();
  main_->show();
}

void Program::OpenAbout() {
  if (!about_) about_ = new AboutBox(main_);
  about_->show();
  about_->raise();
}

void Program::OpenLabMenu() {
  if (!labMenu_) labMenu_ = new LabMenuWindow(*this);
  labMenu_->show();
  labMenu_->raise();
}

void Program::ChooseSublab(const std::string& name, common::Ui& ui) {
  if (labConsole_ && labConsole_->Sublab() != name) {
    std::string open = labConsole_->Sublab();
    auto answer = ui.Ask("The lab \"" + open + "\" is open. Leave it and open \"" + name +
                             "\"?\nWhat was done in it is lost. No keeps \"" + open + "\" open.",
                         kAppTitle, common::Ui::Buttons::YesNo, common::Ui::Icon::Question);
    if (answer != common::Ui::Answer::Yes) {
      OpenLabConsole();
      return;
    }
    // The lab state is one for the program: the old console and its side
    // windows go before the new one takes it over.
    delete labConsole_;
  }
  lab.SelectedSublab = name;
  OpenLabConsole();
}

void Program::OpenLabConsole() {
  if (!labConsole_) labConsole_ = new LabConsoleWindow(*this);
  labConsole_->show();
  // With a side window open, that is where the user works.
  windows::BringForward(labConsole_->InFront());
}

void Program::LabScoreClosed() { OpenLabMenu(); }

TestInfoCard* Program::Splash() const { return splash_; }
RulesPrompt* Program::Rules() const { return rules_; }
ExamWindow* Program::Exam() const { return exam_; }
ExhibitWindow* Program::Exhibit() const { return exhibit_; }
AnswerWindow* Program::Answer() const { return answer_; }
ScoreWindow* Program::ScoreSheet() const { return score_; }
WrongAnswerWindow* Program::WrongAnswers(int exam) const { return wrong_.at(exam - 1); }
AnswerKeyWindow* Program::Review(int exam) const { return review_.at(exam - 1); }
HelpPage* Program::Help(int page) const { return help_.at(page - 1); }
LabMenuWindow* Program::LabMenu() const { return labMenu_; }
LabConsoleWindow* Program::LabConsole() const { return labConsole_; }

}  // namespace exam::ui
