// The reset of the default network and the emptying of the live tables.
#include <gtest/gtest.h>

#include "common/Text.h"
#include "store/NetworkReset.h"
#include "store/RouterVariables.h"
#include "store/SelectConsoleDevice.h"
#include "support/TestDb.h"

using store::Session;
using store::TableSet;
using store::Tbl;

namespace {

// Every row of every table, in rowid order: two equal dumps mean two equal databases.
std::string Dump(common::Db& db) {
  // Tables are listed by name so that the dump order is fixed.
  std::string out;
  auto tables = db.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  for (auto& t : tables.rows) {
    out += "## " + t[0].Text() + "\n";
    // The table name is quoted so that any name is read as an identifier.
    auto rs = db.Query("SELECT * FROM \"" + t[0].Text() + "\" ORDER BY rowid");
    for (auto& r : rs.rows) {
      // NULL prints as <null>, so it differs from empty text; each cell ends with "|".
      for (auto& v : r) out += (v.IsNull() ? std::string("<null>") : v.Text()) + "|";
      out += "\n";
    }
  }
  return out;
}

class StoreTest : public ::testing::Test {
 protected:
  // db is declared before s, so it is built first and s{db} refers to a live database. Each test
  // gets its own copy from ShippedDb.
  common::Db db = testsupport::ShippedDb();
  Session s{db};
  void Reset() { store::NetworkReset::PutDefaultNetwork(s); }
  // Dereferences Scalar's result with no check, so `sql` must return a row; each caller counts
  // rows.
  long long Count(const std::string& sql) { return db.Scalar(sql)->Int(); }
};

}  // namespace

TEST_F(StoreTest, TwoResetsInARowLeaveEveryTableIdentical) {
  // The first reset sets the baseline; the second must change no row of any table.
  Reset();
  std::string first = Dump(db);
  Reset();
  EXPECT_EQ(Dump(db), first);
}

TEST_F(StoreTest, ResetPutsBackEverythingTheLastOpeningChanged) {
  Reset();
  std::string pristine = Dump(db);
  // What commands of an earlier opening leave behind, legacy-reset survivors included.
  db.Exec("INSERT INTO route_ip_def (\"index\", int_name, int_status, ref) VALUES (0, 'loopback0', 1, 1)");
  db.Exec("INSERT INTO ospf_ip_def (\"index\", int_name, ref) VALUES (0, 'Serial0.1', 1)");
  db.Exec("UPDATE route_ip_def SET in_acl_num = 10, out_acl_num = 11, ip = '10.0.0.1' WHERE ref = 1");
  db.Exec("UPDATE eigrp_ip_def SET nat_inside_int = 1, l2_frame = 1");
  db.Exec("UPDATE ospf_ip_def SET int_area_num = 0, int_area_type = 'S'");
  db.Exec("UPDATE nat_dev_def SET nat_status = 1");
  db.Exec("INSERT INTO nat_inout_def (inside_local, inside_global, ref) VALUES ('10.0.0.1', '1.1.1.1', 1)");
  db.Exec("INSERT INTO frame_map_def (subint_num, ref) VALUES (1, 2)");
  db.Exec("INSERT INTO access_list VALUES (1, 'any', 'any', 1, 1)");
  db.Exec("INSERT INTO vlan_info VALUES (2, 'two')");
  db.Exec("UPDATE int_det SET description = 'link', shutdown = 'up'");
  store::RouterVariables(db, TableSet::Default).Set("hostname", "R1", "Edge");
  Reset();
  EXPECT_EQ(Dump(db), pristine);
}

