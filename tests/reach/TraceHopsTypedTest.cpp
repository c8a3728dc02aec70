// A traceroute tells each hop as it answers: a hop whose answer is dropped
// on its way back prints as a ping of it that fails, while the hops beyond
// it and the target print as answering; the ping of every hop says the
// same. A trace whose target does not answer tells how far its probes got.
// Networks typed as a learner types them: RIP on the square, a row of four
// routers, the NAT lab.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TypedNetwork.h"
#include "support/TestDb.h"

namespace {

class TraceHopsTest : public reachtest::TypedNetwork {
 protected:
  // Each address the trace prints, with whether its echoes were answered.
  std::vector<std::pair<std::string, bool>> HopAnswers(const std::string& from, const std::string& target) {
    const std::string text = Said(from, "traceroute " + target);
    std::vector<std::pair<std::string, bool>> out;
    const std::string mark = "Echos to  ";
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
      const auto begin = at + mark.size();
      const auto rate = text.find("Success rate is ", begin);
      out.emplace_back(text.substr(begin, text.find(' ', begin) - begin),
                       rate != std::string::npos && text.compare(rate + 16, 3, "100") == 0);
    }
    return out;
  }
  void Configure(const std::string& router, const std::vector<std::string_view>& lines) {
    At(router);
    Lines({"enable", "configure terminal"});
    for (auto line : lines) Lines({line});
    Lines({"end"});
  }
  using TypedNetwork::Configure;
  // Whether a ping from `from` (a router, a switch or a PC) is answered.
  bool Pings(const std::string& from, const std::string& target) {
    return Said(from, "ping " + target).find(kReached) != std::string::npos;
  }
  // Every hop a trace prints agrees with the ping of its address from the
  // same console, and with the target's block of a trace to it.
  void HopsAgree(const std::string& from, const std::vector<std::pair<std::string, bool>>& hops) {
    for (const auto& [hop, answered] : hops) {
      EXPECT_EQ(Pings(from, hop), answered) << "the trace and the ping of " << hop << " agree";
      const auto itself = HopAnswers(from, hop);
      EXPECT_EQ(!itself.empty() && itself.back().second, answered) << "the trace of " << hop << " itself";
    }
  }

  // The row of four (four-in-a-row), typed: R1 S1 10.0.12.1 - R2 S0
  // 10.0.12.2, R2 S1 10.0.23.2 - R3 S0 10.0.23.3, R3 S1 10.0.34.3 - R4 S0
  // 10.0.34.4; R1's LAN 192.168.1.0/24 with PC1 .10, R3's 192.168.3.0/24
  // with PC3 .10, R4's 192.168.4.0/24 with PC4 .10, each router .1.
  void Row() {
    Load("four-in-a-row");
    Configure("R1", {"interface ethernet 0", "ip address 192.168.1.1 255.255.255.0", "no shutdown",
                     "interface serial 1", "ip address 10.0.12.1 255.255.255.0", "no shutdown"});
    Configure("R2", {"interface serial 0", "ip address 10.0.12.2 255.255.255.0", "no shutdown", "interface serial 1",
                     "ip address 10.0.23.2 255.255.255.0", "no shutdown"});
    Configure("R3", {"interface serial 0", "ip address 10.0.23.3 255.255.255.0", "no shutdown", "interface serial 1",
                     "ip address 10.0.34.3 255.255.255.0", "no shutdown", "interface ethernet 0",
                     "ip address 192.168.3.1 255.255.255.0", "no shutdown"});
    Configure("R4", {"interface serial 0", "ip address 10.0.34.4 255.255.255.0", "no shutdown", "interface ethernet 0",
                     "ip address 192.168.4.1 255.255.255.0", "no shutdown"});
    for (const char* pc : {"PC1", "PC3", "PC4"}) {
      At(pc);
      const std::string n(pc + 2);
      Lines({"ip address 192.168." + n + ".10 255.255.255.0", "ip default-gateway 192.168." + n + ".1"});
    }
  }
};

using Blocks = std::vector<std::pair<std::string, bool>>;

const reachtest::Hops kByR2{"10.0.12.1", "10.0.12.2", "10.0.24.2", "10.0.24.4", "4.4.4.4"};

