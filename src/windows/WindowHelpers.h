// What the windows of both programs share: how one window opens another,
// fixed-size windows, the simulator's logo, and the shipped pages.
#pragma once

#include <filesystem>
#include <functional>

class QLabel;
class QTextBrowser;
class QWidget;

namespace windows {

// Shows `window` as a window of its own while `opener` is disabled. However
// the window goes (a button, its close box, its deletion) the opener is
// enabled again and `onClosed` runs. The window deletes itself when closed.
void OpenFrom(QWidget* opener, QWidget* window, std::function<void()> onClosed = {});

// A fixed-size window without minimise and maximise buttons.
void MakeFixedWindow(QWidget* window, int width, int height);

// The same window where the screen has room for it; on a smaller screen (or
// a larger scaling) it opens as large as the screen allows and the user may
// resize it down to what its layout needs.
void MakeWindowWithin(QWidget* window, int width, int height);

// The simulator's logo, sized to its picture.
QLabel* LogoPicture(QWidget* parent);

// A browser showing a shipped page; a page that cannot be found says so.
QTextBrowser* PageBrowser(const std::filesystem::path& page, QWidget* parent);
void ShowPage(QTextBrowser* browser, const std::filesystem::path& page);
// Pictures of the pages the browser shows are scaled down, keeping their
// shape, to the width of its pane, now and whenever the pane is resized.
void KeepPicturesInside(QTextBrowser* browser);
void FitPictures(QTextBrowser* browser);

// The simulator's name wherever a caption is not given for a window or a
// message of its own.
inline constexpr const char* kProgramName = "Kestrine";

// Return on a focused button of the window presses it, as it does in a dialog.
void ReturnPressesButtons(QWidget* window);

// Escape closes the window.
void CloseOnEscape(QWidget* window);

// Legacy window places were given in twips, 15 to a pixel.
constexpr int Twips(int twips) { return twips / 15; }

}  // namespace windows
