// The console text box on screen: it forwards keys and mouse clicks to the
// console's text-box model and shows the model's text and caret. It edits
// nothing itself.
#pragma once

#include <QPlainTextEdit>

#include "console/Keys.h"
#include "console/TextBox.h"

class QMenu;

namespace console::ui {

class ConsoleView : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit ConsoleView(QWidget* parent = nullptr);

  // Shows the model's text (CR LF as line breaks) and puts the caret where
  // the model has it. The text before `changedFrom` is the one shown last
  // time; only the rest is compared and redrawn.
  void Show(const TextBox& box, std::size_t changedFrom = 0);

  // The key that a key event stands for, if the console takes it.
  static std::optional<Key> Translate(const QKeyEvent& e);

  // The pop-up menu of the right button; its items do nothing.
  QMenu* mnutext1pop;

 signals:
  void KeyTyped(const console::Key& key);
  void Clicked();
  void DoubleClicked();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  bool canInsertFromMimeData(const QMimeData*) const override { return false; }
  void insertFromMimeData(const QMimeData*) override {}
  void inputMethodEvent(QInputMethodEvent* e) override;

 private:
  void PopContextMenu(const QPoint& globalPos);
  // The model's text as the view shows it now.
  std::string shown_;
};

}  // namespace console::ui
