// Static translations, interface marks and pools.
#include "commands/AreaFixture.h"
#include "net/Current.h"
#include "support/TestDb.h"

using namespace areatest;

namespace {

// The fixture feeds NAT lines straight to their handlers. Each helper types a line together with
// its pattern, in which every typed value stands as "_". It then hands the parsed args to
// ConfigNat, ConfigNatPool or RemoveNatPool for the console's current device. Translations and
// Pools read the stored rows back in insertion order, and Status asks the network model whether a
// device translates. The tests check duplicate lines, refusals and their messages, the case of
// pool names, and that refused lines leave Snapshot() unchanged.
class NatConfigTest : public AreaTest {
 protected:
  // "ip nat inside|outside source static A B" in global configuration mode.
  void Static(const std::string& dir, const std::string& a, const std::string& b) {
    Type("ip nat " + dir + " source static " + a + " " + b, "ip nat " + dir + " source static _ _");
    commands::nat::ConfigNat(s, Here(), args);
  }
  void Mark(const std::string& dir) {
    Type("ip nat " + dir, "ip nat " + dir);
    commands::nat::ConfigNat(s, Here(), args);
  }
  void Range(const std::string& name, const std::string& first, const std::string& last,
             const std::string& mask = "255.255.255.0") {
    Type("ip nat pool " + name + " " + first + " " + last + " netmask " + mask, "ip nat pool _ _ _ netmask _");
    // Pool lines go to ConfigNatPool with the device column, where static and interface lines pass
    // Here().
    commands::nat::ConfigNatPool(s, s.pos.CurDeviceColumn, args);
  }
  void Binding(const std::string& list, const std::string& name, const std::string& tail = "") {
    // The tail, such as " overload", is appended to both the typed line and its pattern, so the
    // two keep the same words.
    Type("ip nat inside source list " + list + " pool " + name + tail, "ip nat inside source list _ pool _" + tail);
    commands::nat::ConfigNatPool(s, s.pos.CurDeviceColumn, args);
  }
  Rows Translations() {
    return Read("SELECT inside_local, inside_global, outside_local, outside_global, ref FROM " +
                s.T(store::Tbl::NatInout) + " ORDER BY rowid");
  }
  Rows Pools() {
    return Read(
        "SELECT pool_name, beg_in_global, end_in_global, subnet_mask, accesslist_num, dev_ref FROM nat_pool "
        "ORDER BY rowid");
  }
  // Whether the network model has the device translate addresses.
  std::string Status(const std::string& device) {
    const net::Network& n = net::CurrentModel(s).network;
    const net::Device* d = n.FindDevice(device);
    // A device missing from the model gives "0", just as one without a NAT entry does.
    return d && n.FindNat(d->id) ? "1" : "0";
  }
};

TEST_F(NatConfigTest, StaticTranslationsAreKeptOnceAndTurnNatOn) {
  At("R1", "1");
  EXPECT_EQ(Status("R1"), "0");
  Static("inside", "10.1.1.2", "200.1.1.2");
  // Each line typed twice must leave a single row and a "nill" response.
  Static("inside", "10.1.1.2", "200.1.1.2");
  Static("outside", "172.16.1.1", "10.1.1.100");
  Static("outside", "172.16.1.1", "10.1.1.100");
  EXPECT_EQ(s.CmdResponse, "nill");
  // The same inside local address with another global address is refused, and the message names
  // the mapping already kept.
  Static("inside", "10.1.1.2", "200.1.1.3");
  EXPECT_EQ(s.CmdResponse, "% 10.1.1.2 already mapped (10.1.1.2 -> 200.1.1.2)");
  // An outside line names its global address first: 172.16.1.1 is the
  // outside host's own, 10.1.1.100 the address the inside knows it by.
  EXPECT_EQ(Translations(), (Rows{"10.1.1.2 200.1.1.2 UA UA 1", "UA UA 10.1.1.100 172.16.1.1 1"}));
  EXPECT_EQ(Status("R1"), "1");
  EXPECT_EQ(Status("R2"), "0");
}

TEST_F(NatConfigTest, InterfaceMarksAreInsideOrOutsideNeverBoth) {
  AtInterface("R1", "serial0");
  Mark("outside");
  // Marking one side clears the other: outside gives "0 1", inside afterwards "1 0", and R2's
  // Serial0 is never touched.
  EXPECT_EQ(Routing("nat_inside_int || ' ' || nat_outside_int", "R1", "Serial0"), Three("0 1"));
  Mark("inside");
  EXPECT_EQ(Routing("nat_inside_int || ' ' || nat_outside_int", "R1", "Serial0"), Three("1 0"));
  EXPECT_EQ(Routing("nat_inside_int || ' ' || nat_outside_int", "R2", "Serial0"), Three("0 0"));
  EXPECT_EQ(Status("R1"), "0") << "marks alone do not turn NAT on";
}

TEST_F(NatConfigTest, RangeAndListFillOnePoolRowInEitherOrder) {
  At("R1", "1");
  // A binding typed before its range creates the row with UA in the address and mask columns.
  // Range then fills them in, keeping access list 1 and dev_ref 1.
  Binding("1", "P1");
  EXPECT_EQ(Pools(), Rows{"P1 UA UA UA 1 1"});
  Range("P1", "200.1.1.10", "200.1.1.20");
  EXPECT_EQ(Pools(), Rows{"P1 200.1.1.10 200.1.1.20 255.255.255.0 1 1"});
  // A router's pool names are case-sensitive: another pool, which the
  // lines naming P1 leave alone.
  Range("p1", "200.1.1.30", "200.1.1.40", "255.255.255.192");
  // Binding list 2 to the existing P1 overwrites its access list, 1 becoming 2. The overload word
  // appears in none of the pool columns read here.
  Binding("2", "P1", " overload");
  Type("no ip nat pool p1", "no ip nat pool _");
  commands::nat::RemoveNatPool(s, s.pos.CurDeviceColumn, args);
  EXPECT_EQ(Pools(), Rows{"P1 200.1.1.10 200.1.1.20 255.255.255.0 2 1"});
  EXPECT_EQ(Status("R1"), "1");

  At("R2", "1");
  // The same pool name on R2 is a separate row with dev_ref 2.
  Range("P1", "201.1.1.10", "201.1.1.20");
  Binding("3", "P1");
  EXPECT_EQ(Pools(),
            (Rows{"P1 200.1.1.10 200.1.1.20 255.255.255.0 2 1", "P1 201.1.1.10 201.1.1.20 255.255.255.0 3 2"}));
}

TEST_F(NatConfigTest, RefusalsWriteNothing) {
  testsupport::FixtureNetwork net(s);
  net.Device("Edge", 1);
  net.Interface("Edge", "Serial0");
  // Edge keeps its device and interface rows but loses its nat_dev row, so every NAT line must be
  // refused for it.
  db.Exec("DELETE FROM nat_dev WHERE dev_name = 'Edge'");
  auto before = Snapshot();
  const std::string unknown = "% Device Edge is not in the network tables; the command was not applied";

  At("Edge", "1");
  Static("inside", "10.1.1.2", "200.1.1.2");
  EXPECT_EQ(s.CmdResponse, unknown);
  Range("P1", "200.1.1.10", "200.1.1.20");
  EXPECT_EQ(s.CmdResponse, unknown);
  Binding("1", "P1");
  EXPECT_EQ(s.CmdResponse, unknown);

  // Edge was given Serial0 only, so serial1 is unknown.
  AtInterface("Edge", "serial1");
  Mark("inside");
  EXPECT_EQ(s.CmdResponse, "% Interface serial1 does not exist on this device; the command was not applied");

  EXPECT_EQ(Snapshot(), before);

  At("Edge", "1");
  db.Exec("INSERT INTO nat_dev (dev_no, dev_name) VALUES (1, 'Edge')");
  before = Snapshot();
  Static("inside", "10.1.1.2", "200.1.1.256");
  EXPECT_FALSE(s.cmd.CmdFound);
  Range("P1", "200.1.1.10", "200.1.1");
  EXPECT_FALSE(s.cmd.CmdFound);
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
