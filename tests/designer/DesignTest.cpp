// Placing devices, slots and ports, links, addresses and removals.
#include "DesignFixture.h"
#include "designer/AddressAssignment.h"

using namespace designer;
using namespace designertest;
using Strings = std::vector<std::string>;

// Names follow each kind's own counter: R1 and R2 for the routers, PC1, then SW1 and SW2 for both
// switch models. The 2950's thirteenth row, FastEthernet1, has todevice "NA" and an empty address,
// and its rows are numbered one after another, so the last is the first plus 12. The 1912 ends
// with two FastEthernet ports and then Ethernet0.
TEST_F(DesignFixture, EveryModelGetsItsInterfaces) {
  Place("2501", 10, 10);
  Place("2503", 60, 10);
  Place("PC", 110, 10);
  Place("2950", 160, 10);
  Place("1912", 210, 10);
  EXPECT_EQ(Interfaces("R1"), (Strings{"Ethernet0", "Serial0", "Serial1"}));
  EXPECT_EQ(Interfaces("R2"), (Strings{"Ethernet0", "Serial0", "Serial1", "IsdnBri0"}));
  EXPECT_EQ(Interfaces("PC1"), (Strings{"Ethernet0"}));
  auto sw = IpRows(db, "hostname = 'SW1'");
  ASSERT_EQ(sw.size(), 13u);
  EXPECT_EQ(sw[0].interfacetype, "FastEthernet0/1");
  EXPECT_EQ(sw[11].ipadd, "NA");
  EXPECT_EQ(sw[12].interfacetype, "FastEthernet1");
  EXPECT_EQ(sw[12].todevice, "NA");
  EXPECT_EQ(sw[12].ipadd, "");
  EXPECT_EQ(sw[12].index, sw[0].index + 12);
  auto sw2 = Interfaces("SW2");
  ASSERT_EQ(sw2.size(), 15u);
  EXPECT_EQ(Strings(sw2.end() - 3, sw2.end()), (Strings{"FastEthernet0/26", "FastEthernet0/27", "Ethernet0"}));
  // The first interface of an empty drawing is number 1; numbers follow on.
  EXPECT_EQ(Row("R1", "Ethernet0").index, 1);
  // With the first number at 1, a largest number equal to the row count shows the ip rows are
  // numbered with no gap.
  EXPECT_EQ(Count("SELECT MAX(\"index\") FROM ip"), Count("SELECT COUNT(*) FROM ip"));
  EXPECT_EQ(w->DeviceCount, 5);
  // DevicePos keeps one entry more than there are devices, and that last entry is empty.
  EXPECT_EQ(w->DevicePos.size(), 6u);
  EXPECT_TRUE(w->DevicePos.back().Empty());
}

// The scripted picker checks the dialog's rows, then makes choices and closes with OK. The WAN
// slot's interfaces take its "WAN 1/" prefix and are numbered from 0 within it, and each such row
// keeps its category, "Serial".
TEST_F(DesignFixture, SlotDialogGreysTheUnsupportedSlotAndBuildsTheChosenOnes) {
  ui.slotPicker = [](SlotPicker& d) {
    EXPECT_EQ(d.rows[0].label, "Slot 1");
    EXPECT_TRUE(d.rows[0].greyed);
    EXPECT_EQ(d.rows[1].label, "WAN 1");
    EXPECT_EQ(d.rows[1].items, (Strings{"2 Serial", "1 IsdnBri"}));
    d.rows[0].choice = "1 Ethernet";
    d.rows[1].choice = "2 Serial";
    d.Close();
  };
  Place("2610", 10, 10);
  EXPECT_EQ(Interfaces("R1"), (Strings{"Ethernet0", "WAN 1/Serial0", "WAN 1/Serial1"}));
  EXPECT_EQ(Row("R1", "WAN 1/Serial1").int_category, "Serial");
  EXPECT_EQ(w->m.SlotChoice[2], "WAN 2/");
  // The close box chooses nothing, whatever the last OK left.
  ui.slotPicker = [](SlotPicker& d) { d.Cancel(); };
  Place("2620", 60, 10);
  EXPECT_EQ(Interfaces("R2"), (Strings{"Ethernet0", "Ethernet1"}));
}

