// The practice-exam program: its main window over the question database.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "exam/ExamState.h"
#include "exam/QuestionDb.h"
#include "exam/ui/GuardedApplication.h"
#include "exam/ui/MainWindow.h"
#include "exam/ui/Program.h"

int main(int argc, char** argv) {
  exam::ui::GuardedApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vantry"));
  // The database is held in an optional so that it is opened inside the try block yet stays alive
  // after it, until app.exec() returns.
  std::optional<common::Db> db;
  std::string replaced;
  try {
    db.emplace(exam::OpenQuestionDb(&replaced));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantry: %s\n", e.what());
    QMessageBox::critical(nullptr, exam::kAppTitle,
                          QStringLiteral("The question database cannot be opened:\n%1").arg(e.what()));
    return 1;
  }
  // A non-empty `replaced` is a notice filled in by OpenQuestionDb; it is printed and shown as a
  // warning, and the program still starts.
  if (!replaced.empty()) {
    std::fprintf(stderr, "vantry: %s\n", replaced.c_str());
    QMessageBox::warning(nullptr, exam::kAppTitle, QString::fromStdString(replaced));
  }
  exam::ui::Program program(*db);
  // The lambda keeps a reference to program, which lives until main returns, after app.exec().
  app.onDatabaseError = [&program](const std::string& why) { program.DatabaseFailed(why); };
  program.Main()->showMaximized();
  return app.exec();
}
