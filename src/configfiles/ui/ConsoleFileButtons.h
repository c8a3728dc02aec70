// The console's file buttons: Save Config, Load Config and Open Exported
// File, each with its file dialog on the user's folder.
#pragma once

#include <QString>
#include <functional>

#include "store/Session.h"

class QProgressBar;
class QWidget;

namespace configfiles::ui {

// The file dialog: (parent, title, filter, save?) -> chosen path, empty
// when cancelled. Tests put their own choice in its place.
using FileChooser = std::function<QString(QWidget*, const QString&, const QString&, bool)>;
FileChooser& ChooseFile();

// Each returns true when the network or the file changed.
bool AskAndSaveConfig(QWidget* console, store::Session& s);
bool AskAndLoadConfig(QWidget* console, store::Session& s, QProgressBar* progress);
bool AskAndOpenExported(QWidget* console, store::Session& s, QProgressBar* progress);

// The folder the dialogs open on.
QString UserFilesFolder();

}  // namespace configfiles::ui
