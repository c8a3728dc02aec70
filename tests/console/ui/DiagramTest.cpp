// The network diagram window over the default network and a small live one,
// and the shipped networks' pictures on a 1024 by 768 screen.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "common/Paths.h"
#include "console/ui/NetDiagramWindow.h"
#include "store/NetDiagram.h"
#include "store/NetworkReset.h"
#include "store/RouterVariables.h"
#include "support/TestDb.h"
#include "support/UiTestSupport.h"
#include "support/WindowChecks.h"
#include "windows/ShippedPages.h"
#include "windows/WindowHelpers.h"

using console::ui::NetDiagramWindow;

namespace {

// Collects the rows' texts in display order, so a whole list can be checked with one comparison.
QStringList Lines(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Picks a host as a user would: setCurrentIndex alone does not emit activated, so the signal is
// sent by hand to run the window's handler. A host not in the box fails the test and returns from
// this helper only, so the caller's next checks still run and fail on their own.
void Choose(NetDiagramWindow& w, const QString& host) {
  int i = w.cboDevices->findText(host);
  QVERIFY2(i >= 0, qPrintable(host));
  w.cboDevices->setCurrentIndex(i);
  emit w.cboDevices->activated(i);
}

}  // namespace

// Qt Test calls init before and cleanup after every test function and every data row, so each test
// works on its own copy of the shipped database holding the default network.
class DiagramTest : public QObject {
  Q_OBJECT

 private:
  uitest::Folders folders_;
  std::unique_ptr<common::Db> db_;
  // Built on *db_, so it has to go before db_ does; cleanup resets them in that order.
  std::unique_ptr<store::Session> s_;

 private slots:
  void init() {
    db_ = std::make_unique<common::Db>(testsupport::ShippedDb());
    s_ = std::make_unique<store::Session>(*db_);
    store::NetworkReset::PutDefaultNetwork(*s_);
    // The CRLF break is stored on purpose: the opening test expects the window to show it as a
    // single newline.
    s_->NetDescription = "The default lab\r\nsecond line";
    s_->NetDiagramPicture = windows::DefaultDiagramPicture().string();
  }
  // Session first, then the database it refers to.
  void cleanup() {
    s_.reset();
    db_.reset();
  }

  // Each row pairs a full interface name with its expected label: the first letter is kept, the
  // letters after it dropped, and digits and slashes kept, so "FastEthernet0/12" gives "F0/12". A
  // name with no digits, such as "x", comes back unchanged.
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

  // List1 shows the host, then an ip line and a mask line per interface under its short label; the
  // device box keeps the network's order, and the stored CRLF description reads back with a plain
  // newline.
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

  // The stored "NA" is shown raw while the window first fills the list, and reads "Unassigned"
  // only once the device is chosen through the box.
  void switchAddressNaReadsUnassignedOnlyWhenChosen() {
    testsupport::FixtureNetwork net(*s_);
    net.Device("SW", 2);
    net.SwitchAddress("SW", "NA", "255.255.255.0");
    NetDiagramWindow w(*s_);
    QCOMPARE(Lines(w.List1), QStringList({"SW", "IpAddress:NA", "Subnetmask:255.255.255.0"}));
    Choose(w, "SW");
    QCOMPARE(Lines(w.List1), QStringList({"SW", "IpAddress:Unassigned", "Subnetmask:255.255.255.0"}));
  }

  // RA's live hostname variable renames it "Edge" in both the box and the list. The sub-interface
  // Serial0/0.1 has no lines in the list. FastEthernet0/1, given no address, reads Unassigned, and
  // the lowercase "ethernet0" keeps its case as "e0".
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

