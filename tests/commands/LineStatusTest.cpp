// The ISDN and frame-relay line flags recomputed when interface mode is left.
#include "ExecutorTest.h"

using namespace commandtest;
using commands::UpdateFrameLineStatus;
using commands::UpdateIsdnLineStatus;

namespace {

class LineStatusTest : public ExecutorTest {
 protected:
  void SetUp() override {
    ExecutorTest::SetUp();
    // R1 gets a BRI interface, as a 2503 would have.
    db.Exec("INSERT INTO int_det (\"index\", int_name, ref) VALUES (20, 'IsdnBri0', 1)");
    // The BRI also needs rows under the same index in all three routing tables, where its l2_isdn
    // flag is read.
    for (auto t : {"route_ip_def", "ospf_ip_def", "eigrp_ip_def"})
      db.Exec(std::string("INSERT INTO ") + t + " (\"index\", int_name, ref) VALUES (20, 'IsdnBri0', 1)");
  }
  // Sets all six settings the ISDN line needs. Each case below calls it again, so the earlier
  // case's change is undone.
  void IsdnReady() {
    store::RouterVariables vars(db, s.tables);
    vars.Set("isdn_switch_type", "R1", "basic-ni");
    vars.Set("dlist_type", "R1", "permit");
    db.Exec(
        "UPDATE int_det SET encap_short = 'ppp', dailer_dest_ip = '10.9.9.9', d_group_num = '1', "
        "d_string = '5551234' WHERE int_name = 'IsdnBri0'");
  }
  std::string IsdnFlag() {
    At("R1", "1", "(config-if)#", "IsdnBri0", "IsdnBri0");
    UpdateIsdnLineStatus(s);
    auto f = Routing("l2_isdn", "R1", "IsdnBri0");
    // Yields "mixed" when the three routing rows do not agree.
    return f == Three("1") ? "up" : f == Three("0") ? "down" : "mixed";
  }
  // The session stands on intName, while the flag is read from the judged row, which differs for a
  // sub-interface. A sub of -1 means no sub-interface.
  std::string FrameFlag(const std::string& intName, const std::string& judged, const std::string& mode = "(config-if)#",
                        long long sub = -1) {
    At("R1", "1", mode, intName, intName);
    s.CurSubIntNum = sub;
    UpdateFrameLineStatus(s);
    auto f = Routing("l2_frame", "R1", judged);
    return f == Three("1") ? "up" : f == Three("0") ? "down" : "mixed";
  }
};

}  // namespace

TEST_F(LineStatusTest, IsdnLineNeedsAllSixSettings) {
  IsdnReady();
  EXPECT_EQ(IsdnFlag(), "up");

  // Each case unsets one setting. "PPP" in capitals fails, so encapsulation is compared by case,
  // while "NOT SET" in capitals still counts as unset.
  struct Case {
    const char* what;
    const char* sql;
  } unset[] = {
      {"switch type",
       "UPDATE routervariables_def_values SET value = 'not set' WHERE Config_Variable = 'isdn_switch_type'"},
      {"dialer list", "UPDATE routervariables_def_values SET value = 'deny' WHERE Config_Variable = 'dlist_type'"},
      {"encapsulation in capitals", "UPDATE int_det SET encap_short = 'PPP' WHERE int_name = 'IsdnBri0'"},
      {"dialer destination", "UPDATE int_det SET dailer_dest_ip = 'Not Set' WHERE int_name = 'IsdnBri0'"},
      {"dialer group", "UPDATE int_det SET d_group_num = 'NOT SET' WHERE int_name = 'IsdnBri0'"},
      {"dialer string", "UPDATE int_det SET d_string = 'Not Set' WHERE int_name = 'IsdnBri0'"},
  };
  for (auto& c : unset) {
    IsdnReady();
    db.Exec(c.sql);
    EXPECT_EQ(IsdnFlag(), "down") << c.what;
  }
  IsdnReady();
  EXPECT_EQ(IsdnFlag(), "up");
  db.Exec("DELETE FROM int_det WHERE int_name = 'IsdnBri0'");
  // With no int_det row, the flag goes down rather than keeping its old value.
  EXPECT_EQ(IsdnFlag(), "down") << "no settings row";
}

TEST_F(LineStatusTest, FrameRelayLineOfAMainInterface) {
  db.Exec("UPDATE int_det SET encap_short = 'framerelay', frame_type = 'cisco' WHERE int_name = 'Serial0'");
  EXPECT_EQ(FrameFlag("serial0", "Serial0"), "up");
  db.Exec("UPDATE int_det SET encap_short = 'ppp' WHERE int_name = 'Serial0'");
  EXPECT_EQ(FrameFlag("serial0", "Serial0"), "down");

  db.Exec("UPDATE int_det SET encap_short = 'framerelay', frame_type = 'Not Set' WHERE int_name = 'Serial0'");
  // With frame-relay encapsulation but no type, the line stays down.
  EXPECT_EQ(FrameFlag("serial0", "Serial0"), "down") << "no type and no map";
  db.Exec(
      "INSERT INTO frame_map_def (subint_num, subint_ip, subint_mask, dlci_num, ref) VALUES (-1, 'NA', 'NA', 100, 2)");
  // A map row with a DLCI on the main interface (-1) makes up for the missing type.
  EXPECT_EQ(FrameFlag("serial0", "Serial0"), "up") << "a map stands for the type";
  // Only R1's flag is recomputed; R2's Serial0 stays 0.
  EXPECT_EQ(Routing("l2_frame", "R2", "Serial0"), Three("0"));
}

TEST_F(LineStatusTest, FrameRelayLineOfASubInterfaceLeavesTheMainInterface) {
  db.Exec("INSERT INTO frame_map_def (subint_num, encap_short, ref) VALUES (1, 'framerelay', 2)");
  for (auto t : {"route_ip_def", "ospf_ip_def", "eigrp_ip_def"}) {
    db.Exec(std::string("INSERT INTO ") + t + " (int_name, ref) VALUES ('serial0.1', 1)");
    // The main interface's flag is set to 1 first, so the last check can show that judging the
    // sub-interface left it alone.
    db.Exec(std::string("UPDATE ") + t + " SET l2_frame = 1 WHERE int_name = 'Serial0' AND ref = 1");
  }
  EXPECT_EQ(FrameFlag("serial0", "serial0.1", "(config-subif)#", 1), "up");
  db.Exec("UPDATE frame_map_def SET encap_short = 'Not Set'");
  // The sub-interface is judged by its own map row's encapsulation.
  EXPECT_EQ(FrameFlag("serial0", "serial0.1", "(config-subif)#", 1), "down");
  EXPECT_EQ(Routing("l2_frame", "R1", "Serial0"), Three("1"));
}
