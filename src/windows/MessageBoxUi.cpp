#include "windows/MessageBoxUi.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>

namespace windows {

QMessageBox::Icon BoxIcon(common::Ui::Icon icon) {
  switch (icon) {
    case common::Ui::Icon::Information:
      return QMessageBox::Information;
    case common::Ui::Icon::Question:
      return QMessageBox::Question;
    case common::Ui::Icon::Exclamation:
      return QMessageBox::Warning;
    case common::Ui::Icon::Critical:
      return QMessageBox::Critical;
    case common::Ui::Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

void WideEnoughForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  // Title bars commonly show the caption in bold, in the title font.
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  QFontMetrics metrics(font);
  // Beside the caption the window manager puts the window's icon and its
  // buttons, each about as wide as the bar is high.
  const int bar = std::max(box.style()->pixelMetric(QStyle::PM_TitleBarHeight), metrics.height() + 10);
  const int width = metrics.horizontalAdvance(box.windowTitle()) + 4 * bar + 2 * metrics.averageCharWidth();
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

common::Ui::Answer MessageBoxUi::Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) {
  QMessageBox::StandardButtons shown = QMessageBox::Ok;
  if (buttons == Buttons::YesNo) shown = QMessageBox::Yes | QMessageBox::No;
  if (buttons == Buttons::YesNoCancel) shown = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  // A question without a caption of its own carries the program's name.
  QString caption = title.empty() ? QApplication::applicationDisplayName() : QString::fromStdString(title);
  // A question always shows that it is one, even where its caller names no picture.
  if (icon == Icon::None && buttons != Buttons::Ok) icon = Icon::Question;
  QMessageBox box(BoxIcon(icon), caption, QString::fromStdString(text), shown, parent_);
  WideEnoughForTitle(box);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    default:
      return buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::Ok;
  }
}

}  // namespace windows
