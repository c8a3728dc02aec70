// What the windows of both programs share: how one window opens another,
// fixed-size windows, the simulator's logo, and the shipped pages (where
// they open: WindowPlacement.h).
#pragma once

#include <QSize>
#include <QString>
#include <filesystem>
#include <functional>

#include "windows/WindowPlacement.h"

class QAbstractButton;
class QTextImageFormat;
class QLabel;
class QTextBrowser;
class QTreeWidget;
class QWidget;

namespace windows {

// Shows `window` as a window of its own while `opener` is disabled. However
// the window goes (a button, its close box, its deletion) the opener is
// enabled again and `onClosed` runs. The window deletes itself when closed.
void OpenFrom(QWidget* opener, QWidget* window, std::function<void()> onClosed = {});

// Shows `window` in front of the others with the keys, restored first when
// it was minimised.
void BringForward(QWidget* window);

// A fixed-size window without minimise and maximise buttons.
void MakeFixedWindow(QWidget* window, int width, int height);

// The same window where the screen has room for it; on a smaller screen (or
// a larger scaling) it opens as large as the screen allows and the user may
// resize it down to what its layout needs.
void MakeWindowWithin(QWidget* window, int width, int height);

// A window the user may resize and maximise, but not minimise: a side
// window minimised would leave its disabled opener with nothing to work in.
void MakeMaximisableWindow(QWidget* window);

// The width a tree needs to show every node's text whole, each node's
// parent open, beside a vertical scroll bar.
int TreeWidthForNames(const QTreeWidget* tree);

// The simulator's logo, sized to its picture.
QLabel* LogoPicture(QWidget* parent);

// A browser showing a shipped page (a PageView); a page that cannot be
// found, or is no regular file, says so.
QTextBrowser* PageBrowser(const std::filesystem::path& page, QWidget* parent);
void ShowPage(QTextBrowser* browser, const std::filesystem::path& page);
// Pictures of the pages the browser shows are scaled down smoothly, keeping
// their shape, to the width of its pane, now and whenever the pane is
// resized; but never below kReadablePictureScale of their own size, where
// the addresses written in a lab's picture would no longer read: past that
// the pane scrolls sideways.
void KeepPicturesInside(QTextBrowser* browser);
void FitPictures(QTextBrowser* browser);
inline constexpr double kReadablePictureScale = 0.75;
// The scale a picture is shown at where `fit` would fit it in its room:
// down to fit, never up, and never below kReadablePictureScale.
double ReadableScale(double fit);
// A page's picture at its own size: as the page sizes it (one side given
// scales the other with it), else as its file `own` has it.
QSizeF NaturalPictureSize(const QTextImageFormat& image, QSize own);

// The simulator's name wherever a caption is not given for a window or a
// message of its own.
inline constexpr const char* kProgramName = "Kestrine";

// Return on a focused button of the window presses it, as it does in a dialog.
void ReturnPressesButtons(QWidget* window);

// Escape closes the window; with a drop-down list, a completer or a menu
// open in it, Escape closes that first.
void CloseOnEscape(QWidget* window);

// Escape presses `button`, the window's own way out (Return, Close ...),
// wherever the keys are in its window; with a drop-down list, a completer or
// a menu open in it, Escape closes that first.
void EscapePresses(QAbstractButton* button);

// The text of a menu item made from data (a lab's name): an "&" in it is
// shown as it is, and its first letter or digit whose key is not in `taken`
// becomes its access key (added to `taken`); with none free, it has none.
QString WithAccessKey(const QString& text, QString& taken);

// Legacy window places were given in twips, 15 to a pixel.
constexpr int Twips(int twips) { return twips / 15; }

}  // namespace windows
