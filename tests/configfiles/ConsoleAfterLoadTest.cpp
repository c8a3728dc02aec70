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
// The loaded device's enable secret is asked as the start Return would.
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

  con.Open();
  Lines({"", "enable", "configure terminal", "enable secret s3cret", "end"});
  const auto saved = dir / "secret.con";
  ASSERT_TRUE(SaveConfig(s, saved));
  con.Open();
  LoadConfig(s, saved);
  Lines({"enable"});
  EXPECT_TRUE(Screen().ends_with("to start\nR1>enable\npassword:\n")) << Screen();
  Lines({"s3cret"});
  EXPECT_EQ(s.pos.Mode, store::ConsoleMode::Privileged);
}

}  // namespace
}  // namespace configtest
