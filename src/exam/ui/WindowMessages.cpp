#include "exam/ui/WindowMessages.h"

#include "exam/ExamState.h"

namespace exam::ui {

common::Ui::Answer WindowMessages::Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) {
  Answer answer = MessageBoxUi::Ask(text, title.empty() ? std::string(kAppTitle) : title, buttons, icon);
  // The owner takes the keys again once the message is read.
  if (owner_) owner_->activateWindow();
  return answer;
}

}  // namespace exam::ui
