// Whether the windows shown lie wholly on their screen. Offscreen the places
// are Qt's own; under a window manager on X they are read from the server,
// frames included, once the window manager has framed each window.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace uitest {

// Every window and dialog shown now whose frame is not wholly on its
// screen's free area, or which the program left where the desktop would
// drop it (a window it did not place; a dialog Qt puts over its opener).
// Under a window manager each window is waited for, up to a generous
// limit, until it is framed and its frame on the screen. `step` names the
// moment in what is given back; a window in `told` is passed over, and each
// one named joins it.
QStringList WindowsOffTheScreen(const QString& step, QSet<const QWidget*>* told = nullptr);

// True on an X display where a window manager runs (and frames windows).
bool UnderWindowManager();

}  // namespace uitest
