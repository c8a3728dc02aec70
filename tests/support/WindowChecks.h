// What the window tests of both programs check alike: a network's picture
// seen whole in its window and the access keys of a window's menus and
// buttons (the windows on the screen: WindowsOnScreen.h). Each check gives
// what is wrong, named, or nothing.
#pragma once

#include <QAbstractButton>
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
#include <utility>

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

// The access keys of items the same keys reach together: each item has
// one, and no two share one. `where` names them in what is given back.
class KeyOwners {
 public:
  explicit KeyOwners(QString where) : where_(std::move(where)) {}
  void Take(const QString& text, QStringList& faults) {
    const QString key = QKeySequence::mnemonic(text).toString();
    if (key.isEmpty())
      faults << QString("%1: \"%2\" has no access key").arg(where_, text);
    else if (owners_.contains(key))
      faults << QString("%1: \"%2\" and \"%3\" share %4").arg(where_, owners_.value(key), text, key);
    else
      owners_.insert(key, text);
  }

 private:
  QString where_;
  QMap<QString, QString> owners_;
};

// Every item of `items` and of their menus has an access key, and no two
// items of one menu (or of the menu bar) share one. `where` names the
// menu in what is given back ("main window > &Help").
inline QStringList AccessKeyFaults(const QList<QAction*>& items, const QString& where) {
  QStringList faults;
  KeyOwners owners(where);
  for (QAction* item : items) {
    if (item->isSeparator()) continue;
    owners.Take(item->text(), faults);
    if (item->menu()) faults << AccessKeyFaults(item->menu()->actions(), where + " > " + item->text());
  }
  return faults;
}

// Every button of `window` and every box its label names has an access
// key, none shared between them and its menu bar.
inline QStringList WindowKeyFaults(const QWidget* window, const QString& name) {
  QStringList faults;
  KeyOwners owners(name);
  for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
    for (QAction* item : bar->actions()) owners.Take(item->text(), faults);
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
    if (!button->text().isEmpty()) owners.Take(button->text(), faults);
  for (const QLabel* label : window->findChildren<QLabel*>())
    if (label->buddy()) owners.Take(label->text(), faults);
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
