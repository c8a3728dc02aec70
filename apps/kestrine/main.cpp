// The simulator program: one instance per session bus. A second start hands
// its creation to the running instance and ends.
//
//   kestrine [--designer]
//
// --designer opens the network designer once the main window is up, as the
// main window's hidden item "Open Network Designer" does.
#include <QApplication>
#include <QDBusConnection>
#include <QMessageBox>
#include <cstdio>

#include "mainwindow/SimulatorStart.h"
#include "windows/WindowHelpers.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kestrine"));
  QApplication::setApplicationDisplayName(QString::fromUtf8(windows::kProgramName));

  bool designer = false;
  for (const QString& arg : QApplication::arguments().mid(1)) {
    if (arg == QStringLiteral("--designer")) {
      designer = true;
    } else {
      std::fprintf(stderr, "kestrine: unknown option %s\nusage: kestrine [--designer]\n", qPrintable(arg));
      return 2;
    }
  }

  mainwindow::SimulatorStart start;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (bus.isConnected()) {
    // The instance found may be on its way out; then this one takes over.
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (mainwindow::RegisterSimulatorStart(bus, &start)) break;
      auto remote = mainwindow::CreateInRunningInstance(bus, designer);
      if (remote.reached) {
        if (remote.error.isEmpty()) return 0;
        std::fprintf(stderr, "kestrine: the running simulator cannot %s: %s\n",
                     designer ? "open the network designer" : "start", qPrintable(remote.error));
        return 1;
      }
    }
  } else {
    std::fprintf(stderr, "kestrine: no session bus (%s); other programs cannot reach this simulator\n",
                 qPrintable(bus.lastError().message()));
  }

  QString error = designer ? start.InitializeDesigner() : start.Initialize();
  if (!error.isEmpty()) {
    std::fprintf(stderr, "kestrine: cannot start: %s\n", qPrintable(error));
    QMessageBox::critical(nullptr, QString::fromUtf8(windows::kProgramName),
                          QStringLiteral("The simulator cannot start:\n%1").arg(error));
    return 1;
  }
  return app.exec();
}
