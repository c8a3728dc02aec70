#include "designer/ui/ChoiceList.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <algorithm>

namespace designer::ui {

ChoiceList::ChoiceList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemSelectionChanged, this, &ChoiceList::Follow);
}

int ChoiceList::Chosen() const {
  const auto chosen = selectedItems();
  return chosen.isEmpty() ? -1 : row(chosen.front());
}

void ChoiceList::Refill(const std::vector<std::string>& items, int chosen) {
  // The rows change under the choice: that is no choice of the user's.
  refilling_ = true;
  const int current = currentRow();
  clear();
  for (const auto& item : items) addItem(QString::fromStdString(item));
  if (chosen >= 0 && chosen < count())
    setCurrentRow(chosen, QItemSelectionModel::ClearAndSelect);
  else if (current >= 0 && count() > 0)
    setCurrentRow(std::min(current, count() - 1), QItemSelectionModel::NoUpdate);
  highlighted_ = Chosen();
  refilling_ = false;
}

void ChoiceList::Follow() {
  if (refilling_) return;
  // A click below the rows, or Ctrl with a click on the row chosen, took
  // the highlight off while the dialog still acts on that row: it stays.
  if (Chosen() < 0 && highlighted_ >= 0 && highlighted_ < count()) {
    refilling_ = true;
    setCurrentRow(highlighted_, QItemSelectionModel::ClearAndSelect);
    refilling_ = false;
    return;
  }
  highlighted_ = Chosen();
  pending_ = true;
  if (!inInput_) Settle();
}

void ChoiceList::Settle() {
  if (!pending_) return;
  pending_ = false;
  Choose(Chosen());
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && currentItem() && !currentItem()->isSelected()) {
    const int row = currentRow();
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    // The choice opened a window of its own and came back with nothing
    // chosen (a frame relay parent's sub-interface links): the key is spent.
    if (Chosen() != row) {
      event->accept();
      return;
    }
  }
  inInput_ = true;
  QListWidget::keyPressEvent(event);
  inInput_ = false;
  Settle();
}

void ChoiceList::mousePressEvent(QMouseEvent* event) {
  inInput_ = true;
  pressedAt_ = event->timestamp();
  QListWidget::mousePressEvent(event);
}

void ChoiceList::mouseDoubleClickEvent(QMouseEvent* event) {
  // The press of a second click comes as the double click alone. When the
  // first click was not here, it fell on what opened this list's dialog
  // under the pointer: both clicks were aimed there, not at this list.
  const auto interval = static_cast<unsigned long>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
  if (!pressedAt_ || event->timestamp() - *pressedAt_ > interval) {
    if (Chosen() < 0) selectionModel()->clearCurrentIndex();
    event->accept();
    return;
  }
  inInput_ = true;
  QListWidget::mouseDoubleClickEvent(event);
}

void ChoiceList::mouseReleaseEvent(QMouseEvent* event) {
  const bool pressed = inInput_;
  QListWidget::mouseReleaseEvent(event);
  inInput_ = false;
  // A click on the row already chosen chooses it again (a frame relay
  // parent's links open again), as any click does.
  if (pressed && !pending_ && Chosen() >= 0 && itemAt(event->position().toPoint()) == item(Chosen())) pending_ = true;
  Settle();
}

void ChoiceList::Choose(int row) {
  if (chosen_ && row >= 0) chosen_(row);
}

}  // namespace designer::ui
