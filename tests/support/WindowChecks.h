// What the window tests of both programs check alike: a network's picture
// seen whole in its window and the access keys of a window's menus (the
// windows on the screen: WindowsOnScreen.h). Each check gives what is
// wrong, named, or nothing.
#pragma once

#include <QAction>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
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

}  // namespace uitest
