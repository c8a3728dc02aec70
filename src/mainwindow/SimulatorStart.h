// The start class: each creation shows the agreement page until the
// agreement is accepted, then the main window. Other programs create it
// over the session bus; starting the program counts as one creation.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QPointer>
#include <QString>

#include "common/SimulatorBus.h"
#include "mainwindow/AgreementPage.h"
#include "mainwindow/MainWindow.h"

namespace mainwindow {

class SimulatorStart : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kestrine.Pellomar.clsMain")
 public:
  explicit SimulatorStart(QObject* parent = nullptr);
  ~SimulatorStart() override;

  // Runs the start steps; returns the reason when the main window cannot
  // load (and then no window is shown), else an empty text.
  QString Initialize();
  // A creation that then opens the network designer, as the main window's
  // hidden item "Open Network Designer" does; past the agreement page when
  // that is shown first. Returns the reason when the designer cannot open.
  QString InitializeDesigner();

  mainwindow::AgreementPage* Agreement() const { return agreement_; }
  mainwindow::MainWindow* Main() const { return main_; }

 public slots:
  // The creation asked for over the bus; a failure reaches the caller as an error.
  Q_SCRIPTABLE void Create();
  Q_SCRIPTABLE void CreateDesigner();

 private:
  QString Begin();
  QString ShowMainWindow(bool topLeft);
  QString OpenDesigner();
  bool designerAsked_ = false;

  QPointer<mainwindow::AgreementPage> agreement_;
  QPointer<mainwindow::MainWindow> main_;
};

// Makes `start` the bus's one simulator. False when another instance already
// answers there.
bool RegisterSimulatorStart(QDBusConnection bus, SimulatorStart* start);

// Asks the running instance for a creation. `reached` is false when no
// instance answered; `error` is what the creation reported, empty for none.
struct RemoteCreation {
  bool reached = false;
  QString error;
};
RemoteCreation CreateInRunningInstance(QDBusConnection bus, bool designer = false);

}  // namespace mainwindow
