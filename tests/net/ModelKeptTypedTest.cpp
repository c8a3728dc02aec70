// Lines a learner types that change nothing the network is read from keep
// the model (the next ping or show reads it as it was); lines that change
// an address, a state or a routing statement build it again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/Current.h"
#include "support/ConsoleOutput.h"

namespace {

class ModelKeptTypedTest : public testsupport::ConsoleWithOutput {
 protected:
  // R1 Serial0 10.1.1.1/24 - R2 Serial0 10.1.1.2/24, RIP on both.
  void SetUp() override {
    ConsoleWithOutput::SetUp();
    Configure("R1", {"interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown", "interface ethernet 0",
                     "ip address 192.168.1.1 255.255.255.0", "no shutdown", "router rip", "network 10.0.0.0",
                     "network 192.168.1.0"});
    Configure("R2", {"interface serial 0", "ip address 10.1.1.2 255.255.255.0", "no shutdown", "router rip",
                     "network 10.0.0.0"});
  }
  void Configure(const std::string& router, std::initializer_list<const char*> lines) {
    MoveTo(router);
    Lines({"enable", "configure terminal"});
    Lines(lines);
    Lines({"end"});
  }
  bool R2Reaches(const std::string& address) {
    MoveTo("R2");
    Lines({"enable"});
    return Show("ping " + address).find("Success rate is 100 percent") != std::string::npos;
  }
};

TEST_F(ModelKeptTypedTest, OnlyWhatTheNetworkReadsBuildsItAgain) {
  struct Case {
    const char* what;
    std::vector<const char*> lines;  // typed on R1 in global configuration
    bool kept;
    bool reached;  // R2's ping to R1's LAN afterwards
  };
  const Case cases[] = {
      {"host name", {"hostname Edge"}, true, true},
      {"banner", {"banner motd #closed for lunch#"}, true, true},
      {"clock", {"clock set 10:30:00 7 January 2005"}, true, true},
      {"passwords", {"enable password topsail", "enable secret class", "line console 0", "password con"}, true, true},
      {"description", {"interface serial 0", "description #to R2#"}, true, true},
      {"address", {"interface ethernet 0", "ip address 192.168.7.1 255.255.255.0"}, false, false},
      {"shutdown", {"interface ethernet 0", "shutdown"}, false, false},
      {"bandwidth", {"interface serial 0", "bandwidth 64"}, false, true},
      {"routing statement", {"router eigrp 1", "network 10.0.0.0"}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    ASSERT_TRUE(R2Reaches("192.168.1.1"));
    const auto before = s.network->model;
    MoveTo("R1");
    Lines({"enable", "configure terminal"});
    for (const char* line : c.lines) Type(line);
    Lines({"end"});
    net::CurrentModel(s);
    EXPECT_EQ(s.network->model == before, c.kept);
    // Kept or built again, the model answers for the network as it now is.
    EXPECT_EQ(R2Reaches("192.168.1.1"), c.reached);
  }
}

}  // namespace
