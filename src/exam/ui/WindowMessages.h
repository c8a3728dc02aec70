// Message boxes that belong to one window: shown over it, so that a message
// during a lab leaves the lab window in front rather than raising the
// program's main window over it.
#pragma once

#include "windows/MessageBoxUi.h"

namespace exam::ui {

class WindowMessages : public windows::MessageBoxUi {
 public:
  explicit WindowMessages(QWidget* owner) : MessageBoxUi(owner), owner_(owner) {}
  Answer Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace exam::ui
