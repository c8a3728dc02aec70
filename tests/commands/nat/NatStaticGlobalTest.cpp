// One inside host to a static global address, typed on the shipped NAT lab
// as a learner types it: a second host given a global address already
// mapped is refused with the router's words and nothing is kept of it; the
// first translation stays, in the shows, in the pings and across a save and
// load.
#include <gtest/gtest.h>

#include "common/Paths.h"
#include "configfiles/NetworkLoads.h"
#include "support/ConsoleOutput.h"
#include "support/SaveAndLoad.h"

namespace {

const char* const kReached = "Success rate is 100 percent (5/5)";
const char* const kRefused = "% 200.1.1.10 already mapped (192.168.1.10 -> 200.1.1.10)";

class NatStaticGlobalTest : public testsupport::ConsoleWithOutput {
 protected:
  // The lab routed by RIP, R1's Ethernet0 inside and Serial0 outside; the
  // console ends on R1 in global configuration.
  void SetUp() override {
    ConsoleWithOutput::SetUp();
    configfiles::LoadLabFile(s, common::DataDir() / "labs" / "nat.exp");
    Type("");
    MoveTo("ISP");
    Lines({"enable", "configure terminal", "router rip", "network 200.1.1.0", "network 172.16.1.0", "end"});
    AtR1();
    Lines({"router rip", "network 200.1.1.0", "interface ethernet 0", "ip nat inside", "interface serial 0",
           "ip nat outside", "exit"});
  }
  void AtR1() {
    MoveTo("R1");
    Lines({"enable", "configure terminal"});
  }
  bool Reaches(const std::string& from, const std::string& target) {
    MoveTo(from);
    return Show("ping " + target).find(kReached) != std::string::npos;
  }
  // PC1 out and back through its translation, PC2 without one.
  void ExpectOnlyPc1Translated() {
    EXPECT_TRUE(Reaches("PC1", "172.16.1.10"));
    EXPECT_TRUE(Reaches("Server", "200.1.1.10"));
    EXPECT_FALSE(Reaches("PC2", "172.16.1.10"));
    MoveTo("R1");
    const std::string shown = Show("show ip nat translations");
    EXPECT_NE(common::CollapseBlanks(shown).find("200.1.1.10 192.168.1.10"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("192.168.1.11"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("192.168.1.12"), std::string::npos) << shown;
    EXPECT_NE(Show("show ip nat statistics").find("Total active translations: 1 (1 static"), std::string::npos);
  }
};

TEST_F(NatStaticGlobalTest, ASecondHostForAMappedGlobalIsRefusedAndTheFirstKept) {
  EXPECT_EQ(Show("ip nat inside source static 192.168.1.10 200.1.1.10"), "");
  EXPECT_EQ(Show("ip nat inside source static 192.168.1.11 200.1.1.10"), kRefused);
  EXPECT_EQ(Show("ip nat ins so st 192.168.1.12 200.1.1.10"), kRefused);
  // The first line typed again is taken, as a router takes it, and adds nothing.
  EXPECT_EQ(Show("ip nat inside source static 192.168.1.10 200.1.1.10"), "");
  EXPECT_EQ(Show("ip nat ins so st 192.168.1.10 200.1.1.10"), "");
  Type("end");
  ExpectOnlyPc1Translated();

  testsupport::SaveAndLoadBack(s, con);
  ExpectOnlyPc1Translated();

  // Once the first is taken back, the global address is free for PC2.
  AtR1();
  EXPECT_EQ(Show("no ip nat inside source static 192.168.1.10 200.1.1.10"), "");
  EXPECT_EQ(Show("ip nat inside source static 192.168.1.11 200.1.1.10"), "");
  Type("end");
  EXPECT_TRUE(Reaches("PC2", "172.16.1.10"));
  EXPECT_FALSE(Reaches("PC1", "172.16.1.10"));
}

// Either way round, one host and one global address per translation: an
// inside address already mapped keeps its global address too.
TEST_F(NatStaticGlobalTest, AnInsideHostKeepsItsOneGlobalAddress) {
  EXPECT_EQ(Show("ip nat inside source static 192.168.1.10 200.1.1.10"), "");
  EXPECT_EQ(Show("ip nat inside source static 192.168.1.10 200.1.1.11"),
            "% 192.168.1.10 already mapped (192.168.1.10 -> 200.1.1.10)");
  Type("end");
  ExpectOnlyPc1Translated();
  EXPECT_FALSE(Reaches("Server", "200.1.1.11"));
}

}  // namespace
