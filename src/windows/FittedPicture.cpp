#include "windows/FittedPicture.h"

#include <QLabel>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "windows/WindowHelpers.h"

namespace windows {

FittedPicture::FittedPicture(QWidget* parent) : QScrollArea(parent), shown_(new QLabel) {
  setFrameShape(QFrame::NoFrame);
  setAlignment(Qt::AlignCenter);
  shown_->setAlignment(Qt::AlignCenter);
  setWidget(shown_);
}

void FittedPicture::SetPicture(const QPixmap& picture, const QString& missing) {
  own_ = picture;
  if (own_.isNull()) {
    shown_->setWordWrap(true);
    shown_->setText(missing);
    setWidgetResizable(true);
    return;
  }
  setWidgetResizable(false);
  shown_->setWordWrap(false);
  Fit();
}

QSize FittedPicture::sizeHint() const {
  if (own_.isNull()) return QScrollArea::sizeHint();
  const int frame = 2 * frameWidth();
  return own_.size() + QSize(frame, frame);
}

QSize FittedPicture::minimumSizeHint() const { return {160, 120}; }

void FittedPicture::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  Fit();
}

void FittedPicture::Fit() {
  if (own_.isNull()) return;
  // The room without scroll bars: they come only where the picture cannot
  // shrink further.
  const QSizeF room = maximumViewportSize(), own = own_.size();
  const double scale = ReadableScale(std::min(room.width() / own.width(), room.height() / own.height()));
  // Rounded down, so that a picture fitted to its room never spills over it
  // by a pixel and brings in scroll bars.
  const QSize target = scale >= 1 ? own_.size()
                                  : QSize(std::max(1, static_cast<int>(std::floor(own.width() * scale))),
                                          std::max(1, static_cast<int>(std::floor(own.height() * scale))));
  if (!shown_->pixmap().isNull() && shown_->pixmap().size() == target) return;
  shown_->setPixmap(target == own_.size() ? own_
                                          : own_.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  shown_->resize(target);
}

}  // namespace windows
