// What the window tests of both programs check alike: a network's picture
// seen whole in its window, the access keys of a window's menus, and the
// windows shown wholly on the screen. Each check gives what is wrong,
// named, or nothing.
#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStringList>
#include <cmath>

#include "windows/WindowHelpers.h"

namespace uitest {

// The picture `own` as `shown` (a label in a scroll area) shows it: whole,
// with no scroll bar, its shape kept, never enlarged and never below the
// readable scale.
inline QString PictureNotWhole(const QLabel* shown, const QImage& own) {
  const QPixmap drawn = shown->pixmap();
  auto* area =
      qobject_cast<const QScrollArea*>(shown->parentWidget() ? shown->parentWidget()->parentWidget() : nullptr);
  if (own.isNull() || drawn.isNull() || !area) return "no picture shown";
  const QString seen = QString("%1x%2 shown at %3x%4 in %5x%6")
                           .arg(own.width())
                           .arg(own.height())
                           .arg(drawn.width())
                           .arg(drawn.height())
                           .arg(area->viewport()->width())
                           .arg(area->viewport()->height());
  if (area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible()) return "scrolls: " + seen;
  if (!area->viewport()->rect().contains(shown->geometry()) || shown->size() != drawn.size()) return "cut: " + seen;
  const double scale = double(drawn.width()) / own.width();
  if (std::abs(double(drawn.height()) / own.height() - scale) * own.height() > 1) return "misshapen: " + seen;
  if (scale > 1 || scale < windows::kReadablePictureScale) return "scaled past what reads: " + seen;
  return {};
}

// Every item of `items` and of their menus has an access key, and no two
// items of one menu (or of the menu bar) share one. `where` names the
// menu in what is given back ("main window > &Help").
inline QStringList AccessKeyFaults(const QList<QAction*>& items, const QString& where) {
  QStringList faults;
  QMap<QString, QString> owners;
  for (QAction* item : items) {
    if (item->isSeparator()) continue;
    const QString key = QKeySequence::mnemonic(item->text()).toString();
    if (key.isEmpty())
      faults << QString("%1: \"%2\" has no access key").arg(where, item->text());
    else if (owners.contains(key))
      faults << QString("%1: \"%2\" and \"%3\" share %4").arg(where, owners.value(key), item->text(), key);
    else
      owners.insert(key, item->text());
    if (item->menu()) faults << AccessKeyFaults(item->menu()->actions(), where + " > " + item->text());
  }
  return faults;
}

// The access-key faults of every menu `window` holds: its menu bars with
// their menus, and the pop-up menus its parts keep (a text box's).
inline QStringList MenuFaults(const QWidget* window, const QString& name) {
  QStringList faults;
  for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) faults << AccessKeyFaults(bar->actions(), name);
  for (const QMenu* menu : window->findChildren<QMenu*>())
    if (!qobject_cast<QMenuBar*>(menu->parent()) && !qobject_cast<QMenu*>(menu->parent()))
      faults << AccessKeyFaults(menu->actions(), name + " (pop-up)");
  return faults;
}

// Every window and dialog shown now whose frame is not wholly on its
// screen's free area, or which the program left where the desktop would
// drop it (a window it did not place; a dialog Qt puts over its opener).
// `step` names the moment in what is given back; a window in `told` is
// passed over, and each one named joins it.
inline QStringList WindowsOffTheScreen(const QString& step, QSet<const QWidget*>* told = nullptr) {
  QStringList faults;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog)) continue;
    if (told && told->contains(w)) continue;
    const auto before = faults.size();
    const QString name = QString("%1: %2 \"%3\"").arg(step, w->metaObject()->className(), w->windowTitle());
    const QRect room = w->screen()->availableGeometry(), frame = w->frameGeometry();
    if (!room.contains(frame))
      faults << QString("%1 at %2,%3 %4x%5 on %6x%7")
                    .arg(name)
                    .arg(frame.x())
                    .arg(frame.y())
                    .arg(frame.width())
                    .arg(frame.height())
                    .arg(room.width())
                    .arg(room.height());
    else if (!w->testAttribute(Qt::WA_Moved) && !qobject_cast<QDialog*>(w) &&
             !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
      faults << name + " left where the desktop would drop it";
    if (told && faults.size() > before) told->insert(w);
  }
  return faults;
}

}  // namespace uitest
