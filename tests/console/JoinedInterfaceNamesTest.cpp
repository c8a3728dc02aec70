// An interface type glued to its number ("s0", "fa0/1", "serial0.1") is
// taken as the spaced form in every mode that takes an interface: the same
// answer, the same mode, the same interface configured.
#include <gtest/gtest.h>

#include <vector>

#include "support/JoinedInterfaceForms.h"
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
    return {printed, s.pos.CurHostName + store::PromptOf(s.pos.Mode), s.pos.CurIntName};
  }
};

// The table is shared with the guided labs, which read a line as this
// console does.
TEST_F(JoinedInterfaceNamesTest, AJoinedNameIsTheTypeWordAndTheNumber) {
  for (const auto& c : testsupport::JoinedInterfaceForms()) {
    SCOPED_TRACE(c.device + ": " + c.joined);
    Outcome spaced = Run(c.device, c.place.lines, c.spaced);
    Outcome joined = Run(c.device, c.place.lines, c.joined);
    EXPECT_EQ(spaced.prompt, c.promptAfter) << spaced.answer;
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
