#include "designer/ui/ChoiceList.h"

#include <QKeyEvent>
#include <algorithm>

namespace designer::ui {

ChoiceList::ChoiceList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Choose(row(item)); });
}

int ChoiceList::Chosen() const {
  const auto chosen = selectedItems();
  return chosen.isEmpty() ? -1 : row(chosen.front());
}

void ChoiceList::Refill(const std::vector<std::string>& items, int chosen) {
  const int current = currentRow();
  clear();
  for (const auto& item : items) addItem(QString::fromStdString(item));
  if (chosen >= 0 && chosen < count())
    setCurrentRow(chosen, QItemSelectionModel::ClearAndSelect);
  else if (current >= 0 && count() > 0)
    setCurrentRow(std::min(current, count() - 1), QItemSelectionModel::NoUpdate);
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && currentItem() && !currentItem()->isSelected()) {
    const int row = currentRow();
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    Choose(row);
    // The choice opened a window of its own and came back with nothing
    // chosen (a frame relay parent's sub-interface links): the key is spent.
    if (Chosen() != row) {
      event->accept();
      return;
    }
  }
  const int before = Chosen();
  QListWidget::keyPressEvent(event);
  const int after = Chosen();
  if (after >= 0 && after != before) Choose(after);
}

void ChoiceList::Choose(int row) {
  if (chosen_ && row >= 0) chosen_(row);
}

}  // namespace designer::ui
