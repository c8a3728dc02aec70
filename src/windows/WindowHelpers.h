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

// The simulator's logo, sized to its picture.
QLabel* LogoPicture(QWidget* parent);

// A browser showing a shipped page; a page that cannot be found says so.
QTextBrowser* PageBrowser(const std::filesystem::path& page, QWidget* parent);
void ShowPage(QTextBrowser* browser, const std::filesystem::path& page);

// Legacy window places were given in twips, 15 to a pixel.
constexpr int Twips(int twips) { return twips / 15; }

}  // namespace windows
