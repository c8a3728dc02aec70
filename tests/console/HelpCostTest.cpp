// "?" adds its list after the console's text, which stays as it is: what
// help costs is what it prints, whatever the console holds before it, and a
// long line costs in proportion to its length. Times are the fastest of
// several tries, so a busy machine slows both sides of a comparison alike.
#include <algorithm>
#include <chrono>

#include "ConsoleFixture.h"
#include "support/TypedConsole.h"

namespace {

using Clock = std::chrono::steady_clock;

// The fastest of `tries` runs of `once`, in microseconds.
template <class F>
double Fastest(int tries, F once) {
  double best = 1e300;
  for (int i = 0; i < tries; ++i) {
    auto t0 = Clock::now();
    once();
    best = std::min(best, std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  return best;
}

void TypeText(console::Terminal& con, const std::string& text) {
  for (char c : text) con.Type(console::Key::Char(std::string(1, c)));
}

// One "?": the list, then the line typed so far again, where the next "?"
// finds it.
void HelpOnce(console::Terminal& con) { con.Type(console::Key::Char("?")); }

}  // namespace

namespace consoletest {
namespace {

// 16 MB of earlier output: rewriting it at each "?" would take milliseconds.
TEST_F(ConsoleTest, HelpCostsNothingOfTheTextBeforeIt) {
  fake.lines["long output"] = {.response = std::string(16 << 20, 'x')};
  auto timeHelp = [&](bool longOutputFirst) {
    Open();
    Type("\n");
    if (longOutputFirst) Type("long output\n");
    Type("sh ");
    const std::size_t before = con.tctConsole().Text().size();
    double t = Fastest(15, [&] { HelpOnce(con); });
    EXPECT_TRUE(Screen().ends_with("help for sh \nR1>sh \n"));
    EXPECT_GT(con.tctConsole().Text().size(), before);
    return t;
  };
  const double shortText = timeHelp(false), longText = timeHelp(true);
  EXPECT_LT(longText, 4 * shortText + 500)
      << "short console " << shortText << " us, long console " << longText << " us";
}

}  // namespace
}  // namespace consoletest

namespace {

class HelpCostTest : public testsupport::ConsoleOverShippedDb {};

// The typed line is retyped after the list, so help grows with the line; a
// line sixteen times as long costs at most about sixteen times as much.
TEST_F(HelpCostTest, HelpOnALongLineGrowsWithItsLength) {
  auto timeHelp = [&](std::size_t length) {
    con.Open();
    testsupport::TypeLines(con, {"", "enable"});
    const std::string typed = "show " + std::string(length, 'a');
    TypeText(con, typed);
    double t = Fastest(7, [&] { HelpOnce(con); });
    EXPECT_TRUE(testsupport::Screen(con).ends_with("\n\nR1#" + typed + "\n"));
    return t;
  };
  const double shortLine = timeHelp(2000), longLine = timeHelp(32000);
  EXPECT_LT(longLine, 32 * shortLine) << "2000 characters " << shortLine << " us, 32000 characters " << longLine
                                      << " us";
}

}  // namespace
