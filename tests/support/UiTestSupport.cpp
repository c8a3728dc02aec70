/*
 * Sets up what the window tests share. Folders points the program at the build data and at a
 * temporary user folder. MessageBoxAnswer polls for the next modal message box, records what it
 * shows and clicks a button on it. StartedSimulator records the agreement and opens the main
 * window; Start must come before Main, and Stop, which the destructor also runs, deletes the
 * windows before the folders go. CaptionRoom measures the width a caption needs in a title bar.
 */
#include "support/UiTestSupport.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

#include "common/LicenceAgreement.h"
#include "common/Paths.h"
#include "mainwindow/SimulatorStart.h"
#include "support/TestDb.h"

namespace uitest {

Folders::Folders() {
  common::SetDataDir(testsupport::DataDir());
  common::SetUserDir(user_.path().toStdString());
}

namespace {
// Looks for the box for about five seconds, then gives up.
void AnswerWhenShown(QMessageBox::StandardButton button, std::shared_ptr<MessageBoxAnswer::Seen> seen,
                     std::shared_ptr<bool> done, int triesLeft = 500) {
  // Polls every 10 ms. The lambda holds shared copies of seen and done, so a timer that fires
  // after its MessageBoxAnswer is gone still reads valid state and stops on seen->stopped.
  QTimer::singleShot(10, [=] {
    if (seen->stopped) return;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (triesLeft > 0) AnswerWhenShown(button, seen, done, triesLeft - 1);
      return;
    }
    seen->text = box->text();
    seen->title = box->windowTitle();
    seen->icon = box->icon();
    seen->owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    *done = true;
    box->button(button)->click();
  });
}
}  // namespace

MessageBoxAnswer::MessageBoxAnswer(QMessageBox::StandardButton button)
    : seen_(std::make_shared<Seen>()), done_(std::make_shared<bool>(false)) {
  AnswerWhenShown(button, seen_, done_);
}

// Any timer still pending then returns without answering a box.
MessageBoxAnswer::~MessageBoxAnswer() { seen_->stopped = true; }

bool MessageBoxAnswer::Answered(int timeoutMs) const {
  // qWaitFor runs the event loop while waiting, so the polling timers can fire.
  return QTest::qWaitFor([this] { return *done_; }, timeoutMs);
}

StartedSimulator::StartedSimulator() = default;
StartedSimulator::~StartedSimulator() { Stop(); }

bool StartedSimulator::Start() {
  // The folders are in place before the agreement is recorded.
  folders_ = std::make_unique<Folders>();
  if (!common::RecordAgreement()) return false;
  start_ = std::make_unique<mainwindow::SimulatorStart>();
  // An empty string from Initialize means the start succeeded.
  return start_->Initialize().isEmpty();
}

void StartedSimulator::Stop() {
  start_.reset();
  // A window may own other top-level windows: each goes once, whoever goes first.
  QList<QPointer<QWidget>> left;
  // Every window is held as a QPointer before any delete. A window already deleted by the window
  // that owns it then reads as null, and deleting null does nothing.
  for (QWidget* w : QApplication::topLevelWidgets()) left << w;
  for (auto& w : left) delete w.data();
  // The user folder is removed only after every window has gone.
  folders_.reset();
}

mainwindow::MainWindow* StartedSimulator::Main() { return start_->Main(); }

int CaptionRoom(const QString& caption) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  QFontMetrics metrics(font);
  // Adds three title-bar slots, each the font's height plus 10: with a height of 16, 78 pixels
  // beyond the caption's width.
  return metrics.horizontalAdvance(caption) + 3 * (metrics.height() + 10);
}

}  // namespace uitest
