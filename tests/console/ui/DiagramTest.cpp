// The network diagram window over the default network and a small live one.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "console/ui/NetDiagramWindow.h"
#include "store/NetDiagram.h"
#include "store/NetworkReset.h"
#include "store/RouterVariables.h"
#include "support/TestDb.h"
#include "support/UiTestSupport.h"
#include "windows/ShippedPages.h"

using console::ui::NetDiagramWindow;

namespace {

QStringList Lines(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

void Choose(NetDiagramWindow& w, const QString& host) {
  int i = w.cboDevices->findText(host);
  QVERIFY2(i >= 0, qPrintable(host));
  w.cboDevices->setCurrentIndex(i);
  emit w.cboDevices->activated(i);
}

}  // namespace

class DiagramTest : public QObject {
  Q_OBJECT

 private:
  uitest::Folders folders_;
  std::unique_ptr<common::Db> db_;
  std::unique_ptr<store::Session> s_;

 private slots:
  void init() {
    db_ = std::make_unique<common::Db>(testsupport::ShippedDb());
    s_ = std::make_unique<store::Session>(*db_);
    store::NetworkReset::PutDefaultNetwork(*s_);
    s_->NetDescription = "The default lab\r\nsecond line";
    s_->NetDiagramPicture = windows::DefaultDiagramPicture().string();
  }
  void cleanup() {
    s_.reset();
    db_.reset();
  }

  void shortInterfaceLabels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::newRow("serial") << "Serial0"
                            << "S0";
    QTest::newRow("ethernet") << "Ethernet0"
                              << "E0";
    QTest::newRow("slot serial") << "Serial0/1"
                                 << "S0/1";
    QTest::newRow("two-digit port") << "FastEthernet0/12"
                                    << "F0/12";
    QTest::newRow("isdn") << "IsdnBri0"
                          << "I0";
    QTest::newRow("one letter") << "x"
                                << "x";
  }
  void shortInterfaceLabels() {
    QFETCH(QString, name);
    QFETCH(QString, label);
    QCOMPARE(QString::fromStdString(store::NetDiagram::ShortInterfaceLabel(name.toStdString())), label);
  }

  void opensOnTheFirstDeviceOfTheDefaultNetwork() {
    NetDiagramWindow w(*s_);
    QCOMPARE(w.windowTitle(), QString("Form1"));
    QCOMPARE(w.cboDevices->currentText(), QString("R1"));
    QCOMPARE(Lines(w.List1),
             QStringList({"R1", "E0_ipaddress:Unassigned", "E0_Subnetmask:Unassigned", "S0_ipaddress:Unassigned",
                          "S0_Subnetmask:Unassigned", "S1_ipaddress:Unassigned", "S1_Subnetmask:Unassigned"}));
    QStringList hosts;
    for (int i = 0; i < w.cboDevices->count(); ++i) hosts << w.cboDevices->itemText(i);
    QCOMPARE(hosts, QStringList({"R1", "R2", "R3", "2950", "PC1"}));
    QCOMPARE(w.txtNetDesc->toPlainText(), QString("The default lab\nsecond line"));
    QVERIFY(w.Image1->pixmap().width() > 0);
    QVERIFY(w.txtNetDesc->isReadOnly());
  }

  void switchAddressNaReadsUnassignedOnlyWhenChosen() {
    testsupport::FixtureNetwork net(*s_);
    net.Device("SW", 2);
    net.SwitchAddress("SW", "NA", "255.255.255.0");
    NetDiagramWindow w(*s_);
    QCOMPARE(Lines(w.List1), QStringList({"SW", "IpAddress:NA", "Subnetmask:255.255.255.0"}));
    Choose(w, "SW");
    QCOMPARE(Lines(w.List1), QStringList({"SW", "IpAddress:Unassigned", "Subnetmask:255.255.255.0"}));
  }

  void liveNetworkDetailsAndRenamedDevice() {
    testsupport::FixtureNetwork net(*s_);
    net.Device("RA", 1);
    net.Interface("RA", "Serial0/0", "10.0.0.1", "255.255.255.252");
    net.Interface("RA", "Serial0/0.1", "10.0.1.1", "255.255.255.0");
    net.Interface("RA", "FastEthernet0/1");
    net.Device("PCA", 3);
    net.Interface("PCA", "ethernet0", "192.168.1.10", "255.255.255.0");
    store::RouterVariables(*db_, store::TableSet::Live).Set("hostname", "RA", "Edge");

    NetDiagramWindow w(*s_);
    QCOMPARE(w.cboDevices->currentText(), QString("Edge"));
    QCOMPARE(Lines(w.List1), QStringList({"Edge", "S0/0_ipaddress:10.0.0.1", "S0/0_Subnetmask:255.255.255.252",
                                          "F0/1_ipaddress:Unassigned", "F0/1_Subnetmask:Unassigned"}));
    Choose(w, "PCA");
    QCOMPARE(Lines(w.List1), QStringList({"PCA", "e0_ipaddress:192.168.1.10", "e0_Subnetmask:255.255.255.0"}));
  }

  void selectMovesTheSessionToTheChosenDevice_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("router") << "R2"
                            << "R2>";
    QTest::newRow("PC") << "PC1"
                        << "PC1:";
  }
  void selectMovesTheSessionToTheChosenDevice() {
    QFETCH(QString, host);
    QFETCH(QString, prompt);
    s_->term.ConsolePwdEntry = true;
    s_->term.MorePaging = true;
    s_->term.PagedOutput = "pending";
    NetDiagramWindow w(*s_);
    QSignalSpy selected(&w, &NetDiagramWindow::DeviceSelected);
    Choose(w, host);
    w.cmdSelNExit->click();
    QCOMPARE(selected.count(), 1);
    QCOMPARE(QString::fromStdString(s_->pos.Prompt), prompt);
    QCOMPARE(QString::fromStdString(s_->pos.CurDeviceColumn), host);
    QVERIFY(!s_->term.ConsolePwdEntry && !s_->term.MorePaging && s_->term.PagedOutput.empty() &&
            s_->term.NewLinePending);
    // On the default network the home device stays the first one.
    QCOMPARE(QString::fromStdString(s_->pos.HomeDeviceColumn), QString("R1"));
  }

  // The window opens with the keys on the device list, not in the
  // description that only reads; the arrows choose a device and Return
  // selects it, as Select && Exit does.
  void keysStartOnTheDeviceListAndReturnSelects() {
    NetDiagramWindow w(*s_);
    QSignalSpy selected(&w, &NetDiagramWindow::DeviceSelected);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.cboDevices);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(w.cboDevices->currentText(), QString("R2"));
    QCOMPARE(Lines(w.List1).value(0), QString("R2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(QString::fromStdString(s_->pos.Prompt), QString("R2>"));
    QVERIFY(!w.isVisible());
  }

  void selectOnALiveNetworkAlsoMovesTheHomeDevice() {
    testsupport::FixtureNetwork net(*s_);
    net.Device("RA", 1);
    net.Device("RB", 1);
    QVERIFY(store::NetDiagram::SelectDevice(*s_, "RB"));
    QCOMPARE(QString::fromStdString(s_->pos.HomeDeviceColumn), QString("RB"));
    QVERIFY(!store::NetDiagram::SelectDevice(*s_, "nosuch"));
    QCOMPARE(QString::fromStdString(s_->pos.CurHostName), QString("RB"));
  }
};

QTEST_MAIN(DiagramTest)
#include "DiagramTest.moc"