// The typed name "Core" does not use up the counter's name, so the second router still gets R2. An
// empty name cancels the placement, and a name differing only in case is refused with a message;
// neither adds to RouterCount.
TEST_F(DesignFixture, HostNamesAndCounters) {
  Place("2501", 10, 10, "Core");
  Place("2501", 60, 10);
  EXPECT_EQ(w->DevicePos[1].host, "R2");  // counters count placements, not names
  ui.names.push_back("");                 // Cancel
  Place("2501", 110, 10);
  EXPECT_EQ(w->RouterCount, 2);
  Place("2501", 160, 10, "core");  // the tables know names without regard to case
  EXPECT_EQ(ui.told.back(), "This hosname is already used,Please choose another name");
  EXPECT_EQ(w->RouterCount, 2);
  Place("2950", 210, 10);
  EXPECT_EQ(w->DevicePos[2].host, "SW1");
  EXPECT_EQ(w->DeviceCount, 3);
  // Too close: inside another device's 40-pixel square.
  Place("PC", 249, 11);
  EXPECT_EQ(w->DeviceCount, 3);
  EXPECT_EQ(w->PcCount, 0);
  Place("PC", 250, 11);
  EXPECT_EQ(w->DeviceCount, 4);
  auto pos = db.Query("SELECT xpos, ypos FROM devicenames WHERE hostname = 'PC1'");
  EXPECT_EQ(pos.At(0, 0).Int(), 250);
}

