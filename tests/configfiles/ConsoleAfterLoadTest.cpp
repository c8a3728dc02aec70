// The console after a load of a network: it goes on at the loaded network's
// first device on a line of its own, whatever it was doing before, and the
// next line typed runs there.
#include <functional>

#include "ConfigFixture.h"
#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveConfig.h"
#include "console/Terminal.h"
#include "support/TypedConsole.h"

namespace configtest {
namespace {

using namespace configfiles;

class ConsoleAfterLoadTest : public ConfigTest {
 protected:
  ConsoleAfterLoadTest() { con.Open(); }
  void Lines(std::initializer_list<std::string_view> lines) { testsupport::TypeLines(con, lines); }
  std::string Screen() const { return testsupport::Screen(con); }

  console::FixedClock clock{10, 0};
  console::Terminal con{s, nullptr, nullptr, &clock};
};

TEST_F(ConsoleAfterLoadTest, TheFirstLineAfterEachKindOfLoadRuns) {
  LoadLabFile(s, ShippedLab("rip-basic.exp"));
  const auto saved = dir / "saved.con";
  ASSERT_TRUE(SaveConfig(s, saved));
  struct Load {
    const char* kind;
    std::function<void()> run;
  } loads[] = {
      {"Load Config", [&] { LoadConfig(s, saved); }},
      {"Open Exported File", [&] { OpenExportedFile(s, ShippedLab("ospf-area0.exp")); }},
      {"Load the Lab", [&] { LoadLabFile(s, ShippedLab("frame-relay.exp")); }},
  };
  for (const auto& load : loads)
    for (bool windowCatchesUp : {true, false}) {
      SCOPED_TRACE(std::string(load.kind) + (windowCatchesUp ? ", the window catches up" : ", a key catches up"));
      con.Open();
      // Left in a sub-mode, in the middle of a typed line.
      Lines({"", "enable", "configure terminal", "hostname X1", "line vty 0 4"});
      con.Type(console::Key::Char("p"));
      load.run();
      const std::string prompt = s.pos.CurHostName + ">";
      ASSERT_NE(s.pos.CurHostName, "X1");
      if (windowCatchesUp) {
        EXPECT_TRUE(con.CatchUpWithLoads());
        EXPECT_TRUE(Screen().ends_with("X1(config-line)#p\n\n" + prompt)) << Screen();
        EXPECT_FALSE(con.CatchUpWithLoads()) << "once per load";
      }
      Lines({"xyz"});
      EXPECT_TRUE(Screen().ends_with("X1(config-line)#p\n\n" + prompt + "xyz\nCommand Not Found\n" + prompt + "\n"))
          << Screen();
    }
}

// Over the start text too the console goes on at the loaded device: the
// first line typed runs there, and a Return typed first is an empty line.
TEST_F(ConsoleAfterLoadTest, ALoadOverTheStartTextStartsTheConsole) {
  for (bool windowCatchesUp : {true, false}) {
    SCOPED_TRACE(windowCatchesUp ? "the window catches up" : "a key catches up");
    con.Open();
    OpenExportedFile(s, ShippedLab("ospf-area0.exp"));
    const std::string prompt = s.pos.CurHostName + ">";
    if (windowCatchesUp) {
      EXPECT_TRUE(con.CatchUpWithLoads());
      EXPECT_TRUE(Screen().ends_with("to start\n" + prompt)) << Screen();
    }
    Lines({"xyz", ""});
    EXPECT_TRUE(Screen().ends_with("to start\n" + prompt + "xyz\nCommand Not Found\n" + prompt + "\n" + prompt + "\n"))
        << Screen();
  }
}

// A loaded router's enable secret is asked by enable, every time, and by no
// other line: not by the Return the start text asks for, not by a show, not
// after a reload. A wrong one leaves the console in user mode.
TEST_F(ConsoleAfterLoadTest, TheLoadedRoutersSecretIsAskedByEnableAlone) {
  con.Open();
  Lines({"", "enable", "configure terminal", "hostname Edge", "enable secret class", "end"});
  const auto saved = dir / "secret.con";
  ASSERT_TRUE(SaveConfig(s, saved));
  con.Open();
  LoadConfig(s, saved);
  Lines({"", "show clock"});
  EXPECT_NE(Screen().find("to start\nEdge>\nEdge>show clock\n10:00:00.000 UTC "), std::string::npos) << Screen();
  EXPECT_EQ(testsupport::CountPrinted(con, "password:"), 0) << Screen();
  EXPECT_EQ(testsupport::LastPrompt(con), "Edge>");

  Lines({"enable"});
  EXPECT_TRUE(Screen().ends_with("Edge>enable\npassword:\n")) << Screen();
  Lines({"clas"});
  EXPECT_TRUE(Screen().ends_with("password:****\nwrong Password\npassword:\n")) << Screen();
  EXPECT_EQ(s.pos.Mode, store::ConsoleMode::User);
  Lines({"class"});
  EXPECT_EQ(testsupport::LastPrompt(con), "Edge#");

  // A secret set since is the one asked after disable.
  Lines({"configure terminal", "enable secret other", "end", "disable", "enable"});
  EXPECT_EQ(testsupport::LastPrompt(con), "password:");
  Lines({"class", "other"});
  EXPECT_TRUE(Screen().ends_with("wrong Password\npassword:*****\nEdge#\n")) << Screen();

  ui.answers = {common::Ui::Answer::Yes};
  Lines({"reload", "show clock"});
  EXPECT_EQ(testsupport::LastPrompt(con), "Edge>");
  EXPECT_EQ(testsupport::CountPrinted(con, "password:"), 4) << "asked by the two enables alone";
  Lines({"enable", "other"});
  EXPECT_EQ(testsupport::LastPrompt(con), "Edge#");
}

}  // namespace
}  // namespace configtest
