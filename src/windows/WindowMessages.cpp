#include "windows/WindowMessages.h"

#include <QApplication>

namespace windows {

QWidget* WindowInUse(QWidget* fallback) {
  QWidget* active = QApplication::activeWindow();
  // A disabled window is one that has opened another; its messages belong
  // to that other window, which the fallback names.
  if (active && active->isVisible() && active->isEnabled()) return active;
  return fallback;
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
  QPointer<QWidget> owner = WindowInUse(fallback_ ? fallback_() : nullptr);
  QPointer<QWidget> focus = QApplication::focusWidget();
  if (owner && (!focus || focus->window() != owner)) focus = owner->focusWidget();
  Answer answer = MessageBoxUi(owner).Ask(text, title.empty() ? caption_ : title, buttons, icon);
  GiveKeysBack(owner, focus);
  return answer;
}

}  // namespace windows
