#include "support/WindowsOnScreen.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace uitest {

namespace {

// A reply of the X server, freed with it.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
template <class Reply>
Owned<Reply> Own(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

xcb_connection_t* Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  auto reply = Own(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a root window's property; empty when it has none.
std::vector<uint32_t> RootValues(xcb_connection_t* c, const char* name, xcb_atom_t type) {
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  auto reply = Own(xcb_get_property_reply(c, xcb_get_property(c, 0, root, Atom(c, name), type, 0, 64), nullptr));
  if (!reply || reply->format != 32) return {};
  auto* values = static_cast<uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// What the server holds of a window: the rectangle of the window the
// window manager put it in (its frame), or its own while none did.
struct ServerPlace {
  QRect frame;
  bool framed = false;
  bool viewable = false;
};

std::optional<ServerPlace> PlaceOf(xcb_connection_t* c, const QWidget* window) {
  const xcb_window_t own = static_cast<xcb_window_t>(window->winId());
  auto attributes = Own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, own), nullptr));
  if (!attributes) return std::nullopt;
  xcb_window_t top = own;
  for (;;) {
    auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
    if (!tree) return std::nullopt;
    if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) break;
    top = tree->parent;
  }
  auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr));
  if (!geometry) return std::nullopt;
  const int border = geometry->border_width;
  ServerPlace place;
  place.frame = QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
  place.framed = top != own;
  place.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  return place;
}

// The part of the screen the desktop's panels leave, as the window manager
// announces it, in the server's pixels.
QRect WorkArea(xcb_connection_t* c) {
  const auto desktop = RootValues(c, "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL);
  const auto areas = RootValues(c, "_NET_WORKAREA", XCB_ATOM_CARDINAL);
  const size_t at = 4 * (desktop.empty() ? 0 : desktop.front());
  if (areas.size() >= at + 4)
    return QRect(static_cast<int>(areas[at]), static_cast<int>(areas[at + 1]), static_cast<int>(areas[at + 2]),
                 static_cast<int>(areas[at + 3]));
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  return QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
}

QString Described(const QRect& r) {
  return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Why the frame of `window` is not on the screen, or nothing. Under a window
// manager the server's answer is waited for; elsewhere Qt's is taken.
QString OffTheScreen(QWidget* window) {
  xcb_connection_t* c = UnderWindowManager() ? Connection() : nullptr;
  if (!c) {
    const QRect room = window->screen()->availableGeometry(), frame = window->frameGeometry();
    if (room.contains(frame)) return {};
    return QString("at %1 on %2x%3").arg(Described(frame)).arg(room.width()).arg(room.height());
  }
  // The window manager frames the window, and the program may move it again
  // once the frame is known: each is waited for, never timed.
  QDeadlineTimer deadline(60'000);
  std::optional<ServerPlace> place;
  QRect room;
  for (;;) {
    place = PlaceOf(c, window);
    room = WorkArea(c);
    if (place && place->framed && place->viewable && room.contains(place->frame)) return {};
    if (deadline.hasExpired()) break;
    QTest::qWait(20);
  }
  if (!place) return "unknown to the X server";
  if (!place->framed || !place->viewable) return "never framed by the window manager";
  return QString("framed at %1 in the free area %2").arg(Described(place->frame), Described(room));
}

}  // namespace

bool UnderWindowManager() {
  xcb_connection_t* c = Connection();
  return c && !RootValues(c, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty();
}

QStringList WindowsOffTheScreen(const QString& step, QSet<const QWidget*>* told) {
  QStringList faults;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog)) continue;
    if (told && told->contains(w)) continue;
    const auto before = faults.size();
    const QString name = QString("%1: %2 \"%3\"").arg(step, w->metaObject()->className(), w->windowTitle());
    if (const QString off = OffTheScreen(w); !off.isEmpty())
      faults << name + " " + off;
    else if (!w->testAttribute(Qt::WA_Moved) && !qobject_cast<QDialog*>(w) &&
             !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
      faults << name + " left where the desktop would drop it";
    if (told && faults.size() > before) told->insert(w);
  }
  return faults;
}

}  // namespace uitest
