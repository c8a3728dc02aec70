// VLANs, the VTP mode, static MAC entries and sticky addresses.
#include "commands/AreaFixture.h"

using namespace areatest;

namespace {

// Each test starts with the console on device 2950; only the tests that call At("Ghost", "2") move
// it to a device without rows.
class SwitchTablesTest : public AreaTest {
 protected:
  void SetUp() override {
    AreaTest::SetUp();
    At("2950", "2");
  }
  // A VLAN line as the dispatch runs it: the VTP check, then the change.
  void Vlan(const std::string& line, const std::string& pattern) {
    Type(line, pattern);
    // The check comes first: when it refuses, ConfigVlan never runs, so a refused "no vlan"
    // removes nothing either.
    if (commands::switching::CanConfigVlan(s, s.pos.CurDeviceColumn))
      commands::switching::ConfigVlan(s, args);
    else
      s.CmdResponse = commands::switching::kVlanRefused;
  }
  void Vtp(const std::string& mode) {
    Type("vtp " + mode, "vtp " + mode);
    commands::switching::SetVtpMode(s, s.pos.CurDeviceColumn, args);
  }
  // Rows come back in insertion order, so a renamed VLAN keeps its place; each row reads as
  // number, space, name.
  Rows Vlans() { return Read("SELECT vlan_num, vlan_name FROM vlan_info ORDER BY rowid"); }
};

TEST_F(SwitchTablesTest, VlansAreAddedOnceRenamedAndRemoved) {
  Vlan("vlan 5", "vlan _");
  // An unnamed VLAN gets VLAN plus its number padded to four digits: 5 gives VLAN0005, 100 gives
  // VLAN0100, 1005 gives VLAN1005.
  EXPECT_EQ(s.CmdResponse, "VLAN  5  added:\r\n    Name:  VLAN0005");
  // A name typed for an existing VLAN renames it; the number alone, or the
  // name it has, changes nothing.
  Vlan("vlan 5 name sales", "vlan _ name _");
  EXPECT_EQ(s.CmdResponse, "VLAN  5  modified:\r\n    Name:  sales");
  Vlan("vlan 5 name Sales", "vlan _ name _");
  EXPECT_EQ(s.CmdResponse, "VLAN  5  modified:\r\n    Name:  Sales") << "letter case is part of the name";
  // The sentinel shows that a line which changes nothing writes no response at all.
  s.CmdResponse = "nill";
  Vlan("vlan 5 name Sales", "vlan _ name _");
  EXPECT_EQ(s.CmdResponse, "nill");
  Vlan("vlan 5", "vlan _");
  EXPECT_EQ(s.CmdResponse, "nill");
  // Two VLANs may share a name; only the number is checked for an existing entry.
  Vlan("vlan 12 name Sales", "vlan _ name _");
  EXPECT_EQ(s.CmdResponse, "VLAN  12  added:\r\n    Name:  Sales");
  Vlan("vlan 100", "vlan _");
  Vlan("vlan 1005", "vlan _");
  EXPECT_EQ(Vlans(), (Rows{"5 Sales", "12 Sales", "100 VLAN0100", "1005 VLAN1005"}));

  Vlan("no vlan 12", "no vlan _");
  // Removing a VLAN that is not there writes no response and leaves the table alone.
  Vlan("no vlan 77", "no vlan _");
  EXPECT_EQ(s.CmdResponse, "nill");
  EXPECT_EQ(Vlans(), (Rows{"5 Sales", "100 VLAN0100", "1005 VLAN1005"}));
}

TEST_F(SwitchTablesTest, OnlyServerAndTransparentModesChangeVlans) {
  struct Case {
    const char* mode;  // stored as the device's vtp_mode; nullptr: a device without a value
    bool allowed;
  };
  // Only the client spelling refuses, in any letter case; an empty or unrelated stored value still
  // allows changes.
  const Case cases[] = {{"server", true}, {"transparent", true}, {"client", false}, {"Client", false}, {"nill", true},
                        {"", true},       {nullptr, false}};
  store::RouterVariables vars(db, s.tables);
  for (const auto& c : cases) {
    // Every case but the last overwrites the same device's value; the nullptr case must come last,
    // since it moves the console to Ghost for good.
    if (c.mode)
      vars.Set("vtp_mode", "2950", c.mode);
    else
      At("Ghost", "2");
    // A device with no stored mode is refused, which is why Ghost gets kVlanRefused further down.
    EXPECT_EQ(commands::switching::CanConfigVlan(s, s.pos.CurDeviceColumn), c.allowed) << (c.mode ? c.mode : "<none>");
  }
}

TEST_F(SwitchTablesTest, ClientModeRefusesAddAndRemoveAlike) {
  Vlan("vlan 5", "vlan _");
  // Refusal follows the mode stored at the time of the line, so switching back to transparent lets
  // the earlier refused removal through.
  Vtp("client");
  EXPECT_EQ(Var("vtp_mode", "2950"), "client");
  Vlan("vlan 6", "vlan _");
  EXPECT_EQ(s.CmdResponse, "switch should be either in server or transparent mode to configure vlan");
  Vlan("no vlan 5", "no vlan _");
  EXPECT_EQ(s.CmdResponse, "switch should be either in server or transparent mode to configure vlan");
  EXPECT_EQ(Vlans(), Rows{"5 VLAN0005"});

  Vtp("transparent");
  EXPECT_EQ(Var("vtp_mode", "2950"), "transparent");
  Vlan("no vlan 5", "no vlan _");
  EXPECT_EQ(Vlans(), Rows{});
  EXPECT_EQ(Var("vtp_mode", "R1"), "server") << "only the console's device changes mode";
}

TEST_F(SwitchTablesTest, MacEntriesAndStickyAddressesAreKeptAsTyped) {
  const std::string mac = "mac-address-table static 0000.1111.2222 vlan 5 interface FastEthernet 0/4";
  const std::string pattern = "mac-address-table static _ vlan _ interface FastEthernet _";
  // The same line is typed twice on purpose: a repeated static entry is kept as a second row, not
  // merged.
  for (int i = 0; i < 2; ++i) {
    Type(mac, pattern);
    commands::switching::AddStaticMacEntry(s, s.pos.CurDeviceColumn, args);
  }
  EXPECT_EQ(Read("SELECT * FROM mac_addr"), (Rows{"5 0000.1111.2222 static 0/4", "5 0000.1111.2222 static 0/4"}));

  // The sticky address is stored under the current switch port, not a port taken from the typed
  // line, so the same args land on 0/3 and then 0/5.
  s.pos.CurSwitchPort = "0/3";
  Type("switchport port-security mac-address sticky 0000.aaaa.bbbb", "switchport port-security mac-address sticky _");
  commands::switching::AddStickyMacAddress(s, Here(), args);
  s.pos.CurSwitchPort = "0/5";
  commands::switching::AddStickyMacAddress(s, Here(), args);
  EXPECT_EQ(Read("SELECT * FROM port_security ORDER BY rowid"), (Rows{"0/3 0000.aaaa.bbbb", "0/5 0000.aaaa.bbbb"}));

  // Switching port security off forgets that port's sticky addresses only.
  commands::DisablePortSecurity(s, {"FastEthernet0/3_security"}, "2950", "0/3");
  EXPECT_EQ(Read("SELECT * FROM port_security"), Rows{"0/5 0000.aaaa.bbbb"});
}

TEST_F(SwitchTablesTest, UnknownDeviceIsRefused) {
  // The snapshot comparison proves that none of the three refused commands wrote to any table.
  auto before = Snapshot();
  At("Ghost", "2");
  Vtp("server");
  EXPECT_EQ(s.CmdResponse, "% Device Ghost is not in the network tables; the command was not applied");
  Type("mac-address-table static 0000.1111.2222 vlan 5 interface FastEthernet 0/4",
       "mac-address-table static _ vlan _ interface FastEthernet _");
  commands::switching::AddStaticMacEntry(s, s.pos.CurDeviceColumn, args);
  EXPECT_EQ(s.CmdResponse, "% Device Ghost is not in the network tables; the command was not applied");
  // The VLAN path refuses through the VTP check before any device lookup, so it gives kVlanRefused
  // rather than the unknown-device message.
  Vlan("vlan 5", "vlan _");
  EXPECT_EQ(s.CmdResponse, commands::switching::kVlanRefused);
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
