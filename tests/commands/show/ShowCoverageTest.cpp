// Every show command the command tree accepts prints an output when typed at
// the console of the default network: no error, and not nothing (a show
// without a layout or a template block prints nothing).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/Db.h"
#include "common/Text.h"
#include "support/ConsoleOutput.h"

namespace {

struct TreeShow {
  std::string kinds, line;  // kinds: the section's device kinds, as written
  bool privileged;          // the section is for "#" only
};

// The complete show and write terminal lines of the tree's EXEC and PC
// sections, with a value typed for each placeholder. Forms in a slot are left
// out: no device of the default network has slots.
std::vector<TreeShow> TreeShows() {
  const std::map<std::string, std::string> values = {{"<PORT_NUMBER>", "0"}, {"<LOOPBACK_NUM>", "0"},
                                                     {"<DLCI_NUM>", "100"},  {"<PNUM>", "0/2"},
                                                     {"<VLAN_NUM>", "1"},    {"<WORD>", "R2"}};
  std::ifstream in(std::string(KESTRINE_SOURCE_DIR) + "/data/db/commandtree.txt");
  std::vector<TreeShow> shows;
  std::string kinds, line;
  bool exec = false, privileged = false;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      auto words = common::SplitWords(line.substr(1, line.find(']') - 1));
      kinds.clear();
      exec = privileged = false;
      bool user = false;
      for (const auto& w : words) {
        if (w == "router" || w == "switch" || w == "pc") kinds += (kinds.empty() ? "" : " ") + w;
        if (w == ">" || w == ":") user = exec = true;
        if (w == "#") exec = true;
      }
      privileged = !user;
      continue;
    }
    auto words = common::SplitWords(line.substr(0, line.find(" | ")));
    if (!exec || words.empty() || (words[0] != "show" && words[0] != "write")) continue;
    if (words[0] == "write" && (words.size() != 2 || words[1] != "terminal")) continue;
    std::vector<std::string> typed;
    bool complete = true;
    for (const auto& w : words) {
      if (w == "...") complete = false;
      if (w == "..." || w == "->" || w == "=>" || w == "say" || w == "disabled" || w[0] == '{') break;
      if (w[0] != '<') {
        typed.push_back(w);
        continue;
      }
      auto value = values.find(w);
      if (value == values.end())
        complete = false;
      else
        typed.push_back(value->second);
    }
    if (complete && words.size() > 1) shows.push_back({kinds, common::Join(typed, " "), privileged});
  }
  return shows;
}

class ShowCoverageTest : public testsupport::ConsoleWithOutput {
 protected:
  // R1 gets a BRI interface, as a 2503 would have: no router of the default
  // network has one, and no command adds one.
  void GiveR1ABri() {
    db.Exec("INSERT INTO int_det (\"index\", int_name, ref) VALUES (20, 'IsdnBri0', 1)");
    for (auto t : {"route_ip_def", "ospf_ip_def", "eigrp_ip_def"})
      db.Exec(std::string("INSERT INTO ") + t + " (\"index\", int_name, ref) VALUES (20, 'IsdnBri0', 1)");
  }
  // What `line` prints on `device`, typed in user mode or, for the lines of
  // the privileged mode, after enable.
  std::string ShownOn(const std::string& device, const std::string& line, bool privileged) {
    MoveTo(device);
    if (privileged) Type("enable");
    std::string shown = Show(line);
    if (privileged) Type("disable");
    return shown;
  }
  static void ExpectAnOutput(const std::string& device, const std::string& line, const std::string& shown) {
    EXPECT_FALSE(shown.empty()) << device << ": " << line << " printed nothing";
    for (const char* error :
         {"Command Not Found", "incomplete command", "ambigious command", "command is disabled", "% Internal error"})
      EXPECT_EQ(shown.find(error), std::string::npos) << device << ": " << line << "\n" << shown;
  }
};

