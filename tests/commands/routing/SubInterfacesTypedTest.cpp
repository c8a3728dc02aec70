// Frame-relay sub-interfaces typed at the consoles of two routers joined by
// a serial cable (the default network's R1 Serial0 - R2 Serial0): joined by
// a circuit, up, and carrying a ping, whichever end is typed first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "net/Current.h"
#include "store/ConsoleMode.h"
#include "support/ConsoleOutput.h"
#include "support/SaveAndLoad.h"
#include "support/ScratchDir.h"

namespace {

class SubInterfacesTypedTest : public testsupport::ConsoleWithOutput {
 protected:
  // The main interface up and encapsulated, then its sub-interface.
  void SubInterface(const std::string& router, const std::string& address, const std::string& dlci, bool addressFirst) {
    MoveTo(router);
    Lines({"enable", "configure terminal", "interface serial 0", "encapsulation frame-relay", "no shutdown", "exit"});
    Type("interface serial 0.1 point-to-point");
    if (addressFirst) Type("ip address " + address + " 255.255.255.252");
    Type("frame-relay interface-dlci " + dlci);
    if (!addressFirst) Type("ip address " + address + " 255.255.255.252");
    Type("end");
  }
  // "device interface far-device far-interface up" of each sub-interface's
  // circuits as the network model joins them ("-" for none), by device.
  std::vector<std::string> Links() {
    std::vector<std::string> out;
    const net::Network& n = net::CurrentModel(s).network;
    for (const net::Device& d : n.devices)
      for (net::IfaceId id : d.interfaces) {
        const net::Interface& f = n.iface(id);
        if (!f.main) continue;
        std::string line = d.name + " " + f.name;
        for (const net::Circuit& c : f.circuits)
          line += " " + n.device(n.iface(c.far).device).name + " " + n.iface(c.far).name;
        if (f.circuits.empty()) line += " -";
        out.push_back(line + (f.protocolUp ? " up" : " down"));
      }
    return out;
  }
  bool Pings(const std::string& from, const std::string& address) {
    MoveTo(from);
    Type("enable");
    return Show("ping " + address).find("Success rate is 100 percent (5/5)") != std::string::npos;
  }
  void SaveAndLoadBack() { testsupport::SaveAndLoadBack(s, con); }
  // What the shows that name R1's sub-interface Serial0.3 print of it, its
  // far end at 10.1.1.2 on DLCI 103.
  void ExpectShownAsTheRouterSpellsIt() {
    EXPECT_TRUE(Pings("R1", "10.1.1.2"));
    const std::string brief = Joined(Show("show ip interface brief"));
    EXPECT_NE(brief.find("|Serial0.3    10.1.1.1      YES  Manual   up   up"), std::string::npos) << brief;
    EXPECT_EQ(Joined(Show("show frame-relay map")),
              "Serial0.3 (up): point-to-point dlci, dlci 103, broadcast|          status defined, active");
    EXPECT_NE(Show("show interfaces serial 0").find("interface Serial0.3 Point-to-Point"), std::string::npos);
    EXPECT_NE(Show("show ip route").find("is directly connected, Serial0.3"), std::string::npos);
    for (const char* show : {"show ip interface brief", "show frame-relay map", "show ip route"})
      EXPECT_EQ(Show(show).find("serial0.3"), std::string::npos) << show;
  }
};

TEST_F(SubInterfacesTypedTest, BothEndsAreLinkedUpAndCarryAPingInEveryOrder) {
  struct Case {
    const char* name;
    bool r2First, addressFirst;
  };
  for (const Case& c :
       {Case{"R1 first, address before the DLCI", false, true}, Case{"R2 first, address before the DLCI", true, true},
        Case{"R1 first, DLCI before the address", false, false}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.r2First) SubInterface("R2", "172.16.1.2", "201", c.addressFirst);
    SubInterface("R1", "172.16.1.1", "102", c.addressFirst);
    if (!c.r2First) SubInterface("R2", "172.16.1.2", "201", c.addressFirst);

    EXPECT_EQ(Links(), (std::vector<std::string>{"R1 Serial0.1 R2 Serial0.1 up", "R2 Serial0.1 R1 Serial0.1 up"}));
    EXPECT_TRUE(Pings("R1", "172.16.1.2"));
    EXPECT_TRUE(Pings("R2", "172.16.1.1"));
    const std::string shown = Show("show interfaces serial 0");
    EXPECT_NE(shown.find("interface Serial0.1 Point-to-Point"), std::string::npos) << shown;
    EXPECT_NE(shown.find("frame-relay interface-dlci 201\r\nno shut"), std::string::npos) << shown;
  }
}

// Only the sub-interface on the same subnet (or DLCI) is the far end; one on
// another subnet of the same cable has no circuit. Each is up with what the
// cloud reports of the access lines, and nothing crosses.
TEST_F(SubInterfacesTypedTest, TheFarEndOnAnotherSubnetIsNoPeer) {
  SubInterface("R1", "172.16.1.1", "102", true);
  SubInterface("R2", "172.16.9.2", "201", true);
  EXPECT_EQ(Links(), (std::vector<std::string>{"R1 Serial0.1 - up", "R2 Serial0.1 - up"}));
  EXPECT_FALSE(Pings("R1", "172.16.9.2"));
}

// The labs once had the encapsulation typed on the sub-interface: it is its
// line's, so the main interface carries it, typed so, saved and loaded back,
// or loaded from a file saved then (whose main interface's own record says
// hdlc), each with the same answers.
TEST_F(SubInterfacesTypedTest, TheEncapsulationTypedOnTheSubInterfaceIsTheMainInterfaces) {
  for (const char* router : {"R1", "R2"}) {
    MoveTo(router);
    const bool r1 = std::string(router) == "R1";
    Lines({"enable", "configure terminal", "interface serial 0", "no shutdown", "exit",
           "interface serial 0.1 point-to-point", "encapsulation frame-relay",
           r1 ? "ip address 172.16.1.1 255.255.255.252" : "ip address 172.16.1.2 255.255.255.252",
           r1 ? "frame-relay interface-dlci 102" : "frame-relay interface-dlci 201", "end"});
  }
  const auto answers = [this] {
    std::vector<std::string> out = Links();
    out.push_back(Pings("R1", "172.16.1.2") ? "R1 pings" : "R1 fails");
    out.push_back(Pings("R2", "172.16.1.1") ? "R2 pings" : "R2 fails");
    for (const char* router : {"R1", "R2"}) {
      MoveTo(router);
      Type("enable");
      for (const char* show : {"show interfaces serial 0", "show frame-relay map", "show ip interface brief"})
        out.push_back(Joined(AllPages(show)));
    }
    return out;
  };
  const std::vector<std::string> typed = answers();
  ASSERT_EQ(std::vector<std::string>(typed.begin(), typed.begin() + 4),
            (std::vector<std::string>{"R1 Serial0.1 R2 Serial0.1 up", "R2 Serial0.1 R1 Serial0.1 up", "R1 pings",
                                      "R2 pings"}));
  EXPECT_NE(typed[4].find("interface Serial0|no ip address|encapsulation frame-relay|"), std::string::npos) << typed[4];

  const testsupport::ScratchDir dir("sub-encapsulation");
  const std::filesystem::path file = dir / "saved.con";
  std::string why;
  ASSERT_TRUE(configfiles::SaveConfig(s, file, &why)) << why;
  std::vector<std::string> lines;
  {
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find('\r')));
  }
  // The file as an earlier build saved it: the main interfaces' own
  // settings records (int_det, in its section) at hdlc, frame-relay type unset.
  std::vector<std::string> earlier = lines;
  const auto section = std::find(earlier.begin(), earlier.end(), "intdet") - earlier.begin();
  for (auto k = section; k + 8 < static_cast<long>(earlier.size()) && earlier[k] != "virtual link"; ++k)
    if (earlier[k] == "Serial0") {
      earlier[k + 7] = "Not Set";  // frame_type
      earlier[k + 8] = "hdlc";     // encap_short
    }
  ASSERT_NE(earlier, lines) << "the main interfaces' records as an earlier build left them";

  for (const auto& [what, saved] :
       {std::pair{"as saved today", lines}, std::pair{"as an earlier build saved it", earlier}}) {
    SCOPED_TRACE(what);
    {
      std::ofstream out(file, std::ios::binary);
      for (const std::string& line : saved) out << line << "\r\n";
    }
    SetUp();
    configfiles::LoadConfig(s, file);
    Type("");
    EXPECT_EQ(answers(), typed);
  }
}

