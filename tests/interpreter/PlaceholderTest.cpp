// Every placeholder rule, accepting and refusing, and every listed
// placeholder with its rule and kind.
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "InterpreterFixture.h"
#include "interpreter/Placeholders.h"
#include "store/RouterVariables.h"

namespace interpretertest {
namespace {

// One case: a placeholder evaluated against one typed word, whether the word is accepted, and the
// first value recorded.
struct Rule {
  const char* placeholder;
  const char* word;
  bool accepted;
  const char* recorded;  // the value recorded, "" for none
};

// accepted and recorded are checked separately, because some accepted rows record nothing
// ("<Dist_Metric>" 255, "<LOOPBACK_NUM>", "<PNUM>"). Month names are taken case-insensitively by
// unique prefix and recorded as their number: "sEpT" gives "9", "d" gives "12", and "Ma" is
// refused since it begins both March and May. Case rules differ by placeholder: "<PPP/HDLC>" takes
// "HDLC", while "<PERMIT_DENY>", "<SWITCH_TYPE>" and "<BROADCAST>" refuse capitals.
const Rule kRules[] = {
    {"<A.B.C.D>", "10.1.1.1", true, "10.1.1.1"},
    {"<A.B.C.D>", "010.1.1.255", false, ""},
    {"<A.B.C.D>", "10.1.1.01", false, ""},
    {"<A.B.C.D>", "10.0.0.0", true, "10.0.0.0"},
    {"<A.B.C.D>", "10.1.1", false, ""},
    {"<A.B.C.D>", "10.1.1.1.1", false, ""},
    {"<A.B.C.D>", "10.1.1.256", false, ""},
    {"<A.B.C.D>", "10.-1.1.1", false, ""},
    {"<A.B.C.D>", "10..1.1", false, ""},
    {"<A.B.C.D>", "a.b.c.d", false, ""},
    {"<WORD>", "abcdefghijabcdefghijabcdefghijabcdefghij", true, "abcdefghijabcdefghijabcdefghijabcdefghij"},
    {"<WORD>", "abcdefghijabcdefghijabcdefghijabcdefghijk", false, ""},
    {"<WORD>", "R1-lab", false, ""},
    {"<WORD>", "o'brien", false, ""},
    {"<NUMBER>", "1200", true, "1200"},
    {"<NUMBER>", "1201", false, ""},
    {"<SECONDS>", "3599", true, "3599"},
    {"<SECONDS>", "3600", false, ""},
    {"<SECONDS>", "-5", false, ""},
    {"<MINUTES>", "59", true, "59"},
    {"<MINUTES>", "60", false, ""},
    {"<PPP/HDLC>", "ppp", true, "ppp"},
    {"<PPP/HDLC>", "HDLC", true, "HDLC"},
    {"<PPP/HDLC>", "x25", false, ""},
    {"<PERMIT/DENY>", "PERMIT", true, "PERMIT"},
    {"<PERMIT_DENY>", "PERMIT", false, ""},
    {"<PERMIT_DENY>", "permit", true, "permit"},
    {"<ANUM>", "1", true, "1"},
    {"<ANUM>", "99", true, "99"},
    {"<ANUM>", "100", false, ""},
    {"<ANUM>", "50.5", false, ""},
    {"<ANUM>", "one", false, ""},
    {"<AGROUP>", "0", false, ""},
    {"<D_LIST_NUM>", "0", false, ""},
    {"<D_LIST_NUM>", "100", false, ""},
    {"<D_GROUP_NUM>", "99", true, "99"},
    {"<Dist_Metric>", "255", true, ""},
    {"<Dist_Metric>", "256", false, ""},
    {"<VLAN_NUM>", "1005", true, "1005"},
    {"<VLAN_NUM>", "1006", false, ""},
    {"<SPEED>", "100", true, "100"},
    {"<SPEED>", "AUTO", true, "AUTO"},
    {"<SPEED>", "1000", false, ""},
    {"<DUPLEX_TYPE>", "FULL", true, "FULL"},
    {"<DUPLEX_TYPE>", "simplex", false, ""},
    {"<VIOLAT_MODE>", "Restrict", true, "Restrict"},
    {"<LMI_TYPE>", "q933a", true, "q933a"},
    {"<LMI_TYPE>", "q933", false, ""},
    {"<PROTOCOL_NAME>", "IP", true, "IP"},
    {"<PROTOCOL_NAME>", "ipx", false, ""},
    {"<SWITCH_TYPE>", "basic-ni1", true, "basic-ni1"},
    {"<SWITCH_TYPE>", "Basic-ni1", false, ""},
    {"<BROADCAST>", "broadcast", true, "broadcast"},
    {"<BROADCAST>", "Broadcast", false, ""},
    {"<HH:MM:SS>", "23:59:59", true, "23:59:59"},
    {"<HH:MM:SS>", "24:00:00", false, ""},
    {"<HH:MM:SS>", "12:00", false, ""},
    {"<DAY>", "31", true, "31"},
    {"<DAY>", "32", false, ""},
    {"<MONTH>", "12", true, "12"},
    {"<MONTH>", "13", false, ""},
    {"<MONTH>", "0", false, ""},
    {"<MONTH>", "January", true, "1"},
    {"<MONTH>", "sEpT", true, "9"},
    {"<MONTH>", "d", true, "12"},
    {"<MONTH>", "Ma", false, ""},
    {"<MONTH>", "Januaryx", false, ""},
    {"<MONTH>", "Jan.", false, ""},
    {"<YEAR>", "2004", true, "2004"},
    {"<YEAR>", "2051", false, ""},
    {"<MAC_ADDR>", "0000.1111.abcd", true, "0000.1111.abcd"},
    {"<MAC_ADDR>", "0000.1111.ABCD", false, ""},
    {"<MAC_ADDR>", "000.1111.abcd", false, ""},
    {"<MAC_ADDR>", "0000.1111", false, ""},
    {"<MAX_MACADD>", "132", true, "132"},
    {"<MAX_MACADD>", "133", false, ""},
    {"<AREA_ID>", "0", true, "0"},
    {"<AREA_ID>", "32767", true, "32767"},
    {"<AREA_ID>", "65535", false, ""},
    {"<PROC_ID>", "1", true, "1"},
    {"<PROC_ID>", "2", false, ""},
    {"<CLOCK_RATE>", "300", true, "300"},
    {"<CLOCK_RATE>", "8000001", false, ""},
    {"<BANDWIDTH>", "0", false, ""},
    {"<BANDWIDTH>", "1", true, "1"},
    {"<BANDWIDTH>", "10000000", true, "10000000"},
    {"<BANDWIDTH>", "10000001", false, ""},
    {"<DLCI_NUM>", "16", true, "16"},
    {"<DLCI_NUM>", "15", false, ""},
    {"<DLCI_NUM>", "1008", false, ""},
    {"<SPID_NUM>", "123456789", true, "123456789"},
    {"<SPID_NUM>", "1234567890", false, ""},
    {"<DEST_PHONE>", "5551234567", true, "5551234567"},
    {"<DEST_PHONE>", "55512345678", false, ""},
    {"<DEST_PHONE>", "555-1234", false, ""},
    {"<LOOPBACK_NUM>", "9", true, ""},
    {"<LOOPBACK_NUM>", "10", false, ""},
    {"<PNUM>", "0/12", true, ""},
    {"<PNUM>", "0/13", false, ""},
    {"<PNUM>", "1/1", false, ""},
    {"<NOT_LISTED>", "1", false, ""},
};

// Fixture plus one Rule per instance, so every row runs on a fresh session.
class RuleTable : public InterpreterTest, public ::testing::WithParamInterface<Rule> {};

TEST_P(RuleTable, AcceptsOrRefuses) {
  const Rule& r = GetParam();
  // A port is one of the switch at the console, after its type word.
  if (std::string(r.placeholder) == "<PNUM>") {
    // Moves to the switch in configuration mode and sets keyword slots 0 and 1 as if "interface
    // FastEthernet" had been typed. With that, "0/12" is accepted while "0/13" and "1/1" are
    // refused.
    On("2950", "(config)#");
    s.cmd.CmdKeywords[0] = "interface";
    s.cmd.CmdKeywords[1] = "FastEthernet";
  }
  auto o = interpreter::EvalSyntax(s, r.placeholder, r.word);
  EXPECT_EQ(o.accepted, r.accepted) << r.placeholder << " " << r.word;
  // Only the first recorded value is compared. No values at all counts as "", matching rows that
  // record nothing.
  std::string recorded = o.values.empty() ? "" : o.values.front();
  EXPECT_EQ(recorded, r.recorded) << r.placeholder << " " << r.word;
}

// Named by position and placeholder, so that every run lists the same cases.
INSTANTIATE_TEST_SUITE_P(AllRules, RuleTable, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<Rule>& info) {
                           // The index prefix keeps rows for the same placeholder distinct, e.g.
                           // row 0 "<A.B.C.D>" becomes "0_ABCD". isalnum drops the punctuation
                           // gtest refuses in parameter names, and the unsigned char cast keeps
                           // isalnum defined for bytes above 127.
                           std::string name = std::to_string(info.index) + "_";
                           for (const char* c = info.param.placeholder; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// On R1 with "interface serial" as the typed words, "<PORT_NUMBER>" 1 is accepted and names
// "serial1". Port 2 and the slot/port form "0/1" are refused on this device.
TEST_F(InterpreterTest, InterfaceRulesAcceptOnlyInterfacesOfTheDevice) {
  using interpreter::EvalSyntax;
  s.cmd.CmdKeywords[0] = "interface";
  s.cmd.CmdKeywords[1] = "serial";
  auto o = EvalSyntax(s, "<PORT_NUMBER>", "1");
  EXPECT_TRUE(o.accepted);
  EXPECT_EQ(*o.intName, "serial1");
  EXPECT_FALSE(EvalSyntax(s, "<PORT_NUMBER>", "2").accepted);
  EXPECT_FALSE(EvalSyntax(s, "<PORT_NUMBER>", "0/1").accepted);

  // The sub-interface form yields the port and sub-interface numbers separately. Sub-interface 0,
  // a slot/port before the dot and a non-number after it are all refused.
  o = EvalSyntax(s, "<PORT_NUMBER>.<SUBINT_NUM>", "0.5");
  EXPECT_TRUE(o.accepted);
  EXPECT_EQ(*o.portNum, 0);
  EXPECT_EQ(*o.subIntNum, 5);
  EXPECT_FALSE(EvalSyntax(s, "<PORT_NUMBER>.<SUBINT_NUM>", "0.0").accepted);
  EXPECT_FALSE(EvalSyntax(s, "<PORT_NUMBER>.<SUBINT_NUM>", "0/1.5").accepted);
  EXPECT_FALSE(EvalSyntax(s, "<PORT_NUMBER>.<SUBINT_NUM>", "0.x").accepted);

  // No WAN slots on a 2501.
  EXPECT_FALSE(EvalSyntax(s, "<SLOT_NUMBER>/<PORT_NUMBER>", "1/0").accepted);
  // Adding an int_det row named "WAN Slot 1/serial0" under ref 1 makes "1/0" valid, and the port
  // part comes back in switchPort as "serial0".
  db.Exec("INSERT INTO int_det (\"index\", int_name, ref) VALUES (20, 'WAN Slot 1/serial0', 1)");
  o = EvalSyntax(s, "<SLOT_NUMBER>/<PORT_NUMBER>", "1/0");
  EXPECT_TRUE(o.accepted);
  EXPECT_EQ(*o.switchPort, "serial0");
  o = EvalSyntax(s, "<SLOT_NUMBER>/<PORT_NUMBER>.<SUBINT_NUM>", "1/0.3");
  EXPECT_TRUE(o.accepted);
  EXPECT_EQ(*o.subIntNum, 3);

  // "bri" names the ISDN interface IsdnBri0.
  db.Exec("INSERT INTO int_det (\"index\", int_name, ref) VALUES (21, 'IsdnBri0', 1)");
  // With the IsdnBri0 row present, the typed word "bri" resolves port 0 to "IsdnBri0" and hands
  // back "IsdnBri" as keyword1.
  s.cmd.CmdKeywords[1] = "bri";
  o = EvalSyntax(s, "<PORT_NUMBER>", "0");
  EXPECT_TRUE(o.accepted);
  EXPECT_EQ(*o.intName, "IsdnBri0");
  EXPECT_EQ(*o.keyword1, "IsdnBri");
}

// EvalSyntax only reports an outcome; the session changes only when Apply writes it. Here Apply
// sets CurIntName to "loopback" and LoopbackNum to 3.
TEST_F(InterpreterTest, EvaluatingChangesNothingUntilApplied) {
  s.pos.CurIntName = "ethernet0";
  s.pos.LoopbackNum = 0;
  auto o = interpreter::EvalSyntax(s, "<LOOPBACK_NUM>", "3");
  EXPECT_EQ(s.pos.CurIntName, "ethernet0");
  ASSERT_TRUE(interpreter::Apply(s, o));
  EXPECT_EQ(s.pos.CurIntName, "loopback");
  EXPECT_EQ(s.pos.LoopbackNum, 3);
}

TEST_F(InterpreterTest, SessionNumbersAndAccessListOfTheDevice) {
  using interpreter::EvalSyntax;
  // RouterVariables writes into the same db the session reads. A telnet session number set under
  // R3 is accepted while the console sits on R1. "<AGNUM>" accepts exactly R1's stored access-list
  // number: 7 passes, 8 does not.
  store::RouterVariables vars(db, s.tables);
  EXPECT_FALSE(EvalSyntax(s, "<TELNET_ID>", "nill").accepted);
  EXPECT_FALSE(EvalSyntax(s, "<TELNET_ID>", "2").accepted);
  vars.Set("telnetsession_id", "R3", "2");
  EXPECT_TRUE(EvalSyntax(s, "<TELNET_ID>", "2").accepted);
  vars.Set("accesslist_num", "R1", "7");
  EXPECT_TRUE(EvalSyntax(s, "<AGNUM>", "7").accepted);
  EXPECT_FALSE(EvalSyntax(s, "<AGNUM>", "8").accepted);
}

// Each successful Apply adds one value. CmdParamCount stops at 7, and the eighth Apply returns
// false.
TEST_F(InterpreterTest, AnEighthValueIsRefused) {
  interpreter::SyntaxOutcome o;
  o.accepted = true;
  o.values = {"a"};
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(interpreter::Apply(s, o));
  EXPECT_FALSE(interpreter::Apply(s, o));
  EXPECT_EQ(s.cmd.CmdParamCount, 7);
}

// What the placeholders listed for the tree (data/db/placeholders.txt, as
// tblevalsyntax holds them) lack against the rules: a listed placeholder
// without its rule and kind accepts nothing, so every line that uses it
// would answer "Command Not Found"; a rule not listed is never asked.
std::vector<std::string> Gaps(const std::set<std::string>& listed) {
  // Checks both directions. Listed placeholders without a kind are reported first, then ruled
  // placeholders missing from the list, each as one readable line.
  std::vector<std::string> gaps;
  for (const auto& p : listed)
    if (!interpreter::KindOfPlaceholder(p)) gaps.push_back(p + " has no rule and kind");
  for (const auto& p : interpreter::PlaceholdersWithRules())
    if (!listed.count(p)) gaps.push_back(p + " has a rule but is not listed");
  return gaps;
}

TEST_F(InterpreterTest, EveryListedPlaceholderHasItsRuleAndKind) {
  std::set<std::string> listed;
  // The ASSERT keeps an empty table from passing the gap check vacuously.
  for (auto& r : db.Query("SELECT placeholder FROM tblevalsyntax").rows) listed.insert(r[0].Text());
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(Gaps(listed), std::vector<std::string>{});

  // One listed and given no rule is named, and the lines that use it read
  // as unknown.
  listed.insert("<NEW_NUM>");
  // Only the added placeholder is reported, since the shipped list matched the rules just above.
  EXPECT_EQ(Gaps(listed), std::vector<std::string>{"<NEW_NUM> has no rule and kind"});
  // Even once the placeholder sits in tblevalsyntax, a word for it is refused, because no rule
  // exists.
  db.Exec("INSERT INTO tblevalsyntax (placeholder, description) VALUES ('<NEW_NUM>', 'A new number')");
  EXPECT_FALSE(interpreter::EvalSyntax(s, "<NEW_NUM>", "1").accepted);
}

// The kind a step reads a value by comes with the rule that accepted it.
TEST_F(InterpreterTest, AnAcceptedValueCarriesItsPlaceholdersKind) {
  using commands::ArgKind;
  // One accepted word with the kind its outcome must carry.
  struct Case {
    const char* placeholder;
    const char* word;
    ArgKind reads;
    bool namesInterface;
  };
  for (const Case& c :
       {Case{"<A.B.C.D>", "10.1.1.1", ArgKind::Address, false}, Case{"<VLAN_NUM>", "10", ArgKind::Number, false},
        Case{"<DEST_PHONE>", "0555", ArgKind::Word, false}, Case{"<LOOPBACK_NUM>", "3", ArgKind::Number, true},
        Case{"<PNUM>", "0/3", ArgKind::Word, true}}) {
    // Same switch and keyword setup as the rule table needs for "<PNUM>".
    if (std::string(c.placeholder) == "<PNUM>") {
      On("2950", "(config)#");
      s.cmd.CmdKeywords[0] = "interface";
      s.cmd.CmdKeywords[1] = "FastEthernet";
    }
    auto o = interpreter::EvalSyntax(s, c.placeholder, c.word);
    ASSERT_TRUE(o.accepted) << c.placeholder;
    // "<DEST_PHONE>" is read as a Word and "<PNUM>" as a Word that names an interface, although
    // both look numeric.
    EXPECT_EQ(o.kind.reads, c.reads) << c.placeholder;
    EXPECT_EQ(o.kind.namesInterface, c.namesInterface) << c.placeholder;
  }
}

}  // namespace
}  // namespace interpretertest
