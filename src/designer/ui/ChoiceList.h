// The list of a designer dialog whose chosen row drives what the dialog
// does (the interface to address, the link to remove). The keys choose as
// a click does: the row the arrow keys, Home, End or a letter move to is
// chosen, and Return chooses the row the list marks as current, then goes
// on to the dialog's default button. The row a list makes current by itself
// when it takes the focus is chosen by nobody until then.
#pragma once

#include <QListWidget>
#include <functional>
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

 private:
  void Choose(int row);
  std::function<void(int)> chosen_;
};

}  // namespace designer::ui
