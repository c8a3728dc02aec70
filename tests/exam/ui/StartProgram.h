// The practice-exam program as the window tests start it: the shipped data,
// the user's files in the test's own folder, the question database open and
// the main window shown.
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "common/Db.h"
#include "common/Paths.h"
#include "exam/QuestionDb.h"
#include "exam/ui/MainWindow.h"
#include "exam/ui/Program.h"
#include "support/TestDb.h"

namespace examuitest {

// `db` holds the question database the program reads: it must outlive the
// program.
inline std::unique_ptr<exam::ui::Program> StartProgram(const QTemporaryDir& home, std::optional<common::Db>& db) {
  testsupport::DataDir();
  common::SetUserDir(home.path().toStdString());
  db.emplace(exam::OpenQuestionDb());
  auto program = std::make_unique<exam::ui::Program>(*db);
  program->Main()->show();
  return program;
}

// The visible top-level window of kind W, if one is shown.
template <class W>
W* Visible() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<W*>(w); found && found->isVisible()) return found;
  return nullptr;
}

// The windows closed so far are gone.
inline void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace examuitest