TEST_F(ShowCoverageTest, EveryShowLineOfTheTreePrintsAnOutputOnEachDeviceKind) {
  GiveR1ABri();
  // R1 with something for each of its listings to list; R2's end of their
  // serial cable up, so that R1's Serial0 is.
  MoveTo("R2");
  Lines({"enable", "configure terminal", "interface serial 0", "no shutdown", "end", "disable"});
  MoveTo("R1");
  Lines({"enable",
         "configure terminal",
         "access-list 1 permit any",
         "interface serial 0",
         "ip address 10.1.1.1 255.255.255.0",
         "no shutdown",
         "interface serial 1",
         "encapsulation frame-relay",
         "frame-relay map ip 10.2.2.2 100 broadcast",
         "no shutdown",
         "interface loopback 0",
         "ip address 1.1.1.1 255.255.255.255",
         "router ospf 1",
         "network 10.1.1.0 0.0.0.255 area 0",
         "router rip",
         "network 10.0.0.0",
         "router eigrp 1",
         "network 10.0.0.0",
         "end",
         "disable"});
  const std::map<std::string, std::string> deviceOf = {{"router", "R1"}, {"switch", "2950"}, {"pc", "PC1"}};
  auto shows = TreeShows();
  ASSERT_GT(shows.size(), 50u);
  for (const auto& show : shows) {
    for (const auto& kind : common::SplitWords(show.kinds)) {
      const std::string& device = deviceOf.at(kind);
      ExpectAnOutput(device, show.line, ShownOn(device, show.line, show.privileged));
    }
  }
}

// A command that routers, switches and PCs share answers with the output of
// the console's device kind, also after the console moved between kinds;
// the saved configuration is the kind's own too.
TEST_F(ShowCoverageTest, EachDeviceKindAnswersASharedShowWithItsOwnOutput) {
  const struct {
    std::string device, line, text;
  } cases[] = {
      {"R1", "show version", "Simulated router of the 2500 series"},
      {"2950", "show version", "Simulated switch of the 2950 series"},
      {"R1", "show running-config", " Version 12.0"},
      {"2950", "show running-config", "version 12.1"},
      {"R1", "show interfaces", "Interface: Ethernet0"},
      {"2950", "show interfaces", "Port     Status     Vlan"},
      {"R1", "sh ip int b", "Serial0 "},
      {"2950", "sh ip int b", "Vlan1 "},
      {"PC1", "sh ip int b", "Workstation IP Configuration"},
      {"R1", "copy running-config startup-config", "Building configuration...[OK]"},
      {"R1", "show startup-config", "version 12.0"},
      {"2950", "copy running-config startup-config", "Building configuration...[OK]"},
      {"2950", "show startup-config", "version 12.1"},
  };
  for (const auto& c : cases) {
    MoveTo(c.device);
    if (c.device != "PC1") Type("enable");
    std::string shown = AllPages(c.line);
    EXPECT_NE(shown.find(c.text), std::string::npos) << c.device << ": " << c.line << "\n" << shown;
  }
}

// The interface layouts a show reaches only by the kind of the interface it
// names: each prints its own, not the serial one.
TEST_F(ShowCoverageTest, FrameRelayLoopbackAndBriInterfacesPrintTheirOwnLayouts) {
  GiveR1ABri();
  Lines({"enable", "configure terminal", "interface serial 0", "encapsulation frame-relay", "exit",
         "interface loopback 0", "ip address 10.9.9.9 255.255.255.255", "end"});
  const struct {
    std::string line, layout;
  } cases[] = {
      {"show interfaces serial 0", "Encapsulation FRAME-RELAY, loopback not set"},
      {"show interfaces loopback 0", "Hardware is Loopback"},
      {"show interfaces bri 0", "Hardware is BRI"},
  };
  for (const auto& c : cases) {
    std::string shown = Show(c.line);
    ExpectAnOutput("R1", c.line, shown);
    EXPECT_NE(shown.find(c.layout), std::string::npos) << c.line << "\n" << shown;
  }
}

}  // namespace