TEST_F(StoreTest, ResetLeavesTheShippedStartingState) {
  Reset();
  // After the reset, every routing row has the address UA and the protocol d.
  EXPECT_EQ(Count("SELECT count(*) FROM route_ip_def WHERE ip <> 'UA' OR nw_protocol <> 'd'"), 0);
  // (ref = 4) gives 1 or 0 in SQLite, so interfaces of ref 4 must have int_status 1 and all others
  // 0.
  EXPECT_EQ(Count("SELECT count(*) FROM route_ip_def WHERE int_status <> (ref = 4)"), 0);
  // The reset rebuilds int_det with exactly as many rows as int_det_def.
  EXPECT_EQ(Count("SELECT count(*) FROM int_det"), Count("SELECT count(*) FROM int_det_def"));
  // The routers' interfaces are shut, in their settings as in their routing rows.
  EXPECT_EQ(Count("SELECT count(*) FROM int_det WHERE shutdown || line || prot <> 'downdowndown'"), 0);
}

TEST_F(StoreTest, FirstDeviceFollowsTheMode) {
  // The two mode flags, the expected first device and its kind text (parsed by ParseDeviceKind),
  // the window caption, and whether the file buttons are enabled.
  struct Case {
    bool router, sw;
    const char* device;
    const char* kind;
    const char* caption;
    bool buttons;
  } cases[] = {
      {false, false, "R1", "1", "Network Simulator", true},
      {true, false, "R1", "1", "Router Simulator", false},
      {false, true, "2950", "2", "Switch Simulator", false},
  };
  for (auto& c : cases) {
    // Each case builds a new Session over the same database, so mode flags and position start
    // unset.
    Session fresh(db);
    fresh.RouterOnlyMode = c.router;
    fresh.SwitchOnlyMode = c.sw;
    store::NetworkReset::PutDefaultNetwork(fresh);
    EXPECT_EQ(fresh.pos.CurDeviceColumn, c.device) << c.caption;
    EXPECT_EQ(fresh.pos.CurHostName, c.device) << c.caption;
    EXPECT_EQ(fresh.pos.CurDeviceKind, store::ParseDeviceKind(c.kind)) << c.caption;
    EXPECT_EQ(fresh.Caption, c.caption);
    EXPECT_EQ(fresh.FileButtonsEnabled, c.buttons) << c.caption;
    // A home device is set only in full network mode; in router-only or switch-only mode it stays
    // empty.
    EXPECT_EQ(fresh.pos.HomeDeviceColumn, c.router || c.sw ? "" : c.device) << c.caption;
  }
}

TEST_F(StoreTest, HostNameScansPickTheFirstEqualValue) {
  Reset();
  store::RouterVariables vars(db, TableSet::Default);
  // R3 and PC1 get the same host name, and the look-up must return R3.
  vars.Set("hostname", "R3", "Core");
  vars.Set("hostname", "PC1", "Core");
  // Core and core differ, so R2 never matches "Core".
  vars.Set("hostname", "R2", "core");  // another case is another name
  EXPECT_EQ(store::GetDeviceByHostname(s, "Core"), "R3");
  ASSERT_TRUE(store::SelectConsoleDevice(s, store::DeviceBy::HostName, "Core", store::HomeRule::Untouched,
                                         store::PromptRule::KindPrompt));
  EXPECT_EQ(s.pos.CurDeviceColumn, "R3");
  EXPECT_EQ(s.pos.Prompt, "Core>");
  // Pristine cells are never a device's host name.
  vars.Set("hostname", "R1", "Edge");
  EXPECT_EQ(store::GetDeviceByHostname(s, "R1"), "");
  EXPECT_FALSE(store::SelectConsoleDevice(s, store::DeviceBy::HostName, "nobody", store::HomeRule::Untouched,
                                          store::PromptRule::KindPrompt));
  EXPECT_EQ(s.pos.CurDeviceColumn, "R3");
}

