/*
 * Wraps QFileDialog so that a chosen name without an extension gets the extension its filter
 * offers. Both public functions go through Choose, which runs the dialog modally and passes the
 * picked path through WithFilterExtension.
 */
#include "windows/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace windows {

QString FilterExtension(const QString& filter) {
  // Takes the first "*.ext" in the filter, so "config(*.con)" gives "con". "*" or "*.*" gives
  // empty text, which leaves names unchanged.
  static const QRegularExpression pattern(QStringLiteral(R"(\*\.([A-Za-z0-9_]+))"));
  auto match = pattern.match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

QString WithFilterExtension(const QString& name, const QString& filter, bool save) {
  QString extension = FilterExtension(filter);
  if (name.isEmpty() || extension.isEmpty()) return name;
  QFileInfo typed(name);
  // A path with no file name, or a file name holding a dot anywhere, is kept as typed, so "lab.v2"
  // stays.
  if (typed.fileName().isEmpty() || typed.fileName().contains(QLatin1Char('.'))) return name;
  // On open, an existing file without an extension is taken as typed rather than given the
  // filter's extension.
  if (!save && typed.exists()) return name;
  return name + QLatin1Char('.') + extension;
}

namespace {

QString Choose(QWidget* parent, const QString& title, const QString& folder, const QString& filter, bool save) {
  QFileDialog dialog(parent, title, folder, filter);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The dialog's own suffix lets it ask about replacing the file that will
  // really be written; the check after it covers dialogs that ignore it.
  dialog.setDefaultSuffix(FilterExtension(filter));
  // Cancelling, or accepting with nothing selected, gives an empty path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return WithFilterExtension(dialog.selectedFiles().constFirst(), filter, save);
}

}  // namespace

QString SaveFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
  return Choose(parent, title, folder, filter, true);
}

QString OpenFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
  return Choose(parent, title, folder, filter, false);
}

}  // namespace windows
