// What the window tests of both programs check alike: a network's picture
// seen whole in its window. Each check gives what is wrong, named, or
// nothing.
#pragma once

#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>

#include "windows/WindowHelpers.h"

namespace uitest {

// The picture `own` as `shown` (a label in a scroll area) shows it: whole,
// with no scroll bar, its shape kept, never enlarged and never below the
// readable scale.
inline QString PictureNotWhole(const QLabel* shown, const QImage& own) {
  const QPixmap drawn = shown->pixmap();
  auto* area = qobject_cast<const QScrollArea*>(shown->parentWidget() ? shown->parentWidget()->parentWidget() : nullptr);
  if (own.isNull() || drawn.isNull() || !area) return "no picture shown";
  const QString seen = QString("%1x%2 shown at %3x%4 in %5x%6")
                           .arg(own.width())
                           .arg(own.height())
                           .arg(drawn.width())
                           .arg(drawn.height())
                           .arg(area->viewport()->width())
                           .arg(area->viewport()->height());
  if (area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible())
    return "scrolls: " + seen;
  if (!area->viewport()->rect().contains(shown->geometry()) || shown->size() != drawn.size()) return "cut: " + seen;
  const double scale = double(drawn.width()) / own.width();
  if (std::abs(double(drawn.height()) / own.height() - scale) * own.height() > 1) return "misshapen: " + seen;
  if (scale > 1 || scale < windows::kReadablePictureScale) return "scaled past what reads: " + seen;
  return {};
}

}  // namespace uitest