TEST_F(StoreTest, DeviceSwitchVariants) {
  Reset();
  // SetToPrevious makes R1, the device the reset left current, the home device; a PC's prompt ends
  // in ":".
  ASSERT_TRUE(store::SelectConsoleDevice(s, store::DeviceBy::Column, "PC1", store::HomeRule::SetToPrevious,
                                         store::PromptRule::KindPrompt));
  EXPECT_EQ(s.pos.Prompt, "PC1:");
  EXPECT_EQ(s.pos.HomeDeviceColumn, "R1");
  // Resuming a telnet session finds the device by its session number; a
  // router keeps the mode suffix it had unless the rule writes one.
  store::RouterVariables(db, TableSet::Default).Set("telnetsession_id", "R3", "2");
  // Privileged mode is set before the switch, so the test checks that the router keeps its "#"
  // suffix.
  s.pos.Mode = store::ConsoleMode::Privileged;
  ASSERT_TRUE(store::SelectConsoleDevice(s, store::DeviceBy::TelnetSession, "2", store::HomeRule::Untouched,
                                         store::PromptRule::ColonElseKeep));
  EXPECT_EQ(s.pos.CurDeviceColumn, "R3");
  EXPECT_EQ(s.pos.CurHostName, "R3");
  EXPECT_EQ(s.pos.CurDeviceKind, store::DeviceKind::Router);
  EXPECT_EQ(store::PromptOf(s.pos.Mode), "#");
  EXPECT_EQ(s.pos.HomeDeviceColumn, "R1");
  // No device has session number 9, so the move fails.
  EXPECT_FALSE(store::SelectConsoleDevice(s, store::DeviceBy::TelnetSession, "9", store::HomeRule::Untouched,
                                          store::PromptRule::ColonElseKeep));
}

TEST_F(StoreTest, QuotesAndWildcardsAreOrdinaryCharacters) {
  testsupport::FixtureNetwork net(s);
  // A quote and the SQL wildcards % and _ in names must be stored and matched as plain characters.
  const std::string odd[] = {"O'Hara", "50%", "a_b"};
  for (auto& name : odd) net.Device(name, 1);
  store::RouterVariables vars(db, TableSet::Live);
  // Devices come back in the order they were added.
  EXPECT_EQ(vars.Devices(), (std::vector<std::string>{"O'Hara", "50%", "a_b"}));
  vars.Set("hostname", "a_b", "it's 100%_");
  EXPECT_EQ(vars.Get("hostname", "a_b").value(), "it's 100%_");
  EXPECT_EQ(store::GetDeviceByHostname(s, "it's 100%_"), "a_b");
  // A prefix of the stored value does not match.
  EXPECT_EQ(store::GetDeviceByHostname(s, "it's 100%"), "");
  EXPECT_FALSE(vars.Get("hostname", "a%b"));  // no wildcard matching
  // Set returns false for a variable that has no row.
  EXPECT_FALSE(vars.Set("no such variable", "a_b", "x"));
  // FirstDevice ignores its empty argument and picks O'Hara, the first device added.
  ASSERT_TRUE(store::SelectConsoleDevice(s, store::DeviceBy::FirstDevice, {}, store::HomeRule::SetToNew,
                                         store::PromptRule::KindPrompt));
  EXPECT_EQ(s.pos.Prompt, "O'Hara>");
}

