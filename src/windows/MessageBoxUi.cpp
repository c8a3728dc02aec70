#include "windows/MessageBoxUi.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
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

QString ShownCaption(const QString& caption) {
  // The desktop adds the program's display name, where the program gave
  // one (Qt reads its name then), unless the caption already ends with it.
  const QString program = QGuiApplication::applicationDisplayName();
  if (program.isEmpty() || program == QCoreApplication::applicationName() || caption.endsWith(program)) return caption;
  return caption.isEmpty() ? program : caption + QStringLiteral(" \u2014 ") + program;
}

void WideEnoughForTitle(QDialog& box) {
  // Title bars commonly show the caption in bold, in the title font.
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  QFontMetrics metrics(font);
  // Beside the caption the window manager puts the window's icon and its
  // buttons, each about as wide as the bar is high.
  const int bar = std::max(box.style()->pixelMetric(QStyle::PM_TitleBarHeight), metrics.height() + 10);
  const int width =
      metrics.horizontalAdvance(ShownCaption(box.windowTitle())) + 4 * bar + 2 * metrics.averageCharWidth();
  // Message and input boxes size themselves to their layout when shown,
  // whatever their least width says: the room goes into the layout, which
  // an input box builds only when its size is first asked.
  box.minimumSizeHint();
  auto* room = new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
  auto* column = qobject_cast<QBoxLayout*>(box.layout());
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
  } else if (column &&
             (column->direction() == QBoxLayout::TopToBottom || column->direction() == QBoxLayout::BottomToTop)) {
    column->addSpacerItem(room);
  } else {
    delete room;
    box.setMinimumWidth(std::max(box.minimumWidth(), width));
  }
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