// Link drops the connector at R1's corner plus 5 and presses at R2's plus 5, so the line runs from
// x 105 to x 305. Both ends name each other crosswise, share line number 1 and get a label
// position. A plain serial link adds no sub-interface rows.
TEST_F(DesignFixture, SerialLinkWritesBothEndsAndLabels) {
  Place("2501", 100, 100);
  Place("2501", 300, 150);
  Link("Serial", 100, 100, "Serial0", 300, 150, "Serial1");
  ASSERT_EQ(w->m.LineCount(), 1);
  auto a = Row("R1", "Serial0"), b = Row("R2", "Serial1");
  EXPECT_TRUE(a.connected && b.connected);
  EXPECT_EQ(a.todevice + a.tointerface + b.todevice + b.tointerface, "R2Serial1R1Serial0");
  EXPECT_EQ(a.lineno, 1);
  EXPECT_EQ(b.lineno, 1);
  EXPECT_EQ(w->m.LinkLines[0].x1, 105);
  EXPECT_EQ(w->m.LinkLines[0].x2, 305);
  EXPECT_NE(a.label_x, 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM sub_int_det"), 0);
  // The used interfaces are no longer offered; Ethernet is not Serial.
  Link("Serial", 100, 100, "Serial1", 300, 150, "Serial0");
  EXPECT_EQ(w->m.LineCount(), 2);
  ui.told.clear();
  w->DropOnCanvas(105, 105, "Serial");
  EXPECT_EQ(ui.told, (Strings{"There are no free interfaces for this device"}));
  EXPECT_EQ(w->m.LineCount(), 2);
}

// An empty pick stands for Cancel in the interface picker; at the first end it leaves no line.
TEST_F(DesignFixture, ImproperSelectionKeepsDrawingOrGivesTheLinkUp) {
  Place("2501", 100, 100);
  Place("2501", 300, 100);
  ui.picks = {""};
  w->DropOnCanvas(105, 105, "Ethernet");
  EXPECT_EQ(w->m.LineCount(), 0);  // Cancel at the first end: no line
  ui.picks = {"Ethernet0"};
  w->DropOnCanvas(105, 105, "Ethernet");
  ASSERT_TRUE(w->LinkInProgress);
  // While the link is drawn, its line is in the Ethernet colour and its loose end starts 30 to the
  // right of the drop point, at 135.
  EXPECT_EQ(w->m.LinkLines[0].color, kColorEthernet);
  EXPECT_EQ(w->m.LinkLines[0].x2, 135);
  // Pressing on the device the link started from brings up Improper Selection; OK there keeps the
  // link being drawn.
  ui.okCancel = {true};
  w->PressOnCanvas(kLeftButton, 105, 105);  // the first device again: OK keeps drawing
  EXPECT_TRUE(w->LinkInProgress);
  // Cancel in the second picker keeps drawing; then Cancel gives it up.
  ui.picks = {""};
  w->PressOnCanvas(kLeftButton, 305, 105);
  EXPECT_TRUE(w->LinkInProgress);
  EXPECT_FALSE(w->m.LinkSecondEnd);
  // A press on empty canvas with Cancel on Improper Selection gives the link up: no line is kept
  // and Ethernet0 stays free.
  ui.okCancel = {false};
  w->PressOnCanvas(kLeftButton, 500, 500);
  EXPECT_FALSE(w->LinkInProgress);
  EXPECT_EQ(w->m.LineCount(), 0);
  EXPECT_FALSE(Row("R1", "Ethernet0").connected);
}

// Frame-relay links get their numbered sub-interfaces, and all the links between the same two
// interfaces share one line: two R1–R2 links make one line, the R1–R3 link a second.
TEST_F(DesignFixture, FrameRelayLinksShareOneLineAndNumberPerInterface) {
  Place("2501", 100, 100);
  Place("2501", 300, 100);
  Place("2501", 200, 300);
  w->m.SelHostName = "R1";
  db.Exec(
      "UPDATE ip SET ipadd = '10.0.0.1', maskadd = '255.0.0.0' WHERE hostname = 'R1' AND interfacetype = 'Serial0'");
  Link("Frame Relay", 100, 100, "Serial0", 300, 100, "Serial0");
  // Picking an addressed interface for frame relay warns first, and the link then sets its address
  // to "UA".
  EXPECT_EQ(ui.told.back(), "I.P Address Configured on this Interface will be removed");
  EXPECT_EQ(Row("R1", "Serial0").ipadd, "UA");
  Link("Frame Relay", 100, 100, "Serial0", 300, 100, "Serial0");
  EXPECT_EQ(w->m.LineCount(), 1);
  Link("Frame Relay", 100, 100, "Serial0", 200, 300, "Serial1");
  EXPECT_EQ(w->m.LineCount(), 2);
  EXPECT_EQ(w->m.LinkLines[1].color, kColorFrameRelay);
  auto r1 = SubIntRows(db, "i.hostname = 'R1'", {}, "s.sun_int_num");
  ASSERT_EQ(r1.size(), 3u);
  EXPECT_EQ(r1[1].lineno, 1);
  EXPECT_EQ(r1[2].sun_int_num, 3);
  EXPECT_EQ(r1[2].to_sub_int_num, 1);
  EXPECT_EQ(r1[2].lineno, 2);
  EXPECT_EQ(r1[0].label_x, r1[1].label_x);
  EXPECT_NE(r1[0].label_x, 0);
  // The parent counts as connected but carries no line number and no peer of its own; those are on
  // its sub-interfaces.
  auto s0 = Row("R1", "Serial0");
  EXPECT_TRUE(s0.connected);
  EXPECT_EQ(s0.lineno, 0);
  EXPECT_EQ(s0.todevice, "");
  // The parent is offered again by "Frame Relay" only, and takes no address.
  ui.told.clear();
  w->DropOnCanvas(105, 105, "Serial");
  ui.picks = {""};
  w->DropOnCanvas(105, 105, "Frame Relay");
  w->m.SelHostName = "R1";
  w->m.SelDeviceModel = "2501";
  // Row 1 is Serial0, after Ethernet0; the dialog refuses its address while it still has
  // sub-interfaces and says why.
  ui.address = [](AddressAssignment& d) {
    d.PickInterface(1);
    d.txtIp = "10.0.0.9";
    d.txtMask = "255.0.0.0";
    EXPECT_FALSE(d.AssignAddress());
  };
  w->ConnectDevices();
  EXPECT_EQ(ui.told.back(), "Please remove the subinterfaces to assign I.P address");
}

// The warning comes when the interface is picked; the address goes only
// with the link made.
TEST_F(DesignFixture, AFrameRelayEndGivenUpKeepsItsAddress) {
  // The warning appears as soon as Serial0 is picked, with the Information icon, yet the addresses
  // are cleared only once the link is made.
  Place("2501", 100, 100);
  Place("2501", 300, 100);
  db.Exec("UPDATE ip SET ipadd = '10.0.0.1', maskadd = '255.0.0.0' WHERE interfacetype = 'Serial0'");
  // Gives "ip/mask" for a host's Serial0, so both halves are checked together.
  auto address = [&](const char* host) { return Row(host, "Serial0").ipadd + "/" + Row(host, "Serial0").maskadd; };
  ui.picks = {"Serial0"};
  w->DropOnCanvas(105, 105, "Frame Relay");
  ASSERT_TRUE(w->LinkInProgress);
  EXPECT_EQ(ui.told.back(), "I.P Address Configured on this Interface will be removed");
  EXPECT_EQ(ui.icons.back(), common::Ui::Icon::Information);
  // Cancel in the second picker, then Cancel on the Improper Selection box.
  ui.picks = {""};
  w->PressOnCanvas(kLeftButton, 305, 105);
  ui.okCancel = {false};
  w->PressOnCanvas(kLeftButton, 500, 500);
  ASSERT_FALSE(w->LinkInProgress);
  EXPECT_EQ(address("R1"), "10.0.0.1/255.0.0.0");
  EXPECT_EQ(address("R2"), "10.0.0.1/255.0.0.0");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM sub_int_det"), 0);

  // The completed link clears both ends to "UA/UA" and writes one sub-interface row per end.
  Link("Frame Relay", 100, 100, "Serial0", 300, 100, "Serial0");
  EXPECT_EQ(address("R1"), "UA/UA");
  EXPECT_EQ(address("R2"), "UA/UA");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM sub_int_det"), 2);
}

// The dialog opens on R1's first interface, Ethernet0, which shows "Unassigned" until an address
// is given.
TEST_F(DesignFixture, AddressAssignmentAndItsRefusals) {
  Place("2501", 10, 10);
  Place("2950", 60, 10);
  w->m.SelHostName = "R1";
  w->m.SelDeviceModel = "2501";
  AddressAssignment d(db, w->m, ui);
  EXPECT_EQ(d.lblIFaceName, "Ethernet0");
  EXPECT_EQ(d.lstIpaddr[0], "Unassigned");
  struct Case {
    const char *ip, *mask, *message;
  } cases[] = {{"", "255.0.0.0", "Please fill in the IP and MASK address fields"},
               {"10.1.1", "255.0.0.0", "wrong IP address format"},
               {"10.1.1.1.1", "255.0.0.0", "wrong IP address format"},
               {"10.1.1.256", "255.0.0.0", "wrong IP address format"},
               {"10.1.1.1", "255.255.300.0", "wrong IP address format"}};
  for (auto& c : cases) {
    d.txtIp = c.ip;
    d.txtMask = c.mask;
    EXPECT_FALSE(d.AssignAddress()) << c.ip;
    EXPECT_EQ(ui.told.back(), c.message) << c.ip << " " << c.mask;
  }
  d.txtIp = "10.1.1.1";
  d.txtMask = "255.255.255.0";
  EXPECT_TRUE(d.AssignAddress());  // without a click: the first interface
  EXPECT_EQ(d.lstIpaddr[0], "10.1.1.1");
  EXPECT_EQ(Row("R1", "Ethernet0").maskadd, "255.255.255.0");
  d.txtIp = "10.1.1.1";
  d.txtMask = "255.0.0.0";
  // Giving an interface the address it already has is accepted; the same address on Serial0, row
  // 1, is refused and the IP field is cleared.
  EXPECT_TRUE(d.AssignAddress());  // its own address again
  d.PickInterface(1);
  d.txtIp = "10.1.1.1";
  d.txtMask = "255.0.0.0";
  EXPECT_FALSE(d.AssignAddress());
  EXPECT_EQ(ui.told.back(), "this IP address is already assigned");
  EXPECT_TRUE(d.txtIp.empty());
  // A switch stores its address on its management interface.
  w->m.SelHostName = "SW1";
  w->m.SelDeviceModel = "2950";
  // For a switch the lists are disabled, the heading is the host's name, and only the management
  // interface FastEthernet1 is listed and given the address.
  AddressAssignment s(db, w->m, ui);
  EXPECT_FALSE(s.listsEnabled);
  EXPECT_EQ(s.lblIFaceName, "SW1 IP Configuration");
  // Its lists show the management interface alone, and after Assign its address.
  EXPECT_EQ(s.lstIFace, (Strings{"FastEthernet1"}));
  EXPECT_EQ(s.lstIpaddr, (Strings{"Unassigned"}));
  s.txtIp = "10.1.1.2";
  s.txtMask = "255.0.0.0";
  EXPECT_TRUE(s.AssignAddress());
  EXPECT_EQ(Row("SW1", "FastEthernet1").ipadd, "10.1.1.2");
  EXPECT_EQ(s.lstIpaddr, (Strings{"10.1.1.2"}));
  EXPECT_EQ(s.lstMaskAddr, (Strings{"255.0.0.0"}));
  // Opened again, it shows the address it keeps.
  AddressAssignment again(db, w->m, ui);
  EXPECT_EQ(again.lstIpaddr, (Strings{"10.1.1.2"}));
}

TEST_F(DesignFixture, RemovingALinkFreesBothEndsAndClosesTheGap) {
  Place("2501", 100, 100);
  Place("2501", 300, 100);
  Link("Serial", 100, 100, "Serial0", 300, 100, "Serial0");
  Link("Ethernet", 100, 100, "Ethernet0", 300, 100, "Ethernet0");
  Link("Serial", 100, 100, "Serial1", 300, 100, "Serial1");
  auto colour3 = w->m.LinkLines[2].color;
  w->m.SelHostName = "R1";
  ui.remcon = [&](ConnectionRemoval& d) {
    // The list is in name order, so row 1 is Serial0. With No queued the first Remove keeps all
    // three; with no row chosen the second asks for one; the third, with no No left, removes
    // Serial0.
    EXPECT_EQ(d.lstRemInt, (Strings{"Ethernet0", "Serial0", "Serial1"}));
    ui.answers = {common::Ui::Answer::No};
    d.selected = 1;
    d.Remove();
    EXPECT_EQ(d.lstRemInt.size(), 3u);
    d.selected = -1;
    d.Remove();
    EXPECT_EQ(ui.told.back(), "please select the interface to be removed");
    d.selected = 1;
    d.Remove();
    EXPECT_EQ(d.lstRemInt, (Strings{"Ethernet0", "Serial1"}));
    d.Close();
  };
  w->RemoveConnection();
  EXPECT_EQ(ui.told.back(), "The Connection has been removed successfully");
  EXPECT_EQ(w->m.LineCount(), 2);
  EXPECT_EQ(w->m.LinkLines[1].color, colour3);
  for (auto host : {"R1", "R2"}) {
    auto r = Row(host, "Serial0");
    EXPECT_FALSE(r.connected);
    EXPECT_EQ(r.todevice, "UA");
    EXPECT_EQ(r.lineno + r.label_x + r.label_y, 0);
    EXPECT_EQ(Row(host, "Ethernet0").lineno, 1);
    EXPECT_EQ(Row(host, "Serial1").lineno, 2);
  }
}

TEST_F(DesignFixture, RemovingSubInterfaceLinksOneAtATime) {
  Place("2501", 100, 100);
  Place("2501", 300, 100);
  Link("Serial", 100, 100, "Serial1", 300, 100, "Serial1");
  Link("Frame Relay", 100, 100, "Serial0", 300, 100, "Serial0");
  Link("Frame Relay", 100, 100, "Serial0", 300, 100, "Serial0");
  ASSERT_EQ(w->m.LineCount(), 2);
  w->m.SelHostName = "R1";
  // Removing one sub-interface link keeps the shared line for the other; the last one takes the
  // line.
  ui.subint = [&](SubInterfaceLinks& v) {
    EXPECT_EQ(v.lstSubInt, (Strings{"Serial0.1", "Serial0.2"}));
    v.selected = 0;
    v.Remove();
    EXPECT_EQ(w->m.LineCount(), 2);  // the line stays for the other link
    EXPECT_EQ(v.lstConSubInt, (Strings{"Serial0.2"}));
    v.selected = 0;
    v.Remove();
    v.Close();
  };
  ui.remcon = [&](ConnectionRemoval& d) {
    // Row 0 is Serial0; picking the frame-relay parent opens its sub-interface links through
    // ui.subint, and once they are gone Serial0 is no longer listed.
    d.PickInterface(0);  // Serial0, the frame-relay parent
    EXPECT_EQ(d.lstRemInt, (Strings{"Serial1"}));
    d.Close();
  };
  w->RemoveConnection();
  EXPECT_EQ(w->m.LineCount(), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM sub_int_det"), 0);
  EXPECT_FALSE(Row("R1", "Serial0").connected);
  EXPECT_FALSE(Row("R2", "Serial0").connected);
  EXPECT_EQ(Row("R2", "Serial1").lineno, 1);
}

// Links 1, 2 and 4 touch R3, so removing it leaves only link 3, renumbered 1, frees R1's Serial1
// and Ethernet0, and drops R3's interfaces and every sub-interface row. RouterCount is not lowered
// by the removal.
TEST_F(DesignFixture, RemovingADeviceTakesItsLinksAndKeepsTheNumberingWhole) {
  Place("2501", 100, 100);
  Place("2503", 300, 100);
  Place("2501", 200, 300);
  Link("Ethernet", 100, 100, "Ethernet0", 200, 300, "Ethernet0");  // 1
  Link("Serial", 300, 100, "Serial0", 200, 300, "Serial0");        // 2
  Link("Serial", 100, 100, "Serial0", 300, 100, "Serial1");        // 3
  Link("Frame Relay", 100, 100, "Serial1", 200, 300, "Serial1");   // 4
  Link("Frame Relay", 100, 100, "Serial1", 200, 300, "Serial1");   // 4 again
  ASSERT_EQ(w->m.LineCount(), 4);
  w->RouterCount = 3;
  // R3 sits at row 2; the popup picks it.
  ui.popups = {PopupCommand::RemoveDevice};
  w->PressOnCanvas(kRightButton, 205, 305);
  EXPECT_EQ(ui.told.back(), "The device and all its connections have been removed successfully");
  EXPECT_EQ(w->m.LineCount(), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ip WHERE hostname = 'R3'"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM sub_int_det"), 0);
  EXPECT_EQ(Row("R2", "Serial1").lineno, 1);
  EXPECT_EQ(Row("R1", "Serial0").lineno, 1);
  EXPECT_FALSE(Row("R1", "Serial1").connected);
  EXPECT_EQ(Row("R1", "Ethernet0").todevice, "UA");
  EXPECT_EQ(w->DeviceCount, 2);
  EXPECT_EQ(w->RouterCount, 3);
  // No changes nothing; removing the rest restarts the names.
  ui.answers = {common::Ui::Answer::No};
  ui.popups = {PopupCommand::RemoveDevice};
  w->PressOnCanvas(kRightButton, 105, 105);
  EXPECT_EQ(w->DeviceCount, 2);
  for (int i = 0; i < 2; ++i) {
    ui.popups = {PopupCommand::RemoveDevice};
    w->PressOnCanvas(kRightButton, i == 0 ? 105 : 305, 105);
  }
  EXPECT_EQ(w->DeviceCount, 0);
  EXPECT_FALSE(w->NetworkDesigned);
  EXPECT_EQ(w->m.LineCount(), 0);
  Place("2501", 10, 10);
  EXPECT_EQ(w->DevicePos[0].host, "R1");
}

TEST_F(DesignFixture, MovingADeviceCarriesItsLinkEndsAndLabels) {
  Place("2501", 100, 100);
  Place("2501", 300, 100);
  Link("Serial", 100, 100, "Serial0", 300, 100, "Serial0");
  // The line's start is moved to 12 right and 10 below R1's corner at (100, 100); dropping R1 at
  // (250, 180) carries that offset, so the start lands at (262, 190).
  w->m.LinkLines[0].x1 = 112;
  w->m.LinkLines[0].y1 = 110;
  w->PressOnCanvas(kLeftButton, 105, 105);
  w->MoveOnCanvas(kLeftButton, 106, 106);
  ASSERT_TRUE(w->MovingDevice);
  w->DropOnCanvas(250, 180, "");
  EXPECT_EQ(w->m.LinkLines[0].x1, 262);
  EXPECT_EQ(w->m.LinkLines[0].y1, 190);
  EXPECT_FALSE(w->MovingDevice);
  auto pos = db.Query("SELECT xpos, ypos FROM devicenames WHERE hostname = 'R1'");
  // x times 1000 plus y checks both stored coordinates in one comparison: 250 and 180 give 250180.
  EXPECT_EQ(pos.At(0, 0).Int() * 1000 + pos.At(0, 1).Int(), 250180);
  // The far label now lies on the right-hand side of R2, toward R1.
  EXPECT_EQ(Row("R2", "Serial0").label_x, 300 - 14);
  EXPECT_EQ(w->DevicePos[0].x, "250");
}

// An empty drawing closes without a question. Cancel on the save question keeps the window open
// and the device; Yes followed by a cancelled save dialog closes, and the ip table is then empty.
TEST_F(DesignFixture, ClosingAsksOnlyAfterSomethingWasDesigned) {
  EXPECT_TRUE(w->Close());
  EXPECT_TRUE(ui.told.empty());
  Place("2501", 10, 10);
  ui.answers = {common::Ui::Answer::Cancel};
  EXPECT_FALSE(w->Close());
  EXPECT_EQ(ui.told.back(), "Do you want to save the netwotk");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM devicenames"), 1);
  ui.answers = {common::Ui::Answer::Yes};  // then the save dialog is cancelled
  EXPECT_TRUE(w->Close());
  EXPECT_EQ(Count("SELECT COUNT(*) FROM ip"), 0);
}

TEST_F(DesignFixture, EachMessageCarriesItsIcon) {
  using Icon = common::Ui::Icon;
  // Saving and exporting an empty drawing each give one Critical message, the first two in the
  // list below.
  w->SaveToFile();
  w->ExportConfig({});
  Place("2501", 100, 100);
  Place("2501", 300, 100);
  // "r1" matches R1 without regard to case, so it is refused and nothing is placed at 500.
  Place("2501", 500, 100, "r1");
  Link("Serial", 100, 100, "Serial0", 300, 100, "Serial0");
  Link("Serial", 100, 100, "Serial1", 300, 100, "Serial1");
  w->DropOnCanvas(105, 105, "Serial");  // nothing left to link
  ui.picks = {"Ethernet0"};
  w->DropOnCanvas(105, 105, "Ethernet");
  ui.okCancel = {false};
  w->PressOnCanvas(kLeftButton, 500, 500);  // Improper Selection: given up
  ui.answers = {common::Ui::Answer::No};
  ui.popups = {PopupCommand::RemoveDevice};
  w->PressOnCanvas(kRightButton, 105, 105);
  ui.answers = {common::Ui::Answer::Cancel};
  w->Close();

  // Messages in the order the calls above raise them, each with the icon it should carry.
  const std::vector<std::pair<std::string, Icon>> expected = {
      {"No Network has been designed to save", Icon::Critical},
      {"No Network has been designed to export", Icon::Critical},
      {"This hosname is already used,Please choose another name", Icon::Critical},
      {"There are no free interfaces for this device", Icon::Critical},
      {"Please selcet the appropritae place to make the Connection.\r\nClick on Cancel to cancel this connection",
       Icon::None},
      {"Are you sure you want to remove the Device", Icon::Question},
      {"Do you want to save the netwotk", Icon::Question}};
  // Equal sizes show each message was shown with an icon of its own.
  ASSERT_EQ(ui.told.size(), ui.icons.size());
  std::vector<std::pair<std::string, Icon>> shown;
  for (std::size_t k = 0; k < ui.told.size(); ++k) shown.emplace_back(ui.told[k], ui.icons[k]);
  EXPECT_EQ(shown, expected);
}

// Device Properties shows a frame relay parent as a fresh one, whatever its
// interface was linked to before: a plain link leaves its peer columns
// holding the freed marker, which is no peer of the parent.
class FrameRelayParentProperties : public DesignFixture, public ::testing::WithParamInterface<const char*> {};

// Three histories for R1's Serial0 before the frame-relay link: none, a serial link to R2 removed
// through the dialog, or a serial link to R3 removed with R3 itself.
TEST_P(FrameRelayParentProperties, ShowAsAFreshParentDoes) {
  const std::string before = GetParam();
  Place("2501", 100, 100);
  Place("2501", 300, 100);
  Place("2501", 500, 100);
  if (before == "SerialLinkToR2Removed") {
    Link("Serial", 100, 100, "Serial0", 300, 100, "Serial0");
    w->m.SelHostName = "R1";
    ui.remcon = [](ConnectionRemoval& d) {
      ASSERT_EQ(d.lstRemInt, (Strings{"Serial0"}));
      d.selected = 0;
      d.Remove();
      d.Close();
    };
    w->RemoveConnection();
  } else if (before == "SerialLinkToR3RemovedWithR3") {
    Link("Serial", 100, 100, "Serial0", 500, 100, "Serial0");
    ui.popups = {PopupCommand::RemoveDevice};
    w->PressOnCanvas(kRightButton, 505, 105);
  }
  // Whatever came before, no line is left when the frame-relay link is made.
  ASSERT_EQ(w->m.LineCount(), 0);
  Link("Frame Relay", 100, 100, "Serial0", 300, 100, "Serial0");

  const Strings parent = {"not connected", "Please Click on the interface to view Subinterface details,",
                          "not connected"};
  // Device Properties is opened on R1 and then on R2, and each must show the fresh-parent lines.
  for (double x : {105, 305}) {
    ui.popups = {PopupCommand::DeviceProperties};
    w->PressOnCanvas(kRightButton, x, 105);
  }
  EXPECT_EQ(ui.shownProps, (std::vector<Strings>{parent, parent}));
  // Its row still opens the parent's sub-interface links.
  w->m.SelHostName = "R1";
  std::vector<Strings> links;
  ui.subint = [&](SubInterfaceLinks& v) { links.push_back(v.lstSubInt); };
  // Row 1 is Serial0; picking it has to open the list of its one sub-interface link.
  DeviceStats view(db, w->m, ui);
  view.PickInterface(1);
  EXPECT_EQ(links, (std::vector<Strings>{{"Serial0.1"}}));
}

// Each parameter string is used as the test's name, so it has to stay a plain identifier made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(WhateverItHadBefore, FrameRelayParentProperties,
                         ::testing::Values("Nothing", "SerialLinkToR2Removed", "SerialLinkToR3RemovedWithR3"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
