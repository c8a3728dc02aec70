// Where the windows of both programs open: each wholly on the free area of
// its screen, frame included, shrunk to a screen smaller than it.
#pragma once

#include <QSize>

class QWidget;

namespace windows {

// Gives `window` the size asked for where its screen has room, else as
// much as the screen allows, never less than its layout needs.
void ResizeWithin(QWidget* window, QSize size);

// Places `window` wholly on the available area of its screen (the area the
// desktop's panels leave): where the program put it, moved in from the
// edges it passes, or centred over the window it belongs to (on the screen
// when it belongs to none) when nothing placed it, rather than wherever the
// window manager would drop it. Until the window manager has framed the
// window its frame is expected; once the frame is known, a shown window is
// placed again by it.
void PlaceOnScreen(QWidget* window);

// Both, for a window about to be shown: one larger than its screen's free
// area is made as small as that area allows (never below what its layout
// needs), then placed on it.
void FitOnScreen(QWidget* window);

// Every window and dialog of the program is fitted on its screen each time
// it is shown (not when the desktop restores it, nor maximised), so that no
// window opens beyond the screen's edge, wherever the desktop would drop it.
// Each program's start installs it once, before its first window.
void KeepWindowsOnScreen();

}  // namespace windows
