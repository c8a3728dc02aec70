// Every show command of the command tree has an output: a layout of its own
// or a block of the shipped template file.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "commands/show/ShowTemplates.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "support/TestDb.h"

namespace {

// The show keys of the tree's complete show and write terminal lines, as the
// dispatch builds them: the device word of each kind the section is for,
// then the keywords (placeholders add nothing).
std::set<std::string> TreeShowKeys() {
  std::ifstream in(std::string(KESTRINE_SOURCE_DIR) + "/data/db/commandtree.txt");
  std::set<std::string> keys;
  std::vector<std::string> devices;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      devices.clear();
      for (const auto& w : common::SplitWords(line.substr(1, line.find(']') - 1))) {
        if (w == "router") devices.push_back("Router");
        if (w == "switch") devices.push_back("Switch");
        if (w == "pc") devices.push_back("PC");
      }
      continue;
    }
    auto words = common::SplitWords(line.substr(0, line.find(" | ")));
    if (words.empty() || (words[0] != "show" && words[0] != "write")) continue;
    std::vector<std::string> keywords;
    bool complete = true;
    for (std::size_t k = 1; k < words.size(); ++k) {
      const std::string& w = words[k];
      if (w == "...") complete = false;
      if (w == "say" || w == "->" || w == "=>" || w == "disabled" || w[0] == '{' || w == "...") break;
      if (w[0] != '<') keywords.push_back(w);
    }
    if (!complete || keywords.empty()) continue;
    if (words[0] == "write") {
      if (keywords[0] == "terminal") keys.insert("write terminal");
      continue;
    }
    for (const auto& device : devices) {
      bool bare = keywords[0] == "clock" || keywords[0] == "history";
      keys.insert("show " + (bare ? std::string() : device + " ") + common::Join(keywords, " "));
    }
  }
  return keys;
}

TEST(ShowCoverage, EveryShowCommandOfTheTreeHasAnOutput) {
  std::vector<std::string> lines;
  ASSERT_TRUE(common::ReadTextLines(testsupport::DataDir() + "/showcommands.txt", lines));
  std::set<std::string> blocks;
  for (const auto& b : commands::show::ParseTemplates(lines)) blocks.insert(b.key);

  const std::set<std::string> ownLayout = {
      "show clock", "show history", "show Switch interfaces trunk", "show Switch vlan",
      "show Router frame-relay map", "show Router protocols", "show Router ip interface brief",
      "show Router ip ospf", "show Router ip ospf neighbor", "show Router ip ospf database",
      "show Router ip route", "show Router ip nat translations", "show Router access-lists",
      "show Router ip nat statistics", "show Switch mac-address-table", "show Switch port-security",
      "show Switch ip interface brief", "show Router ip protocols", "show Router ip rip database",
      "show Router ip eigrp neighbors", "show Router ip eigrp topology", "show Router ip eigrp interfaces",
      "show Router cdp neighbors", "show Switch cdp neighbors", "show Router sessions", "show Switch sessions"};
  // Keys the engine rewrites before it looks for their blocks.
  const std::map<std::string, std::string> rewritten = {
      {"show Router frame-relay pvc", "show Router frame-relay pvc pvc_num"},
      {"show Switch interfaces FastEthernet switchport", "show Switch interfaces FastEthernet port_num switchport"},
      {"show Switch interfaces FastEthernet", "show Switch interfaces FastEthernet port_num"}};

  auto keys = TreeShowKeys();
  ASSERT_GT(keys.size(), 50u);
  for (const auto& key : keys) {
    if (ownLayout.count(key)) continue;
    auto it = rewritten.find(key);
    const std::string block = it == rewritten.end() ? key : it->second;
    EXPECT_TRUE(blocks.count(block)) << "no template block for " << block;
  }
  // Blocks reached only through the engine's own steps and the save.
  for (const char* key : {"show Router interfaces serial framerelay", "show Router running-config",
                          "show Switch running-config", "show Router interfaces loopback"})
    EXPECT_TRUE(blocks.count(key)) << key;
}

}  // namespace
