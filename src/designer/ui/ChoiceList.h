// The list of a designer dialog whose chosen row drives what the dialog
// does (the interface to address, the link to remove). The row chosen is
// the row highlighted, however it came to be: a click, a press on one row
// and a release on another, the arrow keys, Home, End, a letter, Return on
// the row the list marks as current (which then goes on to the dialog's
// default button). The row a list makes current by itself when it takes the
// focus is chosen by nobody until then; a row chosen stays highlighted
// until another is chosen. A choice the mouse makes is heard
// when the button is let go, so that a row the pointer only passes over
// opens nothing on the way. The second click of a double click whose first
// click fell elsewhere (on the row that opened this list's dialog under the
// pointer) chooses nothing, and leaves no row for Return to take up.
#pragma once

#include <QListWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace designer::ui {

class ChoiceList : public QListWidget {
 public:
  explicit ChoiceList(QWidget* parent);
  // `chosen` hears the row the user chooses, by the mouse or by the keys.
  void OnChoice(std::function<void(int)> chosen) { chosen_ = std::move(chosen); }
  // The row the user chose, -1 for none.
  int Chosen() const;
  // Shows `items` in place of the rows, `chosen` as the row chosen (-1 for
  // none); the keys go on from the row they stood on.
  void Refill(const std::vector<std::string>& items, int chosen);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Heard whenever the highlighted row changes.
  void Follow();
  // Runs the choice `pending_` holds, once the input that made it is done.
  void Settle();
  void Choose(int row);
  std::function<void(int)> chosen_;
  bool refilling_ = false;
  // The row highlighted, kept once chosen until another is.
  int highlighted_ = -1;
  // Inside a key press, or between a mouse press and its release: a choice
  // waits for the end of it, so that the window it may open does not come
  // up in the middle of the list's own handling of the event.
  bool inInput_ = false;
  bool pending_ = false;
  // When this list last heard a mouse press: a double click began here
  // only when that press is its first click.
  std::optional<unsigned long> pressedAt_;
};

}  // namespace designer::ui
