// A network's picture in a window the user may resize or maximise: shown
// whole in the room the window gives it, however large the picture.
#pragma once

#include <QPixmap>
#include <QScrollArea>

class QLabel;

namespace windows {

// The picture is scaled down smoothly, keeping its shape, to fit the room,
// and again whenever the room changes; never above its own size, where it
// would blur, and never below kReadablePictureScale, where its addresses
// would no longer read: past that it scrolls.
class FittedPicture : public QScrollArea {
  Q_OBJECT
 public:
  explicit FittedPicture(QWidget* parent = nullptr);

  // Shows `picture`; a null one shows `missing` in its place.
  void SetPicture(const QPixmap& picture, const QString& missing);
  // What is shown: the scaled picture, or the text.
  QLabel* Shown() const { return shown_; }
  // The picture at its own size, so that a window opens large enough for it.
  QSize sizeHint() const override;
  // Small: the window may be made smaller than the picture.
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fit();

  QPixmap own_;
  QLabel* shown_;
};

}  // namespace windows
