// A router prints its loopback as Loopback0, however "interface loopback 0"
// was typed, after a save and a load, and when a file an earlier build saved
// stored it as loopback0.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "support/ConsoleOutput.h"
#include "support/SaveAndLoad.h"
#include "support/ScratchDir.h"

namespace {

class LoopbackNameTest : public testsupport::ConsoleWithOutput {
 protected:
  // R1 with its loopback and its LAN in OSPF, as the oracle's scenario has it.
  void Configure(const std::string& entry) {
    Lines({"enable", "configure terminal"});
    Type(entry);
    Lines({"ip address 172.31.1.1 255.255.255.0", "exit", "interface ethernet 0",
           "ip address 192.168.1.1 255.255.255.0", "no shutdown", "router ospf 1",
           "network 172.31.1.0 0.0.0.255 area 0", "network 192.168.1.0 0.0.0.255 area 0", "end"});
  }
  void ExpectTheRoutersSpelling() {
    const std::string brief = Show("show ip interface brief"), route = AllPages("show ip route"),
                      interfaces = AllPages("show interfaces");
    EXPECT_NE(brief.find(CRLF + "Loopback0    172.31.1.1      YES  Manual   up   up"), std::string::npos) << brief;
    EXPECT_NE(route.find("C       172.31.1.0 is directly connected, Loopback0"), std::string::npos) << route;
    EXPECT_NE(interfaces.find("Interface: Loopback0" + CRLF), std::string::npos) << interfaces;
    for (const std::string* shown : {&brief, &route, &interfaces})
      EXPECT_EQ(shown->find("loopback0"), std::string::npos) << *shown;
  }
};

TEST_F(LoopbackNameTest, TypedInAnySpellingAndLoadedBack) {
  for (const char* entry : {"interface loopback 0", "int lo0", "INTERFACE LOOPBACK 0", "interface Loopback0"}) {
    SCOPED_TRACE(entry);
    SetUp();
    Configure(entry);
    ExpectTheRoutersSpelling();
    testsupport::SaveAndLoadBack(s, con);
    Type("enable");
    ExpectTheRoutersSpelling();
  }
}

TEST_F(LoopbackNameTest, AnEarlierBuildsFileTakesTheRoutersSpelling) {
  Configure("interface loopback 0");
  const testsupport::ScratchDir dir("loopback");
  const std::filesystem::path file = dir / "loopback.con";
  ASSERT_TRUE(configfiles::SaveConfig(s, file));
  std::string text;
  {
    std::ifstream in(file, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The records as an earlier build stored them: the letters of the command.
  int renamed = 0;
  for (auto at = text.find("Loopback0"); at != std::string::npos; at = text.find("Loopback0", at), ++renamed)
    text.replace(at, 9, "loopback0");
  ASSERT_GT(renamed, 0);
  std::ofstream(file, std::ios::binary) << text;
  configfiles::LoadConfig(s, file);
  Lines({"", "enable"});
  ExpectTheRoutersSpelling();
}

}  // namespace
