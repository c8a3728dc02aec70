/*
 * Keeps one stored pointer to the window that owns messages. MessagesOwnedBy sets it for its
 * lifetime and restores the one before it when destroyed. WindowMessages::Ask picks the owner
 * (declared, else the fallback, dropped if hidden) and shows the message box over it. GiveKeysBack
 * then returns the keys to where they were.
 */
#include "windows/WindowMessages.h"

#include <QApplication>

namespace windows {

namespace {
// One user-interface thread: the owner declared by the handler running now.
QPointer<QWidget>& DeclaredOwner() {
  static QPointer<QWidget> owner;
  return owner;
}
}  // namespace

// The owner before this one is kept, so nested owners unwind in reverse order of creation.
MessagesOwnedBy::MessagesOwnedBy(QWidget* window) : previous_(DeclaredOwner()) { DeclaredOwner() = window; }

MessagesOwnedBy::~MessagesOwnedBy() { DeclaredOwner() = previous_; }

QWidget* MessageOwner() {
  QWidget* owner = DeclaredOwner();
  // A declared widget since deleted reads as null, so there is no owner.
  return owner ? owner->window() : nullptr;
}

void GiveKeysBack(QWidget* window, QWidget* focus) {
  if (!window || !window->isVisible()) return;
  window->raise();
  window->activateWindow();
  if (focus && focus->window() == window && focus->isEnabled())
    focus->setFocus(Qt::OtherFocusReason);
  else if (QWidget* last = window->focusWidget())
    last->setFocus(Qt::OtherFocusReason);
}

common::Ui::Answer WindowMessages::Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) {
  QPointer<QWidget> owner = MessageOwner();
  if (!owner && fallback_) owner = fallback_();
  // A window gone from the screen cannot hold a message: it stands alone.
  if (owner && !owner->isVisible()) owner = nullptr;
  QPointer<QWidget> focus = QApplication::focusWidget();
  // If the keys were in another window, the owner's own last focused widget takes them back
  // instead.
  if (owner && (!focus || focus->window() != owner)) focus = owner->focusWidget();
  Answer answer = MessageBoxUi(owner).Ask(text, title.empty() ? caption_ : title, buttons, icon);
  GiveKeysBack(owner, focus);
  return answer;
}

}  // namespace windows