// The main interface of sub-interfaces can be entered again to shut it or
// change its encapsulation; its line carries the sub-interfaces, which
// keep their own shutdown setting apart.
TEST_F(SubInterfacesTypedTest, TheMainInterfaceIsEnteredAndItsShutdownCarriesTheSubInterfaces) {
  SubInterface("R1", "172.16.1.1", "102", true);
  SubInterface("R2", "172.16.1.2", "201", true);
  ASSERT_TRUE(Pings("R2", "172.16.1.1"));

  struct Step {
    const char* what;
    std::vector<const char*> typed;  // at R1(config)#
    bool mainUp, pings;
  };
  const char* mainLine = "interface serial 0";
  const char* subLine = "interface serial 0.1 point-to-point";
  const std::vector<Step> steps = {
      {"main interface shut", {mainLine, "shutdown"}, false, false},
      {"the sub-interface's own no shutdown cannot lift it", {subLine, "no shutdown"}, false, false},
      {"main interface up again", {mainLine, "no shutdown"}, true, true},
      {"the sub-interface shut alone", {subLine, "shutdown"}, true, false},
      {"the main interface up leaves it shut", {mainLine, "shutdown", "no shutdown"}, true, false},
      {"the sub-interface up under its up main interface", {subLine, "no shutdown"}, true, true},
      {"the encapsulation typed again", {mainLine, "encapsulation frame-relay ietf"}, true, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    MoveTo("R1");
    Lines({"enable", "configure terminal"});
    for (const char* line : step.typed) {
      const std::string printed = Show(line);
      EXPECT_EQ(printed, "") << line;
    }
    EXPECT_EQ(store::PromptOf(s.pos.Mode), step.typed.front() == subLine ? "(config-subif)#" : "(config-if)#");
    Type("end");
    const std::string listing = Joined(Show("show interfaces serial 0"));
    EXPECT_EQ(listing.substr(0, listing.find("|ip address")),
              std::string("interface Serial0|no ip address|encapsulation frame-relay|") +
                  (step.mainUp ? "no shut" : "shutdown") + "|!|interface Serial0.1 Point-to-Point");
    EXPECT_EQ(Pings("R2", "172.16.1.1"), step.pings);
    EXPECT_EQ(Pings("R1", "172.16.1.2"), step.pings);
  }
  MoveTo("R1");
  EXPECT_NE(AllPages("show interfaces serial 0").find("Frame-relay encapsulation type: ietf"), std::string::npos);
}

// The main interface's LMI is its own access line's, as its line protocol
// is: up with its encapsulation, whatever the far end of the cable does.
TEST_F(SubInterfacesTypedTest, TheLmiIsUpWithTheMainInterfacesLineProtocol) {
  SubInterface("R1", "172.16.1.1", "102", true);
  const struct {
    const char* r2;  // typed on R2's Serial0
    const char* lmi;
  } cases[] = {{"shutdown", "up"}, {"no shutdown", "up"}, {"encapsulation frame-relay", "up"}, {"shutdown", "up"}};
  MoveTo("R2");
  Lines({"enable", "configure terminal", "interface serial 0", "encapsulation hdlc", "end"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.r2);
    MoveTo("R2");
    Lines({"enable", "configure terminal", "interface serial 0", c.r2, "end"});
    MoveTo("R1");
    Type("enable");
    const std::string shown = Joined(AllPages("show interfaces serial 0"));
    EXPECT_NE(shown.find(std::string("DTE LMI ") + c.lmi + "|"), std::string::npos) << shown;
    EXPECT_NE(shown.find(std::string("Line protocol: ") + c.lmi + "|"), std::string::npos) << shown;
  }
}

// A main interface shut takes its sub-interface down without shutting it:
// the sub-interface keeps its own "no shut" and is down, not
// administratively down, which only its own shutdown makes it; saved and
// loaded back, the same. Each state is the one a ping meets.
TEST_F(SubInterfacesTypedTest, AShutMainInterfaceTakesItsSubInterfaceDownWithoutShuttingIt) {
  SubInterface("R1", "172.16.1.1", "102", true);
  SubInterface("R2", "172.16.1.2", "201", true);
  // R1's Serial0.1 as show interfaces serial 0 lists it (its own setting and
  // its line) and as the interface summary gives it.
  auto shown = [&] {
    MoveTo("R1");
    Type("enable");
    const std::string listing = Joined(Show("show interfaces serial 0"));
    const std::string dlci = "| frame-relay interface-dlci 102|";
    const auto own = listing.find(dlci);
    const auto line = listing.find("|Serial0.1 is ");
    const std::string brief = Joined(Show("show ip interface brief"));
    const auto summary = brief.find("|Serial0.1 ");
    if (own == std::string::npos || line == std::string::npos || summary == std::string::npos) return listing;
    auto upTo = [](const std::string& text, std::size_t from) {
      return text.substr(from, text.find('|', from) - from);
    };
    return upTo(listing, own + dlci.size()) + ";" + upTo(listing, line + 1) + ";" +
           upTo(brief, brief.find("Manual", summary));
  };
  struct Step {
    const char* typed;
    const char* shown;
    bool pings;
  } steps[] = {
      {"interface serial 0|shutdown", "no shut;Serial0.1 is down, line protocol is down;Manual   down   down", false},
      {"interface serial 0.1 point-to-point|shutdown",
       "shutdown;Serial0.1 is administratively down, line protocol is down;Manual   administratively down   down",
       false},
      {"interface serial 0|no shutdown",
       "shutdown;Serial0.1 is administratively down, line protocol is down;Manual   administratively down   down",
       false},
      {"interface serial 0.1 point-to-point|no shutdown",
       "no shut;Serial0.1 is up, line protocol is up;Manual   up   up", true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.typed);
    MoveTo("R1");
    Lines({"enable", "configure terminal"});
    for (const auto& line : common::Split(step.typed, '|')) Type(line);
    Type("end");
    EXPECT_EQ(shown(), step.shown);
    EXPECT_EQ(Pings("R2", "172.16.1.1"), step.pings);
    SaveAndLoadBack();
    EXPECT_EQ(shown(), step.shown) << "saved and loaded back";
    EXPECT_EQ(Pings("R2", "172.16.1.1"), step.pings);
  }
}

// A router spells a sub-interface after its main interface (Serial0.3),
// whatever letters and form the learner typed, and so does every show of
// it, before and after a save and a load.
TEST_F(SubInterfacesTypedTest, ASubInterfaceIsShownAsTheRouterSpellsIt) {
  for (const char* entry : {"interface serial 0.3 point-to-point", "int s0.3 point-to-point",
                            "interface SERIAL 0.3 point-to-point", "interface Serial0.3 point-to-point"}) {
    SCOPED_TRACE(entry);
    SetUp();
    for (const char* router : {"R2", "R1"}) {
      MoveTo(router);
      Lines({"enable", "configure terminal", "interface serial 0", "encapsulation frame-relay", "no shutdown", "exit"});
      Type(entry);
      Type(std::string("ip address 10.1.1.") + (router == std::string("R1") ? "1" : "2") + " 255.255.255.0");
      Lines({"frame-relay interface-dlci 103", "end"});
    }
    ExpectShownAsTheRouterSpellsIt();
    SaveAndLoadBack();
    ExpectShownAsTheRouterSpellsIt();
  }
}

// A file an earlier build saved keeps the letters typed (serial0.3) in its
// records; loaded, its sub-interfaces take the router's spelling.
TEST_F(SubInterfacesTypedTest, AnEarlierBuildsFileShowsTheRoutersSpelling) {
  const std::filesystem::path file = std::filesystem::path(SAVED_CORPUS_DIR) / "typed-subinterfaces.con";
  std::ifstream in(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  ASSERT_NE(text.find("\nserial0.3"), std::string::npos) << "the file as that build saved it";
  configfiles::LoadConfig(s, file);
  Type("");
  ExpectShownAsTheRouterSpellsIt();
}

// The sub-interfaces hold the addresses: the main interface takes none of
// its own while it has them, and no row of the sub-interface changes.
TEST_F(SubInterfacesTypedTest, TheMainInterfaceOfSubInterfacesTakesNoAddress) {
  SubInterface("R1", "172.16.1.1", "102", true);
  SubInterface("R2", "172.16.1.2", "201", true);
  MoveTo("R1");
  Lines({"enable", "configure terminal", "interface serial 0"});
  EXPECT_EQ(Show("ip address 10.9.9.1 255.255.255.0"), "Please remove the subinterfaces to assign I.P address");
  EXPECT_EQ(db.Query("SELECT ip FROM route_ip_def WHERE int_name = 'Serial0' AND ref = 1").rows.at(0).at(0).Text(),
            "UA");
  EXPECT_EQ(Links(), (std::vector<std::string>{"R1 Serial0.1 R2 Serial0.1 up", "R2 Serial0.1 R1 Serial0.1 up"}));
  EXPECT_TRUE(Pings("R2", "172.16.1.1"));
}

}  // namespace
