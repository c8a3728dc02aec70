/*
 * Connects the console's file buttons to the configuration loaders and the saver. Each button asks
 * ChooseFile for a path, runs the load or save and reports any failure through the session's
 * message box. ChooseFile returns a replaceable function, so every dialog call goes through one
 * slot. Both loads share one helper that shows the wait cursor and drives the optional progress
 * bar through the loader's step callback.
 */
#include "configfiles/ui/ConsoleFileButtons.h"

#include <QApplication>
#include <QDir>
#include <QProgressBar>

#include "common/Paths.h"
#include "configfiles/ConfigText.h"
#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "windows/FileDialogs.h"

namespace configfiles::ui {

namespace {

QString DefaultChooser(QWidget* parent, const QString& title, const QString& filter, bool save) {
  return save ? windows::SaveFileName(parent, title, UserFilesFolder(), filter)
              : windows::OpenFileName(parent, title, UserFilesFolder(), filter);
}

// A load or save that failed says so with the failure's picture.
void TellFailure(store::Session& s, const std::string& text, const std::string& title) {
  // With no ui on the session the message is dropped, and only the false return still shows the
  // failure.
  if (s.ui) s.ui->Tell(text, title, common::Ui::Icon::Critical);
}

// A load with the wait cursor and the progress bar at the window's foot.
bool Load(QWidget* console, store::Session& s, QProgressBar* progress, const QString& title, const QString& filter,
          void (*load)(store::Session&, const std::filesystem::path&, const Progress&)) {
  QString file = ChooseFile()(console, title, filter, false);
  if (file.isEmpty()) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (progress) {
    // A range of 0 to 1 at zero shows an empty bar until the loader reports its first step.
    progress->setRange(0, 1);
    progress->setValue(0);
    progress->setVisible(true);
  }
  try {
    // The range is set again on every step, because only the loader knows the number of steps:
    // step 3 of 12 fills a quarter of the bar.
    load(s, file.toStdString(), [progress](int step, int steps) {
      if (!progress) return;
      progress->setRange(0, steps);
      progress->setValue(step);
      progress->repaint();
    });
  } catch (const std::exception& e) {
    // The cursor is restored and the bar hidden on the failure path as well, so a failed load
    // leaves no wait cursor behind.
    QApplication::restoreOverrideCursor();
    if (progress) progress->setVisible(false);
    TellFailure(s, std::string("The network was not loaded.\n") + e.what(), title.toStdString());
    return false;
  }
  QApplication::restoreOverrideCursor();
  if (progress) progress->setVisible(false);
  return true;
}

}  // namespace

FileChooser& ChooseFile() {
  // This static is created on the first call. It is returned by reference, so assigning to it
  // replaces the dialog for every later call.
  static FileChooser chooser = DefaultChooser;
  return chooser;
}

QString UserFilesFolder() {
  QString folder = QString::fromStdString((common::UserDir() / "user").string());
  // mkpath also creates any missing parent folders and does nothing when the folder already
  // exists.
  QDir().mkpath(folder);
  return folder;
}

bool AskAndSaveConfig(QWidget* console, store::Session& s) {
  QString file = ChooseFile()(console, QStringLiteral("Save Config As"), QStringLiteral("config(*.con)"), true);
  if (file.isEmpty()) return false;
  bool saved = false;
  std::string why;
  try {
    // SaveConfig can fail by returning false with its reason in `why`, or by throwing. Both paths
    // lead to the same message.
    saved = SaveConfig(s, file.toStdString(), &why);
  } catch (const std::exception& e) {
    saved = false;
    why = e.what();
  }
  if (!saved)
    TellFailure(s, "The configuration was not saved to " + file.toStdString() + ":\n" + why, "Save Config As");
  return saved;
}

bool AskAndLoadConfig(QWidget* console, store::Session& s, QProgressBar* progress) {
  return Load(console, s, progress, QStringLiteral("Load Config File"), QStringLiteral("config(*.con)"), LoadConfig);
}

bool AskAndOpenExported(QWidget* console, store::Session& s, QProgressBar* progress) {
  return Load(console, s, progress, QStringLiteral("Open Exported File"), QStringLiteral("export(*.exp)"),
              OpenExportedFile);
}

}  // namespace configfiles::ui
