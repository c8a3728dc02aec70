// The supported-commands help page: every command it lists, typed in the
// mode its section names on the default network, is one the console takes.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "support/ConsoleOutput.h"
#include "support/TestDb.h"

namespace {

// Section gives one heading of the page the device the console moves to and the lines typed there,
// in order, before each command listed under it.
struct Section {
  std::string device;
  std::vector<const char*> prelude;  // the lines that reach the mode
};

// Keys must equal the page's heading text after "&gt;" is turned into ">". An entry under a
// heading missing here stops the test at its ASSERT_NE rather than being skipped. The map is built
// once, on the first call.
const std::map<std::string, Section>& Sections() {
  static const std::map<std::string, Section> sections = {
      {"User mode (Router>)", {"R1", {}}},
      {"Privileged mode (Router#)", {"R1", {"enable"}}},
      {"Global configuration mode (Router(config)#)", {"R1", {"enable", "configure terminal"}}},
      {"Interface configuration mode (Router(config-if)#)",
       {"R1", {"enable", "configure terminal", "interface serial 0"}}},
      {"Sub-interface configuration mode (Router(config-subif)#)",
       {"R1", {"enable", "configure terminal", "interface serial 0.1 point-to-point"}}},
      {"RIP and EIGRP process mode (Router(config-router)#)", {"R1", {"enable", "configure terminal", "router rip"}}},
      {"OSPF process mode (Router(config-router)#)", {"R1", {"enable", "configure terminal", "router ospf 1"}}},
      {"Line configuration mode (Router(config-line)#)", {"R1", {"enable", "configure terminal", "line vty 0 4"}}},
      {"Switch privileged mode (Switch#)", {"2950", {"enable"}}},
      {"Switch global configuration mode (Switch(config)#)", {"2950", {"enable", "configure terminal"}}},
      {"Switch interface configuration mode (Switch(config-if)#)",
       {"2950", {"enable", "configure terminal", "interface FastEthernet 0/2"}}},
      {"Switch VLAN interface configuration mode (Switch(config-if)#)",
       {"2950", {"enable", "configure terminal", "interface vlan 10"}}},
      {"VLAN database mode (Switch(vlan)#)", {"2950", {"enable", "vlan database"}}},
      {"Workstation (PC:)", {"PC1", {}}},
  };
  return sections;
}

// A value for each italic word of the page.
const std::map<std::string, std::string>& Samples() {
  static const std::map<std::string, std::string> samples = {{"address", "10.1.1.1"},
                                                             {"network", "10.0.0.0"},
                                                             {"mask", "255.255.255.0"},
                                                             {"wildcard", "0.0.0.255"},
                                                             {"area", "1"},
                                                             {"router-id", "10.1.1.2"},
                                                             {"name", "Lab1"},
                                                             {"password", "cisco"},
                                                             {"text", "lab one"},
                                                             {"list", "1"},
                                                             {"dlci", "102"},
                                                             {"vlan", "5"},
                                                             {"port", "0/2"},
                                                             {"number", "0"},
                                                             {"subinterface", "1"},
                                                             {"bps", "64000"},
                                                             {"kbps", "64"},
                                                             {"seconds", "10"},
                                                             {"minutes", "5"},
                                                             {"mac", "0000.1111.2222"},
                                                             {"count", "2"},
                                                             {"hh:mm:ss", "10:30:00"},
                                                             {"day", "12"},
                                                             {"month", "6"},
                                                             {"year", "2024"},
                                                             {"switch-type", "basic-ni1"}};
  return samples;
}

// Listed is one command taken from the page, together with the heading it appeared under.
struct Listed {
  std::string section, command;
};

std::vector<Listed> PageCommands() {
  // The whole help file is read into one string. If the file cannot be opened, the page is empty
  // and no entries come back, which the size check in the test catches.
  std::ifstream in(testsupport::DataDir() + "/help/html/supportdcommands.html");
  std::stringstream text;
  text << in.rdbuf();
  const std::string page = text.str();
  std::vector<Listed> out;
  std::string section;
  // The pattern matches either a heading (group 1) or the first cell of a table row (group 2). The
  // lazy ".*?" stops at the first closing tag, so only a row's first cell is taken.
  static const std::regex item("<h3>(.*?)</h3>|<tr><td>(.*?)</td>");
  for (auto it = std::sregex_iterator(page.begin(), page.end(), item); it != std::sregex_iterator(); ++it) {
    if ((*it)[1].matched) {
      // This heading applies to every later cell until the next heading. "&gt;" is unescaped so
      // that the text matches keys such as "User mode (Router>)".
      section = std::regex_replace((*it)[1].str(), std::regex("&gt;"), ">");
      continue;
    }
    // The rows of this section are keys, not commands, so they are not typed.
    if (section == "Console keys") continue;
    std::string cell = (*it)[2].str();
    // A cell holding several commands separated by ", " yields one entry for each. For example,
    // "a, b" gives "a" and then "b", and a cell without ", " gives itself once.
    for (std::size_t start = 0;;) {
      auto comma = cell.find(", ", start);
      out.push_back({section, cell.substr(start, comma == std::string::npos ? std::string::npos : comma - start)});
      if (comma == std::string::npos) break;
      // Adding 2 skips both the comma and the blank after it.
      start = comma + 2;
    }
  }
  return out;
}

class SupportedCommandsPageTest : public testsupport::ConsoleWithOutput {};

TEST_F(SupportedCommandsPageTest, EveryListedCommandIsTakenInItsMode) {
  auto listed = PageCommands();
  // Without this floor, a page that was not read or a pattern that matched nothing would let the
  // loop pass with nothing checked.
  ASSERT_GT(listed.size(), 100u);
  for (const auto& entry : listed) {
    auto section = Sections().find(entry.section);
    ASSERT_NE(section, Sections().end()) << "a section the test does not know: " << entry.section;
    std::string command = entry.command;
    static const std::regex value("<i>(.*?)</i>");
    std::smatch m;
    // Each pass replaces the leftmost italic word with its sample. This repeats until no <i> tag
    // is left.
    while (std::regex_search(command, m, value)) {
      auto sample = Samples().find(m[1].str());
      ASSERT_NE(sample, Samples().end()) << "no sample for <i>" << m[1].str() << "</i>";
      command = m.prefix().str() + sample->second + m.suffix().str();
    }
    // Any other tag left in the command means it cannot be typed as it stands.
    ASSERT_EQ(command.find('<'), std::string::npos) << command;

    // SetUp runs again for each command, so no command's effect carries over to the next one
    // checked.
    SetUp();  // a fresh console on the default network for each command
    MoveTo(section->second.device);
    for (const char* line : section->second.prelude) Type(line);
    const std::string answer = Show(command);
    // A command counts as taken when its answer contains none of these phrases. Each phrase is
    // searched for exactly as written here.
    for (const char* refusal :
         {"Command Not Found", "incomplete command", "ambigious command", "command is disabled", "is supported"})
      EXPECT_EQ(answer.find(refusal), std::string::npos) << entry.section << ": " << command << "\n" << answer;
  }
}

}  // namespace