  // A router's prompt ends in ">", a PC's in ":".
  void selectMovesTheSessionToTheChosenDevice_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("router") << "R2"
                            << "R2>";
    QTest::newRow("PC") << "PC1"
                        << "PC1:";
  }
  // The terminal is left mid-password, mid-paging and with output pending, so the test can see
  // that selecting clears all three and leaves a new line pending.
  void selectMovesTheSessionToTheChosenDevice() {
    QFETCH(QString, host);
    QFETCH(QString, prompt);
    s_->term.ConsolePwdEntry = true;
    s_->term.MorePaging = true;
    s_->term.PagedOutput = "pending";
    NetDiagramWindow w(*s_);
    // Counts DeviceSelected emissions; exactly one is expected per selection.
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
    // The window has to be shown and active before focusWidget means anything, hence the wait
    // before checking it.
    NetDiagramWindow w(*s_);
    QSignalSpy selected(&w, &NetDiagramWindow::DeviceSelected);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.cboDevices);
    // Down moves the box to the next host, R2, and the list follows at once, before anything is
    // selected.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(w.cboDevices->currentText(), QString("R2"));
    QCOMPARE(Lines(w.List1).value(0), QString("R2"));
    // Return does what Select && Exit does: one DeviceSelected, the prompt moved to R2, and the
    // window hidden.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(QString::fromStdString(s_->pos.Prompt), QString("R2>"));
    QVERIFY(!w.isVisible());
  }

  // Every picture the diagram shows of a shipped network, the default one
  // and each lab's, is seen whole on a 1024 by 768 screen, as the window
  // opens and maximised: the access lists', NAT's and OSPF stub's pictures
  // were cut at the right of a fixed window, hiding devices and addresses.
  // Smaller pictures keep their own size; none goes below the readable scale.
  void everyShippedPictureIsSeenWhole_data() {
    // Rows are the default picture, then every lab .jpg in name order, each taken twice, as opened
    // and maximised; a row is named like "x.jpg, maximised".
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("maximised");
    QStringList pictures{QString::fromStdString(windows::DefaultDiagramPicture().string())};
    const QDir labs(QString::fromStdString((common::DataDir() / "labs").string()));
    for (const QString& name : labs.entryList({"*.jpg"}, QDir::Files, QDir::Name)) pictures << labs.filePath(name);
    // The default picture plus at least eight lab pictures must be found, so a wrong data folder
    // cannot leave the test with almost nothing to check; the message lists what was found.
    QVERIFY2(pictures.size() >= 9, qPrintable(pictures.join(", ")));
    for (const QString& picture : pictures)
      for (bool maximised : {false, true})
        QTest::addRow("%s%s", qPrintable(QFileInfo(picture).fileName()), maximised ? ", maximised" : "")
            << picture << maximised;
  }
  // The screen size is checked rather than assumed: on any other size the test fails with the
  // platform setting it needs.
  void everyShippedPictureIsSeenWhole() {
    QFETCH(QString, picture);
    QFETCH(bool, maximised);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY2(
        screen.size() == QSize(1024, 768),
        "runs on a 1024 by 768 screen: QT_QPA_PLATFORM=offscreen:configfile=tests/console/ui/screen-1024x768.json");
    s_->NetDiagramPicture = picture.toStdString();
    NetDiagramWindow w(*s_);
    w.move(0, 13);  // where the console puts it
    if (maximised)
      w.showMaximized();
    else
      w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Maximising lands after a round of window events, so the frame size is polled until it
    // matches the available area.
    if (maximised) QTRY_COMPARE(w.frameGeometry().size(), w.screen()->availableGeometry().size());
    QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));

    // An empty answer means the whole picture is on view; any other text is kept as the failure
    // message.
    const QString fault = uitest::PictureNotWhole(w.Image1, QImage(picture));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The device list and its buttons stay on the window beside it.
    for (QWidget* part : std::initializer_list<QWidget*>{w.cboDevices, w.cmdSelNExit, w.List1, w.cmdClose})
      QVERIFY(w.rect().contains(QRect(part->mapTo(&w, QPoint(0, 0)), part->size())));
  }

  // Made smaller than its picture, the window shows the picture smaller,
  // down to the readable scale, and scrolls past that; made larger again,
  // the picture follows.
  void thePictureFollowsTheWindowsSize() {
    // This lab's picture is larger than the window's smallest size, so shrinking the window has to
    // scale it.
    s_->NetDiagramPicture = (common::DataDir() / "labs" / "ospf-stub-vlink.jpg").string();
    const QImage own(QString::fromStdString(s_->NetDiagramPicture));
    NetDiagramWindow w(*s_);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* area = w.findChild<QScrollArea*>();
    QVERIFY(area);
    // At the smallest size the picture stops at the readable scale; int() truncates, so the window
    // must round the scaled width down the same way for the widths to be equal.
    w.resize(w.minimumSizeHint());
    QTRY_COMPARE(w.Image1->pixmap().width(), int(own.width() * windows::kReadablePictureScale));
    // The scroll range plus the visible width covering the label's width means every column of the
    // picture can be scrolled into view.
    QVERIFY(area->horizontalScrollBar()->maximum() + area->viewport()->width() >= w.Image1->width());
    // Made larger than the picture, the window shows it at its own size and no larger, so no
    // horizontal scroll bar is left.
    w.resize(1600, 900);
    QTRY_COMPARE(w.Image1->pixmap().size(), own.size());
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
  }

  // SelectDevice on a live network moves the home device as well; an unknown host gives false and
  // leaves the current host as it was.
  void selectOnALiveNetworkAlsoMovesTheHomeDevice() {
    testsupport::FixtureNetwork net(*s_);
    net.Device("RA", 1);
    net.Device("RB", 1);
    QVERIFY(store::NetDiagram::SelectDevice(*s_, "RB"));
    QCOMPARE(QString::fromStdString(s_->pos.HomeDeviceColumn), QString("RB"));
    QVERIFY(!store::NetDiagram::SelectDevice(*s_, "nosuch"));
    QCOMPARE(QString::fromStdString(s_->pos.CurHostName), QString("RB"));
  }

  // Escape closes what is open: the device list dropped down first (it
  // closed the window with it), the window at the next Escape.
  void escapeClosesTheOpenDeviceListFirst() {
    // Alt+Down drops the device list open. The first Escape closes only the list and gives focus
    // back to the box; the second closes the window.
    NetDiagramWindow w(*s_);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(w.cboDevices->view()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!w.cboDevices->view()->isVisible());
    QVERIFY(w.isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), w.cboDevices);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!w.isVisible());
  }
};

QTEST_MAIN(DiagramTest)
#include "DiagramTest.moc"