// R4's answers from 10.0.24.4 go back by R2 to R1's 10.0.12.1. A list that
// drops them there, on R1 coming in or on R2 going out, leaves that hop
// unanswered and the trace going on; RIP's updates (from 10.0.12.2) pass.
TEST_F(TraceHopsTest, AHopWhoseAnswerIsDroppedOnItsWayBackIsUnanswered) {
  const struct {
    const char* name;
    const char* router;
    std::vector<std::string> lines;
    const char* silent;  // the hop that does not answer; none without a list
  } cases[] = {
      {"R1's list in",
       "R1",
       {"access-list 1 deny 10.0.24.4", "access-list 1 permit any", "interface serial 0", "ip access-group 1 in"},
       "10.0.24.4"},
      {"R2's list out",
       "R2",
       {"access-list 1 deny 10.0.24.4", "access-list 1 permit any", "interface serial 0", "ip access-group 1 out"},
       "10.0.24.4"},
      {"R1's list lifted",
       "R1",
       {"access-list 1 deny 10.0.24.4", "access-list 1 permit any", "interface serial 0", "ip access-group 1 in",
        "no ip access-group 1 in"},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Square();
    for (const char* r : {"R1", "R2", "R3", "R4"}) Configure(r, {"router rip", "network 10.0.0.0", "network 4.0.0.0"});
    At(c.router);
    Lines({"enable", "configure terminal"});
    for (const std::string& line : c.lines) Lines({line});
    Lines({"end"});

    EXPECT_EQ(Traced("R1", "4.4.4.4"), kByR2);
    for (const auto& [hop, answered] : HopAnswers("R1", "4.4.4.4")) {
      EXPECT_EQ(answered, hop != c.silent) << hop;
      EXPECT_EQ(Reaches("R1", hop), answered) << "the trace and the ping of " << hop << " agree";
    }
  }
}

// The unanswered hop prints as a ping of it that fails, in the trace's own
// layout, between hops that answer.
TEST_F(TraceHopsTest, AnUnansweredHopPrintsFiveDotsAndNoSuccess) {
  Square();
  for (const char* r : {"R1", "R2", "R3", "R4"}) Configure(r, {"router rip", "network 10.0.0.0", "network 4.0.0.0"});
  Configure("R1",
            {"access-list 1 deny 10.0.24.4", "access-list 1 permit any", "interface serial 0", "ip access-group 1 in"});
  const std::string trace = Answer("R1", "traceroute 4.4.4.4");
  auto block = [](const std::string& address, const std::string& marks, const std::string& rate) {
    return "\nType escape sequence to abort.\nSending 5,100-byte ICMP Echos to  " + address +
           " ,\nTimeout is 2 seconds:\n " + marks + " \nSuccess rate is " + rate + "\n";
  };
  const std::string answered = "100 percent (5/5), round-trip min/avg/max = 6/6/6 ms";
  EXPECT_NE(trace.find(block("10.0.24.2", "!!!!!", answered) + block("10.0.24.4", ".....", "0 percent (0/5)") +
                       block("4.4.4.4", "!!!!!", answered)),
            std::string::npos)
      << trace;
}

// A trace whose target does not answer prints every hop its probes pass,
// as far as they go, each as it answers, then the target's failed block:
// the hop whose inbound list drops the probes answers none, and neither
// does a hop with no way back. Its twin answers all the way.
TEST_F(TraceHopsTest, ATraceWhoseTargetDoesNotAnswerShowsHowFarItGot) {
  const std::vector<std::string_view> rip{"router rip", "network 10.0.0.0", "network 192.168.1.0",
                                          "network 192.168.3.0", "network 192.168.4.0"};
  const std::vector<std::string_view> list{"access-list 5 deny 10.0.12.0 0.0.0.255", "access-list 5 permit any",
                                           "interface serial 0", "ip access-group 5 in"};
  // R1, R2 and R3 under OSPF and RIP, R4 under RIP: R4's LAN comes by RIP
  // alone, while R3 holds R1's networks by OSPF and so RIP offers R4 none
  // of them, until R4 runs OSPF on its link to R3 too.
  auto ospfToR3 = [&](bool r4Ospf) {
    Configure("R1", {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "network 192.168.1.0 0.0.0.255 area 0",
                     "router rip", "network 10.0.0.0", "network 192.168.1.0"});
    for (const char* r : {"R2", "R3"})
      Configure(r, {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "router rip", "network 10.0.0.0"});
    Configure("R4", {"router rip", "network 10.0.0.0", "network 192.168.4.0"});
    if (r4Ospf) Configure("R4", {"router ospf 1", "network 10.0.34.0 0.0.0.255 area 0"});
  };
  const Blocks dropped{{"10.0.12.1", true}, {"10.0.12.2", true},  {"10.0.23.2", true},    {"10.0.23.3", true},
                       {"10.0.34.3", true}, {"10.0.34.4", false}, {"192.168.4.10", false}};
  const Blocks noWayBack{{"10.0.12.1", true}, {"10.0.12.2", true},  {"10.0.23.2", true},    {"10.0.23.3", true},
                         {"10.0.34.3", true}, {"10.0.34.4", false}, {"192.168.4.1", false}, {"192.168.4.10", false}};
  const Blocks whole{{"10.0.12.1", true}, {"10.0.12.2", true}, {"10.0.23.2", true},   {"10.0.23.3", true},
                     {"10.0.34.3", true}, {"10.0.34.4", true}, {"192.168.4.1", true}, {"192.168.4.10", true}};
  auto fromPc1 = [](Blocks hops) {
    hops.front() = {"10.0.12.1", hops.front().second};
    hops.insert(hops.begin(), {"192.168.1.1", true});
    return hops;
  };
  const struct {
    const char* name;
    std::function<void()> build;
    const char* from;
    Blocks blocks;
  } cases[] = {
      {"R4's list 5 in on Serial0 denies R1's probes",
       [&] {
         for (const char* r : {"R1", "R2", "R3", "R4"}) Configure(r, rip);
         Configure("R4", list);
       },
       "R1", dropped},
      {"the list gone",
       [&] {
         for (const char* r : {"R1", "R2", "R3", "R4"}) Configure(r, rip);
         Configure("R4", list);
         Configure("R4", {"interface serial 0", "no ip access-group 5 in"});
       },
       "R1", whole},
      {"no way back from R4", [&] { ospfToR3(false); }, "R1", noWayBack},
      {"no way back from R4, from PC1", [&] { ospfToR3(false); }, "PC1", fromPc1(noWayBack)},
      {"R4 running OSPF to R3", [&] { ospfToR3(true); }, "R1", whole},
      {"R4 running OSPF to R3, from PC1", [&] { ospfToR3(true); }, "PC1", fromPc1(whole)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Row();
    c.build();
    const auto hops = HopAnswers(c.from, "192.168.4.10");
    EXPECT_EQ(hops, c.blocks) << Said(c.from, "traceroute 192.168.4.10");
    HopsAgree(c.from, hops);
  }
}

// The trace a refused trace of the row of three (R1 - R2 - R3, OSPF) once
// was: R1's list 5 in on Serial1 drops what R3 sends from 10.0.2.2, so
// that hop answers no trace from R1's side, traced on its way or itself,
// while the hops on either side of it answer. The list gone, all answer.
TEST_F(TraceHopsTest, AHopWhoseAnswersAreDroppedFailsAloneInEveryTrace) {
  const Blocks toPc3{{"10.0.1.1", true},  {"10.0.1.2", true},    {"10.0.2.1", true},
                     {"10.0.2.2", false}, {"192.168.3.1", true}, {"192.168.3.10", true}};
  const Blocks toR3{{"10.0.1.1", true}, {"10.0.1.2", true}, {"10.0.2.1", true}, {"10.0.2.2", false}};
  const Blocks fromPc1{
      {"192.168.1.1", true}, {"10.0.1.1", true}, {"10.0.1.2", true}, {"10.0.2.1", true}, {"10.0.2.2", false}};
  auto all = [](Blocks hops) {
    for (auto& hop : hops) hop.second = true;
    return hops;
  };
  const struct {
    const char* name;
    bool listed;
    const char* from;
    const char* target;
    Blocks blocks;
  } cases[] = {
      {"R1 to PC3", true, "R1", "192.168.3.10", toPc3},
      {"R1 to R3's Serial0", true, "R1", "10.0.2.2", toR3},
      {"PC1 to R3's Serial0", true, "PC1", "10.0.2.2", fromPc1},
      {"R1 to PC3, the list gone", false, "R1", "192.168.3.10", all(toPc3)},
      {"R1 to R3's Serial0, the list gone", false, "R1", "10.0.2.2", all(toR3)},
      {"PC1 to R3's Serial0, the list gone", false, "PC1", "10.0.2.2", all(fromPc1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Load("four-in-a-row");
    Configure("R1", {"interface ethernet 0", "ip address 192.168.1.1 255.255.255.0", "no shutdown",
                     "interface serial 1", "ip address 10.0.1.1 255.255.255.0", "no shutdown", "router ospf 1",
                     "network 192.168.1.0 0.0.0.255 area 0", "network 10.0.1.0 0.0.0.255 area 0", "exit",
                     "access-list 5 deny 10.0.2.2", "access-list 5 permit any", "interface serial 1",
                     "ip access-group 5 in"});
    Configure("R2", {"interface serial 0", "ip address 10.0.1.2 255.255.255.0", "no shutdown", "interface serial 1",
                     "ip address 10.0.2.1 255.255.255.0", "no shutdown", "router ospf 1",
                     "network 10.0.1.0 0.0.0.255 area 0", "network 10.0.2.0 0.0.0.255 area 0"});
    Configure("R3", {"interface ethernet 0", "ip address 192.168.3.1 255.255.255.0", "no shutdown",
                     "interface serial 0", "ip address 10.0.2.2 255.255.255.0", "no shutdown", "router ospf 1",
                     "network 192.168.3.0 0.0.0.255 area 0", "network 10.0.2.0 0.0.0.255 area 0"});
    At("PC1");
    Lines({"ip address 192.168.1.10 255.255.255.0", "ip default-gateway 192.168.1.1"});
    At("PC3");
    Lines({"ip address 192.168.3.10 255.255.255.0", "ip default-gateway 192.168.3.1"});
    if (!c.listed) Configure("R1", {"interface serial 1", "no ip access-group 5 in"});
    const auto hops = HopAnswers(c.from, c.target);
    EXPECT_EQ(hops, c.blocks) << Said(c.from, std::string("traceroute ") + c.target);
    HopsAgree(c.from, hops);
  }
}

// The NAT lab: ISP's list 5 in on Serial0 drops what comes from PC1's
// global address, so PC1's trace shows its gateway R1 answering and stops
// at ISP; the switch, translated by nobody, goes on to the server, but ISP
// and the server have no way back to it. A list gone, or a translation typed for the switch, and the trace
// answers all the way.
TEST_F(TraceHopsTest, TheHopsBeforeATranslatedSourceIsDroppedAnswer) {
  const Blocks stopped{{"192.168.1.1", true}, {"200.1.1.1", true}, {"200.1.1.2", false}, {"172.16.1.10", false}};
  const Blocks whole{
      {"192.168.1.1", true}, {"200.1.1.1", true}, {"200.1.1.2", true}, {"172.16.1.1", true}, {"172.16.1.10", true}};
  const Blocks noWayBack{
      {"192.168.1.1", true}, {"200.1.1.1", true}, {"200.1.1.2", false}, {"172.16.1.1", false}, {"172.16.1.10", false}};
  const struct {
    const char* name;
    std::vector<std::string_view> isp, r1;
    const char* from;
    Blocks blocks;
  } cases[] = {
      {"PC1 translated, dropped at ISP",
       {"access-list 5 deny 200.1.1.10", "access-list 5 permit any", "interface serial 0", "ip access-group 5 in"},
       {},
       "PC1",
       stopped},
      {"PC1 translated, ISP's list gone",
       {"access-list 5 deny 200.1.1.10", "access-list 5 permit any", "interface serial 0", "ip access-group 5 in",
        "no ip access-group 5 in"},
       {},
       "PC1",
       whole},
      {"the switch untranslated", {}, {}, "SW1", noWayBack},
      {"the switch translated", {}, {"ip nat inside source static 192.168.1.2 200.1.1.12"}, "SW1", whole},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    configfiles::LoadLabFile(s, std::filesystem::path(testsupport::DataDir()) / "labs" / "nat.exp");
    Lines({""});
    Configure("ISP", {"router rip", "network 200.1.1.0", "network 172.16.1.0"});
    Configure("R1",
              {"router rip", "network 200.1.1.0", "exit", "interface ethernet 0", "ip nat inside", "exit",
               "interface serial 0", "ip nat outside", "exit", "ip nat inside source static 192.168.1.10 200.1.1.10"});
    Configure("SW1", {"interface vlan 1", "ip address 192.168.1.2 255.255.255.0"});
    Configure("ISP", c.isp);
    Configure("R1", c.r1);
    const auto hops = HopAnswers(c.from, "172.16.1.10");
    EXPECT_EQ(hops, c.blocks) << Said(c.from, "traceroute 172.16.1.10");
    HopsAgree(c.from, hops);
  }
}

// A trace none of whose hops beyond the sender answers says what it said:
// R2's list drops R1's probes at the first hop.
TEST_F(TraceHopsTest, ATraceWithNoHopAnsweringKeepsItsFailure) {
  Row();
  for (const char* r : {"R1", "R2", "R3", "R4"})
    Configure(r, {"router rip", "network 10.0.0.0", "network 192.168.4.0"});
  Configure("R2",
            {"access-list 6 deny 10.0.12.1", "access-list 6 permit any", "interface serial 0", "ip access-group 6 in"});
  for (const char* target : {"192.168.4.10", "10.0.12.2"}) {
    const std::string said = Said("R1", std::string("traceroute ") + target);
    EXPECT_TRUE(
        said.starts_with(std::string("\nTrying ") + target + "\n% Destination unreachable; gateway or host down\nR1#"))
        << said;
  }
}

}  // namespace
