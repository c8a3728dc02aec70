// Creating the simulator over the session bus: the first start owns the
// service, a second start hands its creation to it and ends.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "common/SimulatorBus.h"
#include "mainwindow/SimulatorStart.h"

// Runs the built program as separate processes that meet on the real session bus, so each child is
// a whole start of the simulator and the bus decides which one owns the service.
class DbusTest : public QObject {
  Q_OBJECT

 private:
  // Every child's XDG_DATA_HOME, so what the children read and write lands in this folder, which
  // is removed with the test object.
  QTemporaryDir home_;

  QProcessEnvironment Environment() {
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", home_.path());
    return env;
  }

  // A failing QVERIFY here returns from Start alone, so the calling test runs on and fails at its
  // next check.
  void Start(QProcess& p, const QStringList& args = {}) {
    p.setProcessEnvironment(Environment());
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(KESTRINE_PROGRAM, args);
    QVERIFY(p.waitForStarted());
  }

  static uint OwnerPid(QDBusConnection bus) {
    auto reply = bus.interface()->servicePid(common::kSimulatorBusService);
    // Zero when nobody owns the service, a value no started process id equals.
    return reply.isValid() ? reply.value() : 0;
  }

 private slots:
  void initTestCase() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) QSKIP("no session bus: run under dbus-run-session");
    // Another owner would take the first start's place, so the test cannot run against it.
    if (bus.interface()->isServiceRegistered(common::kSimulatorBusService))
      QSKIP("a simulator already owns this session bus");
    QDir(home_.path()).mkpath("kestrine");
    // A flag file under the children's data home, holding 1 with a CRLF ending.
    QFile flag(home_.path() + "/kestrine/licencseviewcheck.agr");
    QVERIFY(flag.open(QIODevice::WriteOnly));
    flag.write("1\r\n");
  }

  void createStartsOrReusesTheSimulator() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QProcess first;
    Start(first);
    // Registration comes some time after the process starts, so the bus is polled for up to 15
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(common::kSimulatorBusService), 15000);
    QCOMPARE(OwnerPid(bus), uint(first.processId()));

    auto created = mainwindow::CreateInRunningInstance(bus);
    QVERIFY(created.reached);
    QVERIFY2(created.error.isEmpty(), qPrintable(created.error));

    QProcess second;
    Start(second);
    // A second start must end by itself with code 0 and leave the first running and still the
    // owner.
    QVERIFY(second.waitForFinished(15000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(OwnerPid(bus), uint(first.processId()));

    // kestrine --designer hands the designer to the running instance too.
    QProcess designer;
    Start(designer, {"--designer"});
    QVERIFY(designer.waitForFinished(15000));
    QCOMPARE(designer.exitCode(), 0);
    QProcess unknown;
    Start(unknown, {"--designr"});
    QVERIFY(unknown.waitForFinished(15000));
    // A misspelt option ends with code 2, and the first start keeps running.
    QCOMPARE(unknown.exitCode(), 2);
    QCOMPARE(first.state(), QProcess::Running);

    first.terminate();
    QVERIFY(first.waitForFinished(15000));
    // Once the owner has ended, its name leaves the bus and a creation no longer reaches a running
    // instance.
    QTRY_VERIFY_WITH_TIMEOUT(!bus.interface()->isServiceRegistered(common::kSimulatorBusService), 15000);
    QVERIFY(!mainwindow::CreateInRunningInstance(bus).reached);
  }
};

QTEST_GUILESS_MAIN(DbusTest)
#include "DbusTest.moc"
