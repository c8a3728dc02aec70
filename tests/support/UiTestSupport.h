// What the window tests share: the shipped data, a fresh user folder, and
// answers to the message boxes that windows ask.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class QWidget;
namespace mainwindow {
class SimulatorStart;
class MainWindow;
}  // namespace mainwindow

namespace uitest {

// Points the program at the build tree's data and at an empty user folder
// that lives as long as this object.
class Folders {
 public:
  Folders();
  QString UserDir() const { return user_.path(); }

 private:
  QTemporaryDir user_;
};

// Answers the next message box that opens with `button` and records its
// text; wait for it with Answered(). Gone before a box came, it answers none.
class MessageBoxAnswer {
 public:
  explicit MessageBoxAnswer(QMessageBox::StandardButton button);
  ~MessageBoxAnswer();
  MessageBoxAnswer(const MessageBoxAnswer&) = delete;
  MessageBoxAnswer& operator=(const MessageBoxAnswer&) = delete;
  bool Answered(int timeoutMs = 5000) const;
  QString text() const { return seen_->text; }
  QString title() const { return seen_->title; }
  QMessageBox::Icon icon() const { return seen_->icon; }
  // The window the box was shown over; null for a box of its own.
  QWidget* owner() const { return seen_->owner; }

  struct Seen {
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QPointer<QWidget> owner;
    bool stopped = false;
  };

 private:
  std::shared_ptr<Seen> seen_;
  std::shared_ptr<bool> done_;
};

// The simulator started past its agreement page, over fresh folders.
class StartedSimulator {
 public:
  StartedSimulator();
  ~StartedSimulator();
  // False when the agreement cannot be recorded or the main window cannot open.
  bool Start();
  // Closes every window and removes the folders.
  void Stop();
  mainwindow::MainWindow* Main();

 private:
  std::unique_ptr<Folders> folders_;
  std::unique_ptr<mainwindow::SimulatorStart> start_;
};

// The visible top-level windows of a type.
template <class W>
QList<W*> VisibleWindows();

// The least width that shows `caption` whole in a title bar, beside a
// window's icon and its buttons, in the title font.
int CaptionRoom(const QString& caption);

}  // namespace uitest

#include <QApplication>
namespace uitest {
template <class W>
QList<W*> VisibleWindows() {
  QList<W*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<W*>(w); t && t->isVisible()) out << t;
  return out;
}
}  // namespace uitest
