// Router interface and sub-interface commands: int_det settings, the
// routing-table status, the segment they put an address on and the refusals.
#include "ExecutorTest.h"

using namespace commandtest;

namespace {

class InterfaceCommandsTest : public ExecutorTest {
 protected:
  // Types "ip address" with a /24 mask unless another is given. The pattern's two blanks are
  // filled under the names ip_address and mask_address.
  void IpAddress(const std::string& address, const std::string& mask = "255.255.255.0") {
    Iface("ip address " + address + " " + mask, "ip address _ _", {"ip_address", "mask_address"});
  }
};

// Variable names for shutdown and no shutdown; they match the int_det columns shutdown, line and
// prot that the tests read back.
const std::vector<std::string> kState{"shutdown", "line", "prot"};

}  // namespace

TEST_F(InterfaceCommandsTest, EthernetAddressFrontsTheSwitchedSegment) {
  // The switch's management address is set first, so R1's Ethernet0 address in the same /24 can be
  // paired with it.
  store::RouterVariables(db, s.tables).Set("FastEthernet1_ip_address", "2950", "10.0.0.5");
  store::RouterVariables(db, s.tables).Set("FastEthernet1_dec_mask", "2950", "255.255.255.0");
  AtInterface("R1", "ethernet0");
  Iface("no shutdown", "no shutdown", kState);
  IpAddress("10.0.0.1");
  // "nill" is the response to an accepted command that prints nothing.
  EXPECT_EQ(s.CmdResponse, "nill");
  EXPECT_EQ(IntDet("ip_address || ' ' || mask_address", "R1", "Ethernet0"), "10.0.0.1 255.255.255.0");
  EXPECT_EQ(Routing("ip", "R1", "Ethernet0"), Three("10.0.0.1"));
  // Each pair gives the router's address first, then the switch's.
  EXPECT_EQ(SegmentPairs(), Rows{"10.0.0.1 10.0.0.5"});

  // The pair follows the new address instead of gaining a second entry.
  IpAddress("10.0.0.2");
  EXPECT_EQ(SegmentPairs(), Rows{"10.0.0.2 10.0.0.5"}) << "the replaced address no longer fronts the segment";

  // Clearing the address puts "UA" back and drops the segment pair.
  Iface("no ip address", "no ip address", {"ip_address", "mask_address"});
  EXPECT_EQ(IntDet("ip_address", "R1", "Ethernet0"), "UA");
  EXPECT_EQ(SegmentPairs(), Rows{});
}

TEST_F(InterfaceCommandsTest, SerialAddressIsOnNoSwitchedSegment) {
  // A serial interface gets no pair, even with an address and the line up.
  AtInterface("R1", "serial0");
  Iface("no shutdown", "no shutdown", kState);
  IpAddress("10.1.1.1");
  EXPECT_EQ(IntDet("ip_address", "R1", "Serial0"), "10.1.1.1");
  EXPECT_EQ(SegmentPairs(), Rows{});
}

TEST_F(InterfaceCommandsTest, RefusedAddressChangesNothing) {
  AtInterface("R2", "serial0");
  IpAddress("10.1.1.2");
  // Takes one row from each of the routing rows, int_det and the OSPF ids, so a write to any of
  // them shows up as a difference.
  auto snapshot = [&] {
    return Read(
        "SELECT group_concat(ip || next_hopip) FROM route_ip_def UNION ALL "
        "SELECT group_concat(ip_address || mask_address) FROM int_det UNION ALL "
        "SELECT group_concat(device_id) FROM ospf_dev_def");
  };
  auto before = snapshot();
  AtInterface("R1", "serial0");
  IpAddress("10.1.1.2");
  EXPECT_EQ(s.CmdResponse, "This address is already assigned.Please choose another Address");
  EXPECT_EQ(snapshot(), before);
  // An octet of 999 does not match the command at all: CmdFound is false and no duplicate message
  // is set.
  IpAddress("10.1.1.999");
  EXPECT_FALSE(s.cmd.CmdFound);
  EXPECT_EQ(snapshot(), before);

  // Giving the same address twice is accepted because the duplicate test skips the asking
  // interface itself.
  IpAddress("10.1.1.1");
  IpAddress("10.1.1.1");
  EXPECT_EQ(s.CmdResponse, "nill") << "an interface may be given its own address again";
}

TEST_F(InterfaceCommandsTest, ShutdownAndNoShutdownMoveSettingsAndStatus) {
  AtInterface("R1", "serial0");
  Iface("no shutdown", "no shutdown", kState);
  // "no shutdown" sets all three columns to up and the routing status to 1.
  EXPECT_EQ(IntDet("shutdown || line || prot", "R1", "Serial0"), "upupup");
  EXPECT_EQ(Routing("int_status", "R1", "Serial0"), Three("1"));
  Iface("shutdown", "shutdown", kState);
  EXPECT_EQ(IntDet("shutdown || line || prot", "R1", "Serial0"), "downdowndown");
  EXPECT_EQ(Routing("int_status", "R1", "Serial0"), Three("0"));
  // Serial1 and R2's Serial0 keep status 0, so a shutdown touches only the current interface.
  EXPECT_EQ(Routing("int_status", "R1", "Serial1"), Three("0"));
  EXPECT_EQ(Routing("int_status", "R2", "Serial0"), Three("0"));
}

