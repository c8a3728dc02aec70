// Message boxes that belong to the window the user works in. A message a
// core step raises while the console, the lab list editor or the designer is
// in front is shown over that window, and that window takes the keys again
// once the message is answered; the next key typed goes where the user
// left off, not to a window behind it.
#pragma once

#include <functional>

#include "windows/MessageBoxUi.h"

namespace windows {

class WindowMessages : public common::Ui {
 public:
  // `fallback` names the owner of the messages when no window of the
  // program can take keys.
  explicit WindowMessages(std::function<QWidget*()> fallback = {}) : fallback_(std::move(fallback)) {}
  explicit WindowMessages(QWidget* fallback) : WindowMessages([w = QPointer<QWidget>(fallback)] { return w.data(); }) {}
  void SetFallback(std::function<QWidget*()> fallback) { fallback_ = std::move(fallback); }
  // The caption of a message that names none of its own.
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  Answer Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) override;

 private:
  std::function<QWidget*()> fallback_;
  std::string caption_;
};

// The window the user works in: the active one when it can take keys, else
// `fallback`.
QWidget* WindowInUse(QWidget* fallback);

// Brings `window` to the front with the keys on `focus` (or on whichever of
// its widgets had them last).
void GiveKeysBack(QWidget* window, QWidget* focus);

}  // namespace windows
