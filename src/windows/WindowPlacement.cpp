#include "windows/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace windows {

namespace {

QScreen* ScreenOf(QWidget* window) { return window->screen() ? window->screen() : QGuiApplication::primaryScreen(); }

// The frame the window manager put around `window`, once it has shown the
// window framed. Not asked before: until then the answer is a guess that
// the window system may keep.
std::optional<QMargins> KnownFrame(QWidget* window) {
  QWindow* handle = window->windowHandle();
  if (!handle || !handle->handle() || !handle->isExposed()) return std::nullopt;
  const QMargins frame = handle->frameMargins();
  if (frame.isNull() || frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
    return std::nullopt;
  return frame;
}

// The frame known, else one expected: a title bar and a border as large as
// desktops commonly draw them.
QMargins FrameOf(QWidget* window) {
  if (auto known = KnownFrame(window)) return *known;
  const int border = std::max(4, window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
  const int title =
      std::max(window->style()->pixelMetric(QStyle::PM_TitleBarHeight), window->fontMetrics().height() + 14);
  return {border, title + border, border, border};
}

// Where the frame of `window`, put at `at`, lies wholly on the free area of
// the screen its middle would fall on (of its own screen, off every screen).
QPoint Inside(QWidget* window, QPoint at) {
  const QSize outer = window->size().grownBy(FrameOf(window));
  QScreen* screen = QGuiApplication::screenAt(QRect(at, outer).center());
  if (!screen) screen = ScreenOf(window);
  if (!screen) return at;
  const QRect room = screen->availableGeometry();
  at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - outer.width())));
  at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - outer.height())));
  return at;
}

// Puts the top-left corner of the frame of `window` at `at`. The window
// manager is asked to put the frame there itself: until it has framed the
// window nobody knows how large the frame is.
void MoveFrameTo(QWidget* window, QPoint at) {
  window->move(at);
  QWindow* handle = window->windowHandle();
  if (!handle) return;
  // As it is shown the window system may not have the window's size yet:
  // the frame is placed around the size it will have.
  handle->resize(window->size());
  handle->setFramePosition(at);
}

bool LeftToTheDesktop(QWidget* window) {
  return window->windowState().testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
}

// Where the frame of `window` goes when nothing placed it: centred over
// the window it belongs to, as a dialog is, or on the screen.
QPoint Centred(QWidget* window) {
  const QSize outer = window->size().grownBy(FrameOf(window));
  QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
  const QPoint centre =
      owner && owner->isVisible() ? owner->frameGeometry().center() : ScreenOf(window)->availableGeometry().center();
  return centre - QPoint(outer.width() / 2, outer.height() / 2);
}

// Where the frame of `window` goes, wholly on the screen: at `placed`, the
// place the program gave it, or centred when it gave none.
QPoint Aimed(QWidget* window, std::optional<QPoint> placed) {
  return Inside(window, placed ? *placed : Centred(window));
}

// Once the window manager has framed a shown window, places it again by
// the frame it now knows: centred by that frame, and moved in (shrunk
// first if need be) where a frame larger than the one expected passes the
// screen's edge.
class FrameAwaited : public QObject {
 public:
  FrameAwaited(QWidget* window, std::optional<QPoint> placed)
      : QObject(window->windowHandle()), window_(window), placed_(placed) {
    parent()->installEventFilter(this);
  }
  void Placed(std::optional<QPoint> placed) { placed_ = placed; }

  bool eventFilter(QObject*, QEvent* event) override {
    const auto type = event->type();
    if (type != QEvent::Expose && type != QEvent::Move && type != QEvent::Resize) return false;
    if (!window_ || !KnownFrame(window_)) return false;
    // Placed after the window has taken in the frame's news.
    QPointer<QWidget> window = window_;
    const std::optional<QPoint> placed = placed_;
    QMetaObject::invokeMethod(
        parent(),
        [window, placed] {
          if (!window || !window->isVisible() || LeftToTheDesktop(window)) return;
          const auto frame = KnownFrame(window);
          QScreen* screen = ScreenOf(window);
          if (!frame || !screen) return;
          const QSize room = screen->availableGeometry().size().shrunkBy(*frame);
          if (window->width() > room.width() || window->height() > room.height()) ResizeWithin(window, window->size());
          const QPoint at = Aimed(window, placed);
          if (at != window->geometry().topLeft() - QPoint(frame->left(), frame->top())) MoveFrameTo(window, at);
        },
        Qt::QueuedConnection);
    parent()->removeEventFilter(this);
    deleteLater();
    return false;
  }

 private:
  QPointer<QWidget> window_;
  std::optional<QPoint> placed_;
};

// Fits each window of the program on its screen as it is shown.
class ScreenKeeper : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A window shown again by the desktop (restored) stays where it was.
    if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    const Qt::WindowType type = window->windowType();
    if (!window->isWindow() || (type != Qt::Window && type != Qt::Dialog)) return false;
    if (LeftToTheDesktop(window)) return false;
    FitOnScreen(window);
    return false;
  }
};

}  // namespace

void ResizeWithin(QWidget* window, QSize size) {
  QScreen* screen = ScreenOf(window);
  if (screen) size = size.boundedTo(screen->availableGeometry().size().shrunkBy(FrameOf(window)));
  window->resize(size.expandedTo(window->minimumSizeHint()));
}

void PlaceOnScreen(QWidget* window) {
  if (!ScreenOf(window)) return;
  std::optional<QPoint> placed;
  if (window->testAttribute(Qt::WA_Moved)) placed = window->pos();
  MoveFrameTo(window, Aimed(window, placed));
  if (!window->isVisible() || !window->windowHandle() || KnownFrame(window)) return;
  if (auto* awaited = window->windowHandle()->findChild<FrameAwaited*>(QString(), Qt::FindDirectChildrenOnly))
    awaited->Placed(placed);
  else
    new FrameAwaited(window, placed);
}

void FitOnScreen(QWidget* window) {
  QScreen* screen = ScreenOf(window);
  if (!screen) return;
  const QSize room = screen->availableGeometry().size().shrunkBy(FrameOf(window));
  if (window->width() > room.width() || window->height() > room.height()) ResizeWithin(window, window->size());
  PlaceOnScreen(window);
}

void KeepWindowsOnScreen() {
  static QPointer<ScreenKeeper> keeper;
  if (keeper || !qApp) return;
  keeper = new ScreenKeeper(qApp);
  qApp->installEventFilter(keeper);
}

}  // namespace windows
