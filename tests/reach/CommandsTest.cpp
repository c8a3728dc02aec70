// Ping, traceroute, telnet and resume as typed at a console of a small
// network: the texts the console prints and the device it ends on.
#include "ReachFixture.h"
#include "reach/ProbeAnswers.h"

namespace {

using reachtest::CRLF;
using reachtest::Echo;
using reachtest::ReachTest;

// Builds the two-line text the console prints when a target cannot be reached: the "Trying" line,
// CRLF, then the unreachable message. The target is echoed as typed, so an unresolvable name such
// as "nowhere" appears by name.
std::string PingFailure(const std::string& target) {
  return "Trying " + target + CRLF + "% Destination unreachable; gateway or host down";
}
// Joins one Echo block per hop, each followed by CRLF, so a traceroute expectation is just the hop
// addresses in path order; an empty list gives an empty string.
std::string Trace(std::initializer_list<std::string> hops) {
  std::string out;
  for (const auto& h : hops) out += Echo(h) + CRLF;
  return out;
}

// Pins Echo's exact text, so every expectation built from Echo and Trace below compares against a
// known block, including the doubled space before the address and the spaces around the marks.
TEST_F(ReachTest, EchoBlockIsTheFixedText) {
  EXPECT_EQ(Echo("1.2.3.4"),
            "\r\nType escape sequence to abort.\r\nSending 5,100-byte ICMP Echos to  1.2.3.4 ,\r\n"
            "Timeout is 2 seconds:\r\n !!!!! \r\nSuccess rate is 100 percent (5/5), round-trip min/avg/max = 6/6/6 ms");
}

// RIP everywhere, and R1's Ethernet0 (in front of PC1) with a list applied
// outbound that denies every source.
void DenyAllOutOfR1Ethernet(ReachTest& t) {
  // Routing runs first so R3 has a route to PC1's segment; without it, the cases using this setup
  // would fail for lack of a route rather than because of the list.
  t.RunEverywhere("r");
  // Number 5 ties R1's Ethernet0 to the access_list rows inserted next, which carry accesslist_num
  // 5 and R1's device number; the two must agree.
  t.SetColumn("R1", "Ethernet0", "out_acl_num", 5);
  // 'any' as ip and wildcard makes the one entry match every source, and deny 1 makes it a deny.
  t.db.Exec(
      "INSERT INTO access_list (accesslist_num, ip, wildcard_mask, deny, ref_devce) VALUES (5, 'any', 'any', 1, ?)",
      {t.DevNo("R1")});
}

TEST_F(ReachTest, PingFollowsLinksStatusAndRouting) {
  Chain();
  struct Case {
    const char* what;
    // Null for cases that need only the bare chain; the loop checks it before calling.
    std::function<void(ReachTest&)> setup;
    std::string console, line, expected;
  } cases[] = {
      {"own address", nullptr, "R1", "ping 10.1.1.1", Echo("10.1.1.1")},
      {"far end of a link needs no protocol", nullptr, "R1", "ping 10.1.1.2", Echo("10.1.1.2")},
      {"beyond it a protocol is needed", nullptr, "R1", "ping 10.2.2.2", PingFailure("10.2.2.2")},
      {"RIP across two routers", [](ReachTest& t) { t.RunEverywhere("r"); }, "R1", "ping 10.3.3.1", Echo("10.3.3.1")},
      {"EIGRP likewise", [](ReachTest& t) { t.RunEverywhere("e"); }, "R3", "ping 10.1.1.1", Echo("10.1.1.1")},
      {"OSPF in one area", [](ReachTest& t) { t.RunEverywhere("o"); }, "R1", "ping 10.3.3.1", Echo("10.3.3.1")},
      {"a shut interface on the way",
       [](ReachTest& t) {
         t.RunEverywhere("r");
         // Shutting R2's Serial1 cuts the only link toward R3, so the ping fails even though RIP
         // runs everywhere.
         t.Shut("R2", "Serial1");
       },
       "R1", "ping 10.3.3.1", PingFailure("10.3.3.1")},
      {"own address that is shut goes to the search", [](ReachTest& t) { t.Shut("R1", "Serial0"); }, "R1",
       "ping 10.1.1.1", PingFailure("10.1.1.1")},
      {"protocols must agree",
       [](ReachTest& t) {
         t.RunEverywhere("r");
         // Both of R3's interfaces get a protocol other than the one the other routers were given,
         // so, as the case's name says, they do not agree and R1 learns no way to 10.3.3.1.
         t.SetColumn("R3", "Ethernet0", "nw_protocol", "d");
         t.SetColumn("R3", "Serial0", "nw_protocol", "d");
       },
       "R1", "ping 10.3.3.1", PingFailure("10.3.3.1")},
      {"a host name pings its device's first address", [](ReachTest& t) { t.RunEverywhere("r"); }, "R1", "ping R3",
       Echo("10.3.3.1")},
      {"an unknown name", nullptr, "R1", "ping nowhere", PingFailure("nowhere")},
      {"a PC pings through the router it hangs off", [](ReachTest& t) { t.RunEverywhere("r"); }, "PC1", "ping 10.2.2.2",
       Echo("10.2.2.2")},
      {"a router pings a PC through the router in front of it", [](ReachTest& t) { t.RunEverywhere("r"); }, "R3",
       "ping 10.0.0.20", Echo("10.0.0.20")},
      {"a list applied outbound where a segment is fronted filters what leaves for it", DenyAllOutOfR1Ethernet, "R3",
       "ping 10.0.0.20", PingFailure("10.0.0.20")},
      {"but not what is addressed to that interface", DenyAllOutOfR1Ethernet, "R3", "ping 10.0.0.1", Echo("10.0.0.1")},
      {"nor what stays on the segment", DenyAllOutOfR1Ethernet, "PC1", "ping 10.0.0.1", Echo("10.0.0.1")},
      {"a frame-relay link with its layer 2 down",
       [](ReachTest& t) {
         t.db.Exec("INSERT INTO int_det (\"index\", int_name, encap_short, ref) VALUES (2, 'Serial0', 'framerelay', ?)",
                   {t.DevNo("R1")});
       },
       "R1", "ping 10.1.1.2", PingFailure("10.1.1.2")},
      {"and with frame relay at both ends, each mapping the other's address on one DLCI",
       [](ReachTest& t) {
         // Each end gets frame relay encapsulation, a frame_ip row and a map from the other end's
         // address to the same DLCI, so both sides are set up alike.
         for (auto [dev, far] : {std::pair{"R1", "10.1.1.2"}, std::pair{"R2", "10.1.1.1"}}) {
           t.db.Exec(
               "INSERT INTO int_det (\"index\", int_name, encap_short, ref) VALUES (2, 'Serial0', 'framerelay', ?)",
               {t.DevNo(dev)});
           t.db.Exec("INSERT INTO frame_ip (\"index\", int_name, ref) VALUES (?, 'Serial0', ?)",
                     {t.DevNo(dev), t.DevNo(dev)});
           t.db.Exec("INSERT INTO frame_map (subint_num, dest_ipadd, dlci_num, ref) VALUES (-1, ?, 102, ?)",
                     {far, t.DevNo(dev)});
         }
       },
       "R1", "ping 10.1.1.2", Echo("10.1.1.2")},
      {"an ISDN interface needs its layer 2",
       [](ReachTest& t) { t.db.Exec("UPDATE route_ip SET int_name = 'IsdnBri0' WHERE ip = '10.1.1.1'"); }, "R1",
       "ping 10.1.1.2", PingFailure("10.1.1.2")},
  };
  // Chain is rebuilt for every case so one setup's changes do not carry into the next. The setup
  // runs before At, so the console starts on the configured network.
  for (auto& c : cases) {
    Chain();
    if (c.setup) c.setup(*this);
    At(c.console);
    // Type returns the console's printed text, which is compared whole; the case's name goes into
    // the failure message.
    EXPECT_EQ(Type(c.line), c.expected) << c.what;
  }
}

TEST_F(ReachTest, OspfAreasPassOnlyByTheirRules) {
  struct Case {
    const char* what;
    std::string type1;
    int backbone1, backbone0, virtualLink;
    bool reached;
  } cases[] = {
      {"stub area joined to the backbone", "S", 1, 1, 0, true},
      {"totally stubby area joined to the backbone", "T", 1, 1, 0, true},
  };
  for (const auto& c : cases) {
    Chain();
    RunEverywhere("o");
    // R2 Serial1 - R3 are area 1; everything else area 0.
    const std::string t = s.T(store::Tbl::OspfIp);
    // Sets the backbone columns on every OSPF row; the next update then overrides the area 1 rows.
    // Reversing the two would overwrite area 1's values with backbone0.
    db.Exec("UPDATE " + t + " SET con_to_backbone = ?, nxt_con_to_backbone = ?", {c.backbone0, c.backbone0});
    // The current and nxt_ columns get the same values, so both readings of a row agree.
    db.Exec("UPDATE " + t +
                " SET int_area_num = 1, nxt_int_area_num = 1, int_area_type = ?, nxt_int_area_type = ?, "
                "con_to_backbone = ?, nxt_con_to_backbone = ? WHERE ip IN ('10.2.2.1', '10.2.2.2', '10.3.3.1')",
            {c.type1, c.type1, c.backbone1, c.backbone1});
    db.Exec("UPDATE " + s.T(store::Tbl::OspfDev) + " SET virtual_link = ?", {c.virtualLink});
    At("R1");
    EXPECT_EQ(Type("ping 10.3.3.1"),
              c.reached ? Echo("10.3.3.1") : "Trying 10.3.3.1\r\n% Destination unreachable; gateway or host down")
        << c.what;
  }
  // Area 1 behind a router without an area 0 interface is passed on to nobody.
  Chain();
  RunEverywhere("o");
  // The R1-R2 link moves to area 2 and R2-R3 to area 1, leaving R2 with no area 0 interface, so
  // area 1's routes never reach R1.
  db.Exec("UPDATE " + s.T(store::Tbl::OspfIp) + " SET int_area_num = 2 WHERE ip IN ('10.1.1.1', '10.1.1.2')");
  db.Exec("UPDATE " + s.T(store::Tbl::OspfIp) +
          " SET int_area_num = 1 WHERE ip IN ('10.2.2.1', '10.2.2.2', '10.3.3.1')");
  At("R1");
  EXPECT_EQ(Type("ping 10.3.3.1"), PingFailure("10.3.3.1"));
  // Different areas at the two ends of a link make no neighbours.
  Chain();
  RunEverywhere("o");
  db.Exec("UPDATE " + s.T(store::Tbl::OspfIp) + " SET int_area_num = 3 WHERE ip = '10.2.2.1'");
  At("R1");
  EXPECT_EQ(Type("ping 10.3.3.1"), PingFailure("10.3.3.1"));
}

TEST_F(ReachTest, AccessListsOnTheWay) {
  struct Case {
    const char* what;
    std::string ip, wildcard;
    int deny;
    std::string line, expected;
  } cases[] = {
      {"deny the source at the entry of R2", "10.1.1.0", "0.0.0.255", 1, "ping 10.3.3.1", PingFailure("10.3.3.1")},
      {"the entry's own address is held to it too", "10.1.1.0", "0.0.0.255", 1, "ping 10.1.1.2",
       PingFailure("10.1.1.2")},
      {"permit the source", "10.1.1.1", "0.0.0.0", 0, "ping 10.3.3.1", Echo("10.3.3.1")},
      {"permit any", "any", "any", 0, "ping 10.3.3.1", Echo("10.3.3.1")},
      {"no entry matches: implicit deny", "10.9.0.0", "0.0.255.255", 0, "ping 10.3.3.1", PingFailure("10.3.3.1")},
  };
  for (const auto& c : cases) {
    Chain();
    RunEverywhere("r");
    SetColumn("R2", "Serial0", "in_acl_num", 7);
    db.Exec("INSERT INTO access_list (accesslist_num, ip, wildcard_mask, deny, ref_devce) VALUES (7, ?, ?, ?, ?)",
            {c.ip, c.wildcard, c.deny, DevNo("R2")});
    At("R1");
    EXPECT_EQ(Type(c.line), c.expected) << c.what;
  }
  // Outbound: R2 may not send the source out of Serial1.
  Chain();
  RunEverywhere("r");
  // Outbound on Serial1: the ping enters R2 unfiltered but may not leave toward R3.
  SetColumn("R2", "Serial1", "out_acl_num", 8);
  db.Exec("INSERT INTO access_list (accesslist_num, ip, wildcard_mask, deny, ref_devce) VALUES (8, 'any', 'any', 1, ?)",
          {DevNo("R2")});
  At("R1");
  EXPECT_EQ(Type("ping 10.3.3.1"), PingFailure("10.3.3.1"));
}

TEST_F(ReachTest, PingFromAPcBehindNatStartsFromTheOutsideAddress) {
  Chain();
  // OSPF, whose statements can leave one interface out (RIP's classful
  // network would take 10.0.0.0/24 with the rest of 10.0.0.0).
  RunEverywhere("o");
  // NAT is switched on for R1, and the next two lines mark Ethernet0 as inside and Serial0 as
  // outside.
  db.Exec("UPDATE " + s.T(store::Tbl::NatDev) + " SET nat_status = 1 WHERE dev_name = 'R1'");
  SetColumn("R1", "Ethernet0", "nat_inside_int", 1);
  SetColumn("R1", "Serial0", "nat_outside_int", 1);
  // R1 keeps its inside network to itself.
  SetColumn("R1", "Ethernet0", "nw_protocol", "d");
  At("PC1");
  EXPECT_EQ(Type("ping 10.3.3.1"), PingFailure("10.3.3.1")) << "no translation for the PC: no way back";
  db.Exec("INSERT INTO " + s.T(store::Tbl::NatInout) +
              " (inside_local, inside_global, ref) VALUES ('10.0.0.20', '10.1.1.3', ?)",
          {DevNo("R1")});
  EXPECT_EQ(Type("ping 10.3.3.1"), Echo("10.3.3.1"));
}

TEST_F(ReachTest, DestinationAtADeadEndIsReached) {
  Chain();
  RunEverywhere("r");
  // PC2 hangs straight off R3: nothing runs on it, yet the far end of the link counts.
  net().Device("PC2", 3);
  net().Interface("PC2", "Ethernet0", "10.3.3.9", "255.255.255.0");
  net().Link("R3", "Ethernet0", "PC2", "Ethernet0");
  Variable("default_gateway", "PC2", "10.3.3.1");
  At("R1");
  EXPECT_EQ(Type("ping 10.3.3.9"), Echo("10.3.3.9"));
  // Shutting only PC2's interface turns the ping into a failure, so the dead end's own state
  // counts.
  Shut("PC2", "Ethernet0");
  EXPECT_EQ(Type("ping 10.3.3.9"), PingFailure("10.3.3.9"));
}

TEST_F(ReachTest, ADeviceWithoutExitsPassesTrafficToItsDefaultGateway) {
  struct Case {
    std::string gateway;
    bool reached;
  } cases[] = {{"10.2.2.2", false}, {"Unassigned", false}, {"unassigned", false},
               {"nill", false},     {"10.9.9.9", false},   {"10.1.1.1", false}};
  for (const auto& c : cases) {
    Chain();
    RunEverywhere("r");
    // R2 routes nothing: a router forwards by its routes only, whatever
    // default gateway it is given.
    SetColumn("R2", "Serial0", "nw_protocol", "d");
    SetColumn("R2", "Serial1", "nw_protocol", "d");
    Variable("default_gateway", "R2", c.gateway);
    At("R1");
    EXPECT_EQ(Type("ping 10.3.3.1"), c.reached ? Echo("10.3.3.1") : PingFailure("10.3.3.1")) << c.gateway;
  }
}

TEST_F(ReachTest, TracerouteShowsEveryHopOfTheBestPath) {
  Ring();
  RunEverywhere("r");
  At("R1");
  // A trace to the router's own address prints one Echo block plus CRLF and no hop lines.
  EXPECT_EQ(Type("traceroute 10.1.1.1"), Echo("10.1.1.1") + CRLF) << "own address";

  // Straight to R3 rather than through R2: the fewer hops win; with that
  // link shut, the way round.
  EXPECT_EQ(Type("traceroute 10.3.3.1"), Trace({"10.4.4.1", "10.4.4.2", "10.3.3.1"}));
  Shut("R1", "Serial1");
  EXPECT_EQ(Type("traceroute 10.3.3.1"), Trace({"10.1.1.1", "10.1.1.2", "10.2.2.1", "10.2.2.2", "10.3.3.1"}));

  EXPECT_EQ(Type("traceroute 10.2.2.2"), Trace({"10.1.1.1", "10.1.1.2", "10.2.2.1", "10.2.2.2"}))
      << "no extra block when the path ends on the destination";
  EXPECT_EQ(Type("traceroute R2"), Trace({"10.1.1.1", "10.1.1.2"})) << "a name is traced to its first address";
  At("R3");
  EXPECT_EQ(Type("traceroute 10.0.0.20"),
            Trace({"10.2.2.2", "10.2.2.1", "10.1.1.2", "10.1.1.1", "10.0.0.1", "10.0.0.20"}))
      << "a PC is traced through the router in front of it";
  At("R1");
  // An unreachable target prints a lone CRLF followed by the ping failure text.
  EXPECT_EQ(Type("traceroute 10.9.9.9"), std::string(CRLF) + PingFailure("10.9.9.9"));
}

TEST_F(ReachTest, TracerouteFromAPcStartsWithItsRouter) {
  Chain();
  RunEverywhere("r");
  At("PC1");
  EXPECT_EQ(Type("traceroute 10.1.1.2"), Trace({"10.0.0.1", "10.1.1.1", "10.1.1.2"}));
  EXPECT_EQ(Type("traceroute 10.0.0.1"), Echo("10.0.0.1") + CRLF) << "the router itself: no prefix";
}

TEST_F(ReachTest, TelnetMovesTheConsoleAndNumbersTheSession) {
  Ring();
  RunEverywhere("r");
  Variable("linevty_pass", "R2", "vty");
  Variable("linevty_pass", "R3", "cisco");
  At("R1");
  // A successful telnet prints "nill" and moves the console to the target while the home device
  // stays R1.
  EXPECT_EQ(Type("telnet 10.1.1.2"), "nill");
  EXPECT_EQ(s.pos.CurDeviceColumn, "R2");
  EXPECT_EQ(s.pos.HomeDeviceColumn, "R1");
  EXPECT_EQ(s.term.ExpectedPwd, "vty");
  // Session numbers are handed out in order of first contact: R2 gets 1 here, R3 gets 2 below.
  EXPECT_EQ(Var("telnetsession_id", "R2"), "1");
  EXPECT_EQ(Var("telneted_host1", "R1"), "R2");

  EXPECT_EQ(Type("telnet R3"), "nill");
  EXPECT_EQ(s.pos.CurDeviceColumn, "R3");
  EXPECT_EQ(s.pos.CurHostName, "R3");
  // R3 has a vty password, so the console waits for it; PwdLength 5 is the length of "cisco".
  EXPECT_TRUE(s.term.VtyPwdPending && s.term.ConsolePwdEntry);
  EXPECT_EQ(s.term.ExpectedPwd, "cisco");
  EXPECT_EQ(s.term.PwdLength, 5);
  EXPECT_EQ(s.pos.Prompt, "password:");
  EXPECT_EQ(Var("telnetsession_id", "R3"), "2");
  EXPECT_EQ(Var("telneted_host1", "R2"), "R3");

  // Typed on R3, which opened no sessions of its own, so neither number moves the console.
  Type("resume 1");
  EXPECT_EQ(s.pos.CurDeviceColumn, "R3") << "no session was opened from R3's own line";
  Type("resume 7");
  EXPECT_EQ(s.pos.CurDeviceColumn, "R3") << "an unknown number changes nothing";

  At("R1");
  Type("telnet 10.1.1.2");
  // A second telnet from R1 to R2 reuses R2's number and does not fill a second host slot.
  EXPECT_EQ(Var("telnetsession_id", "R2"), "1") << "a numbered device keeps its number";
  EXPECT_EQ(Var("telneted_host2", "R1"), "nill") << "recorded once";

  At("R1");
  // An address that no device holds leaves the console on R1 in privileged mode.
  EXPECT_EQ(Type("telnet 10.9.9.9"), "% Unrecognized host or address, or protocol not running.");
  EXPECT_EQ(s.pos.CurDeviceColumn, "R1");
  EXPECT_EQ(store::PromptOf(s.pos.Mode), "#");
}

TEST_F(ReachTest, TelnetFindsTheDeviceByNameNotByAPasswordThatReadsLikeOne) {
  Chain();
  RunEverywhere("r");
  Variable("linevty_pass", "R2", "R3");  // R2's password spells R3's host name
  At("R1");
  Type("telnet R3");
  EXPECT_EQ(s.pos.CurDeviceColumn, "R3");
  EXPECT_EQ(s.term.ExpectedPwd, "nill");
  EXPECT_FALSE(s.term.VtyPwdPending);
}

TEST_F(ReachTest, TelnetToASwitchByItsManagementAddressAndToAPc) {
  Chain();
  RunEverywhere("r");
  net().SwitchAddress("SW", "10.0.0.5", "255.255.255.0");
  Variable("hostname", "SW", "Access");
  At("R1");
  Type("telnet 10.0.0.5");
  EXPECT_EQ(s.pos.CurDeviceColumn, "SW");
  EXPECT_EQ(s.pos.CurHostName, "Access");
  EXPECT_EQ(store::PromptOf(s.pos.Mode), ">") << "a session on a switch starts in user mode";
  At("R3");
  Type("telnet 10.0.0.20");
  EXPECT_EQ(s.pos.CurDeviceColumn, "PC1");
  EXPECT_EQ(store::PromptOf(s.pos.Mode), ":");
  At("PC1");
  Shut("R1", "Ethernet0");
  Shut("R1", "Serial0");
  // With both of R1's interfaces shut, PC1 has no way out, so telnet fails and the console stays
  // on PC1 with its own prompt.
  EXPECT_EQ(Type("telnet 10.3.3.1"), "% Unrecognized host or address, or protocol not running.");
  EXPECT_EQ(store::PromptOf(s.pos.Mode), ":");
}

TEST_F(ReachTest, AHostOfAFourthTelnetIsNotRecorded) {
  Ring();
  RunEverywhere("r");
  net().SwitchAddress("SW", "10.0.0.5", "255.255.255.0");
  // Each telnet is typed from R1 again, so all four are R1's. Only three host slots are checked,
  // and the fourth session, to PC1, still opens.
  for (auto target : {"10.1.1.2", "10.2.2.2", "10.0.0.5", "10.0.0.20"}) {
    At("R1");
    Type(std::string("telnet ") + target);
  }
  EXPECT_EQ(Var("telneted_host1", "R1"), "R2");
  EXPECT_EQ(Var("telneted_host2", "R1"), "R3");
  EXPECT_EQ(Var("telneted_host3", "R1"), "SW");
  EXPECT_EQ(s.pos.CurDeviceColumn, "PC1") << "the session opens all the same";
}

}  // namespace
