// "?" adds its list after the console's text, which stays as it is, and
// types the line again after it, where the next "?" finds it: the same
// after 16 MB of earlier output as after a few lines, and on a line of
// 32,000 characters as on a short one. What help costs is measured by the
// console's benchmark (bench/console.cpp), never here.
#include "ConsoleFixture.h"
#include "support/TypedConsole.h"

namespace consoletest {
namespace {

TEST_F(ConsoleTest, HelpAfterALongConsoleAddsItsListAfterTheText) {
  fake.lines["long output"] = {.response = std::string(16 << 20, 'x')};
  for (bool longOutputFirst : {false, true}) {
    SCOPED_TRACE(longOutputFirst ? "after 16 MB of output" : "after a few lines");
    Open();
    Type("\n");
    if (longOutputFirst) Type("long output\n");
    Type("sh ");
    const std::string before = con.tctConsole().Text();
    ASSERT_EQ(before.size() > (16u << 20), longOutputFirst);
    Type("?");
    const std::string once = con.tctConsole().Text();
    EXPECT_TRUE(once.starts_with(before));
    EXPECT_TRUE(Screen().ends_with("help for sh \nR1>sh \n"));
    // The line typed again: a second "?" adds the same once more.
    Type("?");
    const std::string& twice = con.tctConsole().Text();
    ASSERT_TRUE(twice.starts_with(once));
    EXPECT_EQ(twice.substr(once.size()), once.substr(before.size()));
  }
}

}  // namespace
}  // namespace consoletest

namespace {

class HelpOnALongLineTest : public testsupport::ConsoleOverShippedDb {};

TEST_F(HelpOnALongLineTest, HelpTypesTheWholeLineAgain) {
  for (std::size_t length : {2000u, 32000u}) {
    SCOPED_TRACE(length);
    con.Open();
    testsupport::TypeLines(con, {"", "enable"});
    const std::string typed = "show " + std::string(length, 'a');
    for (char c : typed) con.Type(console::Key::Char(std::string(1, c)));
    const std::string before = con.tctConsole().Text();
    con.Type(console::Key::Char("?"));
    const std::string once = con.tctConsole().Text();
    EXPECT_TRUE(once.starts_with(before));
    EXPECT_TRUE(testsupport::Screen(con).ends_with("\n\nR1#" + typed + "\n"));
    con.Type(console::Key::Char("?"));
    const std::string& twice = con.tctConsole().Text();
    ASSERT_TRUE(twice.starts_with(once));
    EXPECT_EQ(twice.substr(once.size()), once.substr(before.size()));
  }
}

}  // namespace
