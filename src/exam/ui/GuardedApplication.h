// The practice-exam program's application object. Every event goes through
// it, so a database error that a window's own handler lets out (a question
// table gone while an exam runs) reaches the program's recovery here rather
// than ending the program.
#pragma once

#include <QApplication>
#include <functional>
#include <string>

namespace exam::ui {

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  // Told the error; without it the error goes on as before.
  std::function<void(const std::string&)> onDatabaseError;
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace exam::ui