TEST_F(StoreTest, EmptyingTheLiveTablesLeavesNoDeviceOrRowBehind) {
  testsupport::FixtureNetwork net(s);
  net.Device("A", 1);
  net.Device("B", 3);
  net.Interface("A", "Ethernet0", "10.0.0.1", "255.0.0.0");
  net.Interface("B", "ethernet0", "10.0.0.2", "255.0.0.0");
  net.Link("A", "Ethernet0", "B", "ethernet0");
  // Rows in tables that the list below does not cover, which must also end empty.
  db.Exec("INSERT INTO nat_inout (ref) VALUES (1)");
  db.Exec("INSERT INTO frame_map (subint_num, ref) VALUES (1, 1)");
  db.Exec("INSERT INTO access_list VALUES (1, 'any', 'any', 0, 1)");
  db.Exec("INSERT INTO nat_pool (pool_name, dev_ref) VALUES ('p', 1)");
  // Row counts of two default tables, taken before emptying, for comparison afterwards.
  std::string defaults = [&] {
    std::string out;
    for (auto& r :
         db.Query("SELECT count(*) FROM route_ip_def UNION ALL SELECT count(*) FROM routervariables_def_values").rows)
      out += r[0].Text() + ",";
    return out;
  }();
  store::NetworkReset::EmptyLiveNetwork(s);
  store::RouterVariables vars(db, TableSet::Live);
  EXPECT_TRUE(vars.Devices().empty());
  // The variable rows remain after emptying; only the device cells go.
  EXPECT_FALSE(vars.Variables().empty());  // the rows stay for the next load
  for (Tbl t : {Tbl::RoutDev, Tbl::RouteIp, Tbl::OspfDev, Tbl::OspfIp, Tbl::EigrpDev, Tbl::EigrpIp, Tbl::NatDev,
                Tbl::NatInout, Tbl::FrameDevice, Tbl::FrameIp, Tbl::FrameMap})
    EXPECT_EQ(Count("SELECT count(*) FROM " + s.T(t)), 0) << s.T(t);
  EXPECT_EQ(Count("SELECT count(*) FROM routervariables_values"), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM access_list") + Count("SELECT count(*) FROM nat_pool"), 0);
  std::string after;
  for (auto& r :
       db.Query("SELECT count(*) FROM route_ip_def UNION ALL SELECT count(*) FROM routervariables_def_values").rows)
    after += r[0].Text() + ",";
  EXPECT_EQ(after, defaults);  // the default network is never emptied
}

TEST_F(StoreTest, EmptyingWithTheDefaultSetTouchesOnlyListsAndPools) {
  Reset();
  // An access-list row and a NAT row in a default table, to see which one emptying removes.
  db.Exec("INSERT INTO access_list VALUES (1, 'any', 'any', 0, 1)");
  db.Exec("INSERT INTO nat_inout_def (ref) VALUES (1)");
  store::NetworkReset::EmptyLiveNetwork(s);
  EXPECT_EQ(Count("SELECT count(*) FROM access_list"), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM nat_inout_def"), 1);
  // The default set still holds its 5 devices.
  EXPECT_EQ(store::RouterVariables(db, TableSet::Default).Devices().size(), 5u);
}

TEST_F(StoreTest, AFailedResetChangesNothing) {
  Reset();
  // A change made after the last reset, which must survive the failed one.
  db.Exec("UPDATE route_ip_def SET ip = '10.9.9.9' WHERE rowid = 1");
  // The last table the reset restores is gone, so it fails after changing much.
  db.ExecScript("DROP TABLE frame_map_def_pristine;");
  std::string before = Dump(db);
  EXPECT_THROW(Reset(), common::DbError);
  EXPECT_EQ(Dump(db), before);
  EXPECT_FALSE(db.InTransaction());
}

// The look-up the console's moves and the path search make: device cells
// only (not their pristine twins), values compared exactly, the first device
// in column order, and an unwritten cell found by the empty value.
TEST_F(StoreTest, FindDeviceMatchesDeviceCellsExactlyInColumnOrder) {
  Reset();
  store::RouterVariables vars(db, TableSet::Default);
  auto devices = vars.Devices();
  ASSERT_GE(devices.size(), 3u);
  // The first three devices in column order.
  const std::string first = devices[0], second = devices[1], third = devices[2];
  // Read before the change, so it is the shipped name.
  const std::string shippedName = *vars.Get("hostname", second);
  // The third device is written first, yet the second is found, so order follows columns and not
  // writes.
  ASSERT_TRUE(vars.Set("hostname", third, "Edge"));
  ASSERT_TRUE(vars.Set("hostname", second, "Edge"));
  EXPECT_EQ(vars.FindDevice("hostname", "Edge"), second);
  EXPECT_EQ(vars.FindDevice("hostname", "edge"), "");
  EXPECT_EQ(vars.FindDevice("hostname", shippedName), "");  // left only in the pristine twin
  EXPECT_EQ(vars.FindDevice("hostname", *vars.Get("hostname", first)), first);
  EXPECT_EQ(vars.FindDevice("no such variable", "Edge"), "");
  // A new variable whose cells have not been written is found by empty text, on the first device.
  vars.AddVariable("lookup_test");
  EXPECT_EQ(vars.FindDevice("lookup_test", ""), first);
}

// The whole table read at once gives each device the value its variable's
// row gives it, never a pristine twin's, on the default set and the live
// one; names are compared without case, and a variable the device lacks
// reads as empty text.
TEST_F(StoreTest, AllValuesAreTheDeviceCellsOfEveryRow) {
  Reset();
  // For each variable, the d-th non-pristine cell of Row must equal all[d][v]. Since d must end
  // equal to the device count, Row must give one device cell per device, in Devices() order.
  auto check = [](store::RouterVariables& vars) {
    const auto devices = vars.Devices(), variables = vars.Variables();
    const auto all = vars.AllValues(devices, variables);
    for (std::size_t v = 0; v < variables.size(); ++v) {
      std::size_t d = 0;
      for (const auto& cell : vars.Row(variables[v])) {
        if (cell.pristine) continue;
        EXPECT_EQ(all[d++][v], cell.value) << variables[v] << " of " << cell.device;
      }
      EXPECT_EQ(d, devices.size()) << variables[v];
    }
  };
  store::RouterVariables shipped(db, TableSet::Default);
  ASSERT_TRUE(shipped.Set("hostname", "R2", "Edge"));
  check(shipped);

  testsupport::FixtureNetwork net(s);
  net.Device("Core", 1);
  net.Device("Edge", 1);
  store::RouterVariables live(db, TableSet::Live);
  ASSERT_TRUE(live.Set("hostname", "Edge", "Border"));
  check(live);
  // EDGE and HOSTNAME match regardless of case; an unknown device or variable reads as "".
  const auto cased = live.AllValues({"EDGE", "nobody"}, {"HOSTNAME", "no such variable"});
  EXPECT_EQ(cased, (std::vector<std::vector<std::string>>{{"Border", ""}, {"", ""}}));
}

TEST_F(StoreTest, AddedDevicesTakeTheirListedValuesAndTheUnlistedValueElsewhere) {
  store::NetworkReset::EmptyLiveNetwork(s);
  store::RouterVariables vars(db, TableSet::Live);
  vars.DropAllVariables();
  vars.AddTemplateVariables();
  const auto variables = vars.Variables();
  std::vector<std::string> tmpl;
  for (auto& r : db.Query("SELECT Config_Variable FROM config_template ORDER BY rowid").rows)
    tmpl.push_back(r[0].Text());
  EXPECT_EQ(variables, tmpl);
  ASSERT_GT(variables.size(), 2u);
  // A name in other letter case finds its variable; the last value of a name wins.
  vars.AddDevices({{"R1", {{"HOSTNAME", "first"}, {"hostname", "R1"}}}, {"r2", {}}}, std::string("nill"));
  // Without that argument, unlisted cells read as empty text.
  vars.AddDevices({{"Bare", {{"hostname", "Bare"}}}});
  EXPECT_EQ(vars.Devices(), (std::vector<std::string>{"R1", "r2", "Bare"}));
  EXPECT_EQ(vars.Get("hostname", "R1"), "R1");
  EXPECT_EQ(vars.Get("hostname", "r2"), "nill");
  EXPECT_EQ(vars.Get("hostname", "Bare"), "Bare");
  for (const auto& v : variables) {
    if (common::IEquals(v, "hostname")) continue;
    EXPECT_EQ(vars.Get(v, "R1"), "nill") << v;
    EXPECT_EQ(vars.Get(v, "Bare"), "") << v;  // unset, as on a new device
  }
  // 3 devices each hold one cell per variable.
  EXPECT_EQ(Count("SELECT count(*) FROM routervariables_values"), static_cast<long long>(3 * variables.size()));
}
