// The practice-exam program as the window tests start it: the shipped data,
// the user's files in the test's own folder, the question database open and
// the main window shown.
#pragma once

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

}  // namespace examuitest