// Loopback 0 shuts as any interface does, and comes back up.
TEST_F(InterfaceCommandsTest, LoopbackZeroShutsAndComesBack) {
  At("R1", "1");
  // The loopback number is set before the command that takes it.
  s.pos.LoopbackNum = 0;
  Vars("interface loopback 0", "interface loopback _", {"loopback_int"});
  // The interface is given only as "loopback"; the session's name is checked afterwards as
  // loopback0.
  AtInterface("R1", "loopback");
  Iface("shutdown", "shutdown", kState);
  EXPECT_EQ(s.pos.CurIntName, "loopback0");
  EXPECT_EQ(IntDet("shutdown", "R1", "loopback0"), "down");
  EXPECT_EQ(Routing("int_status", "R1", "loopback0"), Three("0"));
  Iface("no shutdown", "no shutdown", kState);
  EXPECT_EQ(IntDet("shutdown", "R1", "loopback0"), "up");
  EXPECT_EQ(Routing("int_status", "R1", "loopback0"), Three("1"));
  // The apostrophe is stored as typed and does not break the stored text.
  Iface("description lo'op", "description _", {"description"});
  EXPECT_EQ(IntDet("description", "R1", "loopback0"), "lo'op");
}

TEST_F(InterfaceCommandsTest, SettingsByKeywordAndInterfaceKind) {
  // Each case names the interface, the line typed, its pattern and variable names, and whether the
  // command should be found. It also gives the int_det expression to read back and the value
  // expected, which is the default where the command is refused.
  struct Case {
    const char* intName;
    const char* line;
    const char* pattern;
    std::vector<std::string> names;
    bool found;
    const char* column;  // read back from int_det
    const char* value;
  } cases[] = {
      {"serial0",
       "encapsulation frame-relay",
       "encapsulation frame-relay",
       {"encap_short", "frame_type"},
       true,
       "encap_short || '/' || frame_type",
       "framerelay/cisco"},
      {"serial1",
       "encapsulation frame-relay ietf",
       "encapsulation frame-relay ietf",
       {"encap_short", "frame_type"},
       true,
       "encap_short || '/' || frame_type",
       "framerelay/ietf"},
      {"ethernet0",
       "encapsulation frame-relay",
       "encapsulation frame-relay",
       {"encap_short", "frame_type"},
       false,
       "encap_short || '/' || frame_type",
       "hdlc/Not Set"},
      {"serial0", "encapsulation ppp", "encapsulation _", {"encap_short"}, true, "encap_short", "ppp"},
      {"serial0", "frame-relay lmi-type ansi", "frame-relay lmi-type _", {"lmi_type"}, true, "lmi_type", "ansi"},
      {"ethernet0", "frame-relay lmi-type ansi", "frame-relay lmi-type _", {"lmi_type"}, false, "lmi_type", "Not Set"},
      {"serial0", "isdn spid1 123", "isdn spid1 _", {"isdn_spid1"}, false, "isdn_spid1", "Not Set"},
      {"serial0", "clock rate 64000", "clock rate _", {"clock_rate"}, true, "clock_rate", "64000"},
      {"serial0", "bandwidth 56", "bandwidth _", {"bandwidth"}, true, "bandwidth", "56"},
      {"serial0", "description to R2's s0", "description _", {"description"}, true, "description", "to"},
      {"serial0", "no cdp enable", "no cdp enable", {"cdp_enable"}, true, "cdp_enable", "disabled"},
      {"serial0", "cdp enable", "cdp enable", {"cdp_enable"}, true, "cdp_enable", "enabled"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.intName) + ": " + c.line);
    // Runs the fixture's setup again so that one case's writes cannot carry into the next.
    SetUp();
    AtInterface("R1", c.intName);
    Iface(c.line, c.pattern, c.names);
    EXPECT_EQ(s.cmd.CmdFound, c.found);
    EXPECT_EQ(IntDet(c.column, "R1", c.intName), c.value);
  }
}

// Each "no" form puts its column back to "Not Set".
TEST_F(InterfaceCommandsTest, ClockRateAndBandwidthResetToNotSet) {
  AtInterface("R1", "serial0");
  Iface("clock rate 64000", "clock rate _", {"clock_rate"});
  Iface("bandwidth 64", "bandwidth _", {"bandwidth"});
  Iface("no clock rate", "no clock rate", {"clock_rate"});
  Iface("no bandwidth", "no bandwidth", {"bandwidth"});
  EXPECT_EQ(IntDet("clock_rate || '/' || bandwidth", "R1", "Serial0"), "Not Set/Not Set");
}

