/*
 * Builds small networks straight into the live tables for the reachability tests and hands typed
 * probe lines to the interpreter's drivers. Chain lays out devices, interfaces and links through a
 * fresh FixtureNetwork and then gives every device the template's defaults. Ring extends Chain,
 * while RunEverywhere and SetColumn rewrite routing-table rows directly. At must come after such
 * edits and before Type, since it turns stored routing marks into statements and selects the
 * console device. Type then clears the session's command state, dispatches on the first word and
 * returns whatever response the session holds.
 */
#include "ReachFixture.h"

#include <map>

#include "common/Text.h"
#include "interpreter/ReachActions.h"
#include "net/tables/StoredCoverage.h"
#include "reach/ProbeAnswers.h"
#include "store/RouterVariables.h"
#include "store/SelectConsoleDevice.h"

namespace reachtest {

using store::Tbl;

namespace {

// The first word of a typed line picks the probe; any other word except resume leaves the response
// at its reset value.
const std::map<std::string, reach::Probe> kProbes = {
    {"ping", reach::Probe::Ping}, {"traceroute", reach::Probe::Traceroute}, {"telnet", reach::Probe::Telnet}};

}  // namespace

std::string Echo(const std::string& address) { return reach::EchoBlock(address); }

void ReachTest::Chain() {
  // Replaces any network that net() had already created, so every Chain starts from nothing.
  fixture = std::make_unique<testsupport::FixtureNetwork>(s);
  net().Device("R1", 1);
  net().Device("R2", 1);
  net().Device("R3", 1);
  net().Device("SW", 2);
  net().Device("PC1", 3);
  // One mask throughout 10.0.0.0: RIP, whose updates carry none, passes a
  // subnet on only over links of its own mask.
  net().Interface("R1", "Ethernet0", "10.0.0.1", "255.255.255.0");
  net().Interface("R1", "Serial0", "10.1.1.1", "255.255.255.0");
  net().Interface("R2", "Serial0", "10.1.1.2", "255.255.255.0");
  net().Interface("R2", "Serial1", "10.2.2.1", "255.255.255.0");
  net().Interface("R3", "Serial0", "10.2.2.2", "255.255.255.0");
  net().Interface("R3", "Ethernet0", "10.3.3.1", "255.255.255.0");
  net().Interface("SW", "FastEthernet0/1");
  net().Interface("SW", "FastEthernet0/2");
  net().Interface("PC1", "Ethernet0", "10.0.0.20", "255.255.255.0");
  net().Link("R1", "Ethernet0", "SW", "FastEthernet0/1");
  net().Link("SW", "FastEthernet0/2", "PC1", "Ethernet0");
  net().Link("R1", "Serial0", "R2", "Serial0");
  net().Link("R2", "Serial1", "R3", "Serial0");
  // Every device starts from the configuration template, as after a load.
  store::RouterVariables vars(db, s.tables);
  // Template rows are applied in rowid order to each of the five devices, skipping hostname so no
  // device is given the template's name.
  for (auto& r : db.Query("SELECT Config_Variable, \"default\" FROM config_template ORDER BY rowid").rows)
    for (auto dev : {"R1", "R2", "R3", "SW", "PC1"})
      if (r[0].Text() != "hostname") vars.Set(r[0].Text(), dev, r[1].Text());
  // Set after the template loop so the template's default cannot overwrite PC1's gateway.
  Variable("default_gateway", "PC1", "10.0.0.1");
}

void ReachTest::Ring() {
  Chain();
  net().Interface("R1", "Serial1", "10.4.4.1", "255.255.255.0");
  net().Interface("R3", "Serial1", "10.4.4.2", "255.255.255.0");
  net().Link("R1", "Serial1", "R3", "Serial1");
}

void ReachTest::RunEverywhere(const std::string& letter) {
  // "r" picks RouteIp, "o" OspfIp, and any other letter EigrpIp, so "x" would write nw_protocol
  // "x" into the EIGRP table.
  const std::string table = s.T(letter == "r" ? Tbl::RouteIp : letter == "o" ? Tbl::OspfIp : Tbl::EigrpIp);
  // Only rows of devices whose index is 1 are touched, and rows whose ip is 'UA' are left as they
  // are.
  std::string sql = "UPDATE " + table + " SET nw_protocol = ? WHERE ref IN (SELECT r.dev_no FROM " + s.T(Tbl::RoutDev) +
                    " r JOIN device d ON d.Device_Name = r.dev_name WHERE d.\"index\" = 1) AND ip <> 'UA'";
  db.Exec(sql, {letter});
  // This has no WHERE clause, so every row of the OSPF table goes into area 0, not only the rows
  // changed above.
  if (letter == "o") db.Exec("UPDATE " + table + " SET int_area_num = 0, nxt_int_area_num = 0");
}

void ReachTest::SetColumn(const std::string& dev, const std::string& intName, const std::string& column,
                          const common::Value& value) {
  // Writes the same column in all three tables, so the value holds whichever protocol the
  // interface runs; a name that matches no row changes nothing.
  for (auto t : {Tbl::RouteIp, Tbl::OspfIp, Tbl::EigrpIp})
    db.Exec("UPDATE " + s.T(t) + " SET " + db.Ident(column) + " = ? WHERE int_name = ? AND ref = ?",
            {value, intName, DevNo(dev)});
}

void ReachTest::Variable(const std::string& name, const std::string& dev, const std::string& value) {
  // A failed ASSERT returns only from this helper, so the calling test carries on after the
  // failure is recorded.
  ASSERT_TRUE(store::RouterVariables(db, s.tables).Set(name, dev, value)) << name << " of " << dev;
}

std::string ReachTest::Var(const std::string& name, const std::string& dev) {
  return store::RouterVariables(db, s.tables).Get(name, dev).value_or("<none>");
}

long long ReachTest::DevNo(const std::string& dev) {
  return db.Scalar("SELECT dev_no FROM " + s.T(Tbl::RoutDev) + " WHERE dev_name = ?", {dev})->Int();
}

void ReachTest::At(const std::string& dev) {
  // The routing marks set by hand stand for a file saved before the
  // statements were kept: loading one turns them into statements.
  net::tables::TakeRoutingOfStoredMarks(s.Tables());
  ASSERT_TRUE(store::SelectConsoleDevice(s, store::DeviceBy::Column, dev, store::HomeRule::SetToNew,
                                         store::PromptRule::KindPrompt));
  // Routers and switches go straight to privileged mode so that probe lines need no enable; PCs
  // keep the mode selection gave them.
  if (s.pos.CurDeviceKind != store::DeviceKind::Pc) s.pos.Mode = store::ConsoleMode::Privileged;
}

std::string ReachTest::Type(const std::string& line) {
  s.CmdLine = line;
  s.cmd = store::CommandResult{};
  s.CmdResponse = "nill";
  // "command value", as the tree hands the command and its value over.
  auto words = common::Split(line, ' ');
  const std::string value = words.size() > 1 ? words[1] : std::string();
  long long number = 0;
  if (words[0] == "resume") {
    // A resume whose value is not a number runs nothing and returns "nill".
    if (common::ParseInt(value, number)) interpreter::ResumeTelnetSessionByNumber(s, number);
  } else if (auto probe = kProbes.find(words[0]); probe != kProbes.end()) {
    interpreter::RunReachabilityDriver(s, probe->second, value);
  }
  return s.CmdResponse;
}

}  // namespace reachtest
