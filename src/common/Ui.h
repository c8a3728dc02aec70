// What core steps ask of the user. The program answers with real dialogs,
// tests and the console harness with scripted answers.
#pragma once

#include <string>

namespace common {

class Ui {
 public:
  enum class Answer { Yes, No, Cancel, Ok };
  enum class Buttons { Ok, YesNo, YesNoCancel };
  virtual ~Ui() = default;
  virtual Answer Ask(const std::string& text, const std::string& title, Buttons buttons) = 0;
  virtual void Tell(const std::string& text, const std::string& title) { Ask(text, title, Buttons::Ok); }
};

}  // namespace common
