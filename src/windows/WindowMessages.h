// Message boxes that belong to the window the user works in. A message a
// core step raises while the user acts in the console, the lab list editor
// or the designer is shown over that window, and that window takes the keys
// again once the message is answered; the next key typed goes where the user
// left off, not to a window behind it.
//
// The window says so itself: the handler of its button, key or menu item
// declares a MessagesOwnedBy for the time the step runs. Which window happens
// to be active plays no part: just after a file dialog closes, for one,
// there may be none, or a disabled one behind.
#pragma once

#include <QPointer>
#include <functional>

#include "windows/MessageBoxUi.h"

namespace windows {

// While it lives, the messages of core steps belong to `window`. Nested
// owners (a dialog opened by a window's button) take over until they end.
class MessagesOwnedBy {
 public:
  explicit MessagesOwnedBy(QWidget* window);
  ~MessagesOwnedBy();
  MessagesOwnedBy(const MessagesOwnedBy&) = delete;
  MessagesOwnedBy& operator=(const MessagesOwnedBy&) = delete;

 private:
  QPointer<QWidget> previous_;
};

// The window that owns messages now, if one said so.
QWidget* MessageOwner();

class WindowMessages : public common::Ui {
 public:
  // `fallback` names the owner of the messages when no window has said
  // that it owns them.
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

// Brings `window` to the front with the keys on `focus` (or on whichever of
// its widgets had them last).
void GiveKeysBack(QWidget* window, QWidget* focus);

}  // namespace windows
