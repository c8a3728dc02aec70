// exit, end and logout resolved in every mode of every device kind, the
// modes no typed line reaches included: the whole word only, where it goes,
// what it prints and what it asks of the console.
#include "InterpreterFixture.h"
#include "common/Text.h"

namespace interpretertest {
namespace {

using store::ConsoleRequest;

struct Case {
  const char* device;
  const char* mode;
  const char* line;
  const char* verdict;
  const char* modeAfter;  // nullptr: unchanged
  const char* response;   // nullptr: "nill"
  ConsoleRequest request = ConsoleRequest::None;
};

const char* const kSys = "%SYS-5-CONFIG_I: Configured from console by console";

const Case kCases[] = {
    {"R1", "(config-if)#", "exit", "ok", "(config)#", nullptr},
    {"R1", "(config-subif)#", "exit", "ok", "(config)#", nullptr},
    {"R1", "(config-router)#", "exit", "ok", "(config)#", nullptr},
    {"R1", "(config-line)#", "exit", "ok", "(config)#", nullptr},
    {"R1", "(config-controller)#", "exit", "ok", "(config)#", nullptr},
    {"R1", "(config-ext-nacl)#", "EXIT", "ok", "(config)#", nullptr},
    {"2950", "(config-if)#", "exit", "ok", "(config)#", nullptr},
    {"2950", "(config-line)#", "exit", "ok", "(config)#", nullptr},
    {"R1", "(config)#", "exit", "ok", "#", kSys},
    {"2950", "(vlan)#", "exit", "ok", "#", "APPLY completed.\r\nExiting..."},
    {"R1", "#", "exit", "ok", ">", nullptr},
    {"R1", ">", "exit", "ok", ">", nullptr, ConsoleRequest::Logout},
    {"R1", "#", "logout", "ok", ">", nullptr, ConsoleRequest::Logout},
    {"2950", ">", "Logout", "ok", ">", nullptr, ConsoleRequest::Logout},
    {"R1", "(config-controller)#", "end", "ok", "#", nullptr},
    {"R1", "(config-ext-nacl)#", "end", "ok", "#", nullptr},
    {"R1", "(config)#", "end", "ok", "#", nullptr},
    {"2950", "(vlan)#", "end", "ok", "#", nullptr},
    {"R1", "#", "end", "ok", "#", nullptr},
    // Not ways out here.
    {"R1", ">", "end", "not found", nullptr, nullptr},
    {"PC1", ":", "exit", "not found", nullptr, nullptr},
    {"PC1", ":", "end", "not found", nullptr, nullptr},
    {"R1", "(config)#", "logout", "not found", nullptr, nullptr},
    // Abbreviations are the tree's other words, or nothing.
    {"R1", "(config)#", "ex", "not found", nullptr, nullptr},
    {"R1", "(config-controller)#", "exi", "not found", nullptr, nullptr},
    {"R1", "#", "logo", "not found", nullptr, nullptr},
    {"R1", ">", "en", "ok", "#", nullptr},
    {"R1", "(config)#", "en", "incomplete", nullptr, nullptr},
    {"R1", "(config)#", "exit now", "not found", nullptr, nullptr},
};

TEST_F(InterpreterTest, WaysOutOfAModeAreTakenWholeOnly) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.device) + " " + c.mode + " " + c.line);
    On(c.device, c.mode);
    s.pos.CurIntName = "ethernet0";
    EXPECT_EQ(Enter(c.line), c.verdict);
    EXPECT_EQ(store::PromptOf(s.pos.Mode), c.modeAfter ? c.modeAfter : c.mode);
    bool whole = false;
    for (const char* word : {"exit", "end", "logout"}) whole = whole || common::IEquals(c.line, word);
    whole = whole && std::string(c.verdict) == "ok";
    EXPECT_EQ(s.cmd.WholeWordLine, whole);
    if (whole) {
      EXPECT_EQ(s.CmdResponse, c.response ? c.response : "nill");
      EXPECT_EQ(s.cmd.Request, c.request);
      // Nothing is applied: where the line goes is all it does.
      EXPECT_EQ(Calls(), "");
    }
    if (whole && std::string(c.mode).starts_with("(config-")) {
      EXPECT_EQ(s.pos.CurIntName, "");
    }
  }
}

}  // namespace
}  // namespace interpretertest
