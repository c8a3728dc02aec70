/*
 * Runs each creation of the simulator, whether local or asked over the session bus. Begin shows
 * the main window at once when the agreement is already accepted. Otherwise it shows the agreement
 * page, whose Accepted signal later shows the main window and opens the designer if designerAsked_
 * is still set. The bus slots return failures as Failed errors, which CreateInRunningInstance
 * tells apart from finding no instance.
 */
#include "mainwindow/SimulatorStart.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "common/LicenceAgreement.h"
#include "designer/ui/DesignerWindow.h"
#include "mainwindow/AgreementPage.h"
#include "mainwindow/MainWindow.h"
#include "windows/WindowHelpers.h"

namespace mainwindow {

SimulatorStart::SimulatorStart(QObject* parent) : QObject(parent) { windows::KeepWindowsOnScreen(); }

SimulatorStart::~SimulatorStart() {
  // A window that has already closed reads null here, because its QPointer is cleared on deletion,
  // so the delete does nothing.
  delete agreement_.data();
  delete main_.data();
}

QString SimulatorStart::Initialize() {
  // A plain creation cancels a designer request still waiting at the agreement page.
  designerAsked_ = false;
  return Begin();
}

QString SimulatorStart::Begin() {
  if (common::AgreementAccepted()) return ShowMainWindow(true);
  if (!agreement_) {
    agreement_ = new mainwindow::AgreementPage;
    // The handler is connected once per page, so repeated creations while the page is shown add no
    // second handler.
    connect(agreement_, &mainwindow::AgreementPage::Accepted, this, [this] {
      QString error = ShowMainWindow(false);
      if (error.isEmpty() && designerAsked_) error = OpenDesigner();
      if (!error.isEmpty())
        QMessageBox::critical(nullptr, QString::fromUtf8(windows::kProgramName),
                              QStringLiteral("The simulator cannot start:\n%1").arg(error));
    });
  }
  agreement_->show();
  agreement_->raise();
  agreement_->activateWindow();
  return {};
}

QString SimulatorStart::ShowMainWindow(bool topLeft) {
  if (!main_) {
    try {
      main_ = new mainwindow::MainWindow;
    } catch (const std::exception& e) {
      return QString::fromStdString(e.what());
    }
    // Closing deletes the window and clears main_, so the next creation builds a new one.
    main_->setAttribute(Qt::WA_DeleteOnClose);
  }
  if (topLeft) {
    QScreen* screen = QGuiApplication::primaryScreen();
    main_->move(screen ? screen->availableGeometry().topLeft() : QPoint(0, 0));
  }
  // After the agreement page the window is centred, wholly on the screen.
  if (!main_->isVisible()) windows::PlaceOnScreen(main_);
  main_->show();
  main_->raise();
  main_->activateWindow();
  return {};
}

QString SimulatorStart::InitializeDesigner() {
  designerAsked_ = true;
  QString error = Begin();
  // No window and no error means the agreement page is showing; the Accepted handler opens the
  // designer later.
  if (!error.isEmpty() || !main_) return error;  // the agreement page comes first
  return OpenDesigner();
}

QString SimulatorStart::OpenDesigner() {
  designerAsked_ = false;
  QWidget* opened = main_->OpenedWindow();
  if (!opened) {
    main_->mnuload->trigger();
    opened = main_->OpenedWindow();
    if (!opened) return QStringLiteral("the network designer did not open");
  }
  // The designer comes in front of the main window it disables, with the keys.
  opened->show();
  opened->raise();
  opened->activateWindow();
  // The main window opens one window at a time.
  if (qobject_cast<designer::ui::DesignerWindow*>(opened)) return {};
  return QStringLiteral("the network designer cannot open while another window of the simulator is open");
}

void SimulatorStart::Create() {
  QString error = Initialize();
  // Outside a bus call the reason is dropped.
  if (!error.isEmpty() && calledFromDBus()) sendErrorReply(QDBusError::Failed, error);
}

void SimulatorStart::CreateDesigner() {
  QString error = InitializeDesigner();
  if (!error.isEmpty() && calledFromDBus()) sendErrorReply(QDBusError::Failed, error);
}

bool RegisterSimulatorStart(QDBusConnection bus, SimulatorStart* start) {
  if (!bus.registerObject(common::kSimulatorBusPath, start, QDBusConnection::ExportScriptableSlots)) return false;
  // This fails when another instance owns the name; the object is then unregistered so no half
  // registration stays.
  if (bus.registerService(common::kSimulatorBusService)) return true;
  bus.unregisterObject(common::kSimulatorBusPath);
  return false;
}

RemoteCreation CreateInRunningInstance(QDBusConnection bus, bool designer) {
  QString method = designer ? QStringLiteral("CreateDesigner") : QStringLiteral("Create");
  QDBusMessage call = QDBusMessage::createMethodCall(common::kSimulatorBusService, common::kSimulatorBusPath,
                                                     common::kSimulatorBusInterface, method);
  QDBusMessage reply = bus.call(call);
  if (reply.type() == QDBusMessage::ReplyMessage) return {true, {}};
  // Only a Failed error comes from the creation itself; any other error, such as no owner of the
  // name, means no instance answered.
  if (reply.errorName() == QDBusError::errorString(QDBusError::Failed)) return {true, reply.errorMessage()};
  return {false, reply.errorMessage()};
}

}  // namespace mainwindow
