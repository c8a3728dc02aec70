/*
 * Starts the network simulator, first by calling Create on the simulator's session-bus service
 * and, failing that, by launching the simulator program from this program's own directory. An
 * empty string means success, and any other string is a message for the caller to show.
 */
#include "exam/ui/Simulator.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "common/SimulatorBus.h"

namespace exam::ui {

QString CreateSimulator() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  QString busProblem;
  if (bus.isConnected()) {
    QDBusMessage call = QDBusMessage::createMethodCall(common::kSimulatorBusService, common::kSimulatorBusPath,
                                                       common::kSimulatorBusInterface, QStringLiteral("Create"));
    QDBusMessage reply = bus.call(call);
    // Any reply that is not an error counts as success.
    if (reply.type() == QDBusMessage::ReplyMessage) return {};
    // A simulator that answered but could not start reports its reason.
    if (reply.errorName() == QDBusError::errorString(QDBusError::Failed))
      return QStringLiteral("The network simulator cannot start:\n%1").arg(reply.errorMessage());
  } else {
    busProblem = bus.lastError().message();
  }
  // No simulator is running: start the one installed beside this program.
  QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kestrine"));
  QFileInfo info(program);
  if (!info.isFile() || !info.isExecutable())
    return QStringLiteral("The network simulator is not installed: %1 cannot be found.").arg(program);
  // startDetached reports only whether the process was launched, not whether the simulator then
  // came up.
  if (!QProcess::startDetached(program, {}))
    return QStringLiteral("The network simulator %1 cannot be started.").arg(program);
  Q_UNUSED(busProblem);
  return {};
}

}  // namespace exam::ui
