// An interface type glued to its number ("s0", "fa0/1", "serial0.1") is
// taken as the spaced form in every mode that takes an interface: the same
// answer, the same mode, the same interface configured.
#include <gtest/gtest.h>

#include <vector>

#include "support/TypedConsole.h"

namespace {

class JoinedInterfaceNamesTest : public testsupport::ConsoleOverShippedDb {
 protected:
  struct Outcome {
    std::string answer, prompt, interface;
    bool operator==(const Outcome&) const = default;
  };
  // On a fresh default network: `setup` typed at `device`, then `line`;
  // what the line printed, the prompt after it and the interface open.
  Outcome Run(const std::string& device, const std::vector<std::string>& setup, const std::string& line) {
    con.Open();
    testsupport::TypeLines(con, {""});
    testsupport::MoveConsoleTo(s, con, device);
    testsupport::TypeLines(con, setup);
    const std::size_t before = con.tctConsole().Text().size();
    testsupport::TypeLines(con, std::vector<std::string>{line});
    std::string printed = con.tctConsole().Text().substr(before);
    // Past the typed line itself, which differs by its spelling.
    printed.erase(0, printed.find("\r\n"));
    return {printed, s.CurHostName + store::PromptOf(s.Mode), s.CurIntName};
  }
};

TEST_F(JoinedInterfaceNamesTest, AJoinedNameIsTheTypeWordAndTheNumber) {
  const std::vector<std::string> exec{"enable"};
  const std::vector<std::string> config{"enable", "configure terminal"};
  const std::vector<std::string> onInterface{"enable", "configure terminal", "interface ethernet 0"};
  const std::vector<std::string> onLine{"enable", "configure terminal", "line vty 0 4"};
  const std::vector<std::string> onRouter{"enable", "configure terminal", "router rip"};
  const std::vector<std::string> addressed{
      "enable", "configure terminal", "interface serial 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown", "end"};
  struct Case {
    std::string device;
    std::vector<std::string> setup;
    std::string joined, spaced, prompt;
  } cases[] = {
      {"R1", config, "int s0", "interface serial 0", "R1(config-if)#"},
      {"R1", config, "interface serial0", "interface serial 0", "R1(config-if)#"},
      {"R1", config, "int e0", "int ethernet 0", "R1(config-if)#"},
      {"R1", config, "int bri0", "int bri 0", "R1(config)#"},  // no BRI on R1: both refused alike
      {"R1", config, "int lo0", "int loopback 0", "R1(config-if)#"},
      {"R1", config, "int s0.1 point-to-point", "int serial 0.1 point-to-point", "R1(config-subif)#"},
      {"R1", config, "interface serial0.1 point-to-point", "interface serial 0.1 point-to-point", "R1(config-subif)#"},
      {"R1", onInterface, "int s0", "int serial 0", "R1(config-if)#"},
      {"R1", onLine, "int s0", "int serial 0", "R1(config-if)#"},
      {"R1", onRouter, "int e0", "int ethernet 0", "R1(config-if)#"},
      {"R1", addressed, "sh int s0", "sh int serial 0", "R1#"},
      {"R1", exec, "show interfaces e0", "show interfaces ethernet 0", "R1#"},
      {"R1", exec, "show controllers s0", "show controllers serial 0", "R1#"},
      {"R1", {}, "sh int s0", "sh int serial 0", "R1>"},
      {"2950", config, "int fa0/2", "int FastEthernet 0/2", "2950(config-if)#"},
      {"2950", exec, "sh int fa0/2", "sh int FastEthernet 0/2", "2950#"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device + ": " + c.joined);
    Outcome spaced = Run(c.device, c.setup, c.spaced);
    Outcome joined = Run(c.device, c.setup, c.joined);
    EXPECT_EQ(spaced.prompt, c.prompt) << spaced.answer;
    EXPECT_EQ(joined, spaced) << joined.answer;
  }
}

// Only an interface type takes its number glued on: other words are still
// refused or taken as typed.
TEST_F(JoinedInterfaceNamesTest, OtherGluedWordsAreNotTakenApart) {
  const std::vector<std::string> config{"enable", "configure terminal"};
  EXPECT_EQ(Run("R1", config, "hostname s0").prompt, "s0(config)#");
  EXPECT_NE(Run("R1", config, "int x0").answer.find("Command Not Found"), std::string::npos);
  EXPECT_NE(Run("R1", config, "router rip1").answer.find("Command Not Found"), std::string::npos);
}

}  // namespace
