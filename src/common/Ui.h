// What core steps ask of the user. The program answers with real dialogs,
// tests and the console harness with scripted answers.
#pragma once

#include <string>

namespace common {

class Ui {
 public:
  enum class Answer { Yes, No, Cancel, Ok };
  enum class Buttons { Ok, YesNo, YesNoCancel };
  // The picture a message box shows beside its text; a box that names none shows none.
  enum class Icon { None, Information, Question, Exclamation, Critical };
  virtual ~Ui() = default;
  virtual Answer Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) = 0;
  void Tell(const std::string& text, const std::string& title, Icon icon = Icon::None) {
    Ask(text, title, Buttons::Ok, icon);
  }
};

}  // namespace common
