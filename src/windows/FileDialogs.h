// The file dialogs of the simulator's windows. A name typed without an
// extension gets the one of the dialog's filter, so that a file saved as
// "lab1" is "lab1.con" and the next dialog, filtered on "*.con", lists it.
#pragma once

#include <QString>

class QWidget;

namespace windows {

// The extension a filter such as "config(*.con)" offers, without its dot;
// empty when the filter names none.
QString FilterExtension(const QString& filter);

// `name` with the filter's extension added when its file name has none.
// An open dialog takes an existing file as it was typed.
QString WithFilterExtension(const QString& name, const QString& filter, bool save);

// The chosen path, empty when the user cancelled. The save dialog asks
// before a file is replaced; the open dialog offers existing files only.
QString SaveFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter);
QString OpenFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter);

}  // namespace windows