TEST_F(InterfaceCommandsTest, IsdnSettingsOnlyOnBriInterfaces) {
  // The fixture gives R1 no BRI interface, so one is added to int_det under index 20.
  db.Exec("INSERT INTO int_det (\"index\", int_name, ref) VALUES (20, 'IsdnBri0', 1)");
  AtInterface("R1", "IsdnBri0");
  Iface("isdn spid1 0835866201", "isdn spid1 _", {"isdn_spid1"});
  EXPECT_TRUE(s.cmd.CmdFound);
  EXPECT_EQ(IntDet("isdn_spid1", "R1", "IsdnBri0"), "0835866201");
}

TEST_F(InterfaceCommandsTest, UnknownDeviceOrInterfaceIsRefusedWithAMessage) {
  auto before = Read("SELECT group_concat(int_name || ip_address || shutdown) FROM int_det");
  // PC1 is not a router, R9 is not in the fixture and R1 has no Serial7; each command must be
  // refused with a message.
  for (auto [dev, intName] : {std::pair{"PC1", "ethernet0"}, std::pair{"R9", "serial0"}, std::pair{"R1", "serial7"}}) {
    AtInterface(dev, intName);
    Iface("no shutdown", "no shutdown", kState);
    EXPECT_NE(s.CmdResponse, "nill") << dev << " " << intName;
    IpAddress("10.3.3.3");
    EXPECT_NE(s.CmdResponse, "nill") << dev << " " << intName;
  }
  EXPECT_EQ(Read("SELECT group_concat(int_name || ip_address || shutdown) FROM int_det"), before);
  // In the fixture, int_status is 1 only where ref is 4 and 0 everywhere else. So this count
  // catches a changed status as well as any address that was written.
  EXPECT_EQ(Read("SELECT count(*) FROM route_ip_def WHERE ip <> 'UA' OR int_status <> (ref = 4)"), Rows{"0"});
}

TEST_F(InterfaceCommandsTest, SubInterfaceCommandsWriteItsMapRowAndItsRoutingRows) {
  // Serial0.1 of R1 as the sub-interface command creates it.
  db.Exec("INSERT INTO frame_map_def (subint_num, ref) VALUES (1, 2)");
  // The subint_num -1 row, with NA as address and mask, stands for the main interface's own map.
  db.Exec("INSERT INTO frame_map_def (subint_num, subint_ip, subint_mask, ref) VALUES (-1, 'NA', 'NA', 2)");
  // R1's sub-interface gets routing rows in all three tables, starting with status 1.
  for (auto t : {"route_ip_def", "ospf_ip_def", "eigrp_ip_def"})
    db.Exec(std::string("INSERT INTO ") + t + " (int_name, int_status, ref) VALUES ('serial0.1', 1, 1)");
  AtInterface("R1", "serial0");
  Iface("no shutdown", "no shutdown", kState);
  // Sub-interface mode with number 1 sends the following commands to that map row instead of
  // int_det.
  s.pos.Mode = store::ConsoleMode::SubInterface;
  s.pos.CurSubIntNum = 1;

  Iface("shutdown", "shutdown", {"shutdown"});
  // The sub-interface's row gets 0 in shutdown while the -1 row keeps its 1.
  EXPECT_EQ(Read("SELECT subint_num || ':' || shutdown FROM frame_map_def ORDER BY rowid"), (Rows{"1:0", "-1:1"}));
  EXPECT_EQ(Routing("int_status", "R1", "serial0.1"), Three("0"));
  // The main interface's status stays 1.
  EXPECT_EQ(Routing("int_status", "R1", "Serial0"), Three("1"));
  Iface("no shutdown", "no shutdown", {"shutdown"});
  EXPECT_EQ(Routing("int_status", "R1", "serial0.1"), Three("1"));

  Iface("encapsulation frame-relay ietf", "encapsulation frame-relay ietf", {"encap_short", "frame_type"});
  Iface("description it's sub", "description _", {"description"});
  // The description keeps only the word its blank takes, here "it's", apostrophe included.
  EXPECT_EQ(Read("SELECT encap_short || frame_type || description FROM frame_map_def WHERE subint_num = 1"),
            Rows{"framerelayietfit's"});

  // Once its row is gone, the sub-interface takes nothing, and the main
  // interface's maps are not written in its place.
  db.Exec("DELETE FROM frame_map_def WHERE subint_num = 1");
  s.pos.CurSubIntNum = -1;
  Iface("description stray", "description _", {"description"});
  EXPECT_NE(s.CmdResponse, "nill");
  // Only the -1 row is left, and its description is still "Not Set".
  EXPECT_EQ(Read("SELECT description FROM frame_map_def"), Rows{"Not Set"});
}
