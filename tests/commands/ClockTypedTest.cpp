// "clock set" typed on the routers and switch of the default network, and
// what "show clock" gives each of them afterwards as the console's own clock
// runs on.
#include <gtest/gtest.h>

#include <string>

#include "console/Terminal.h"
#include "support/TestDb.h"
#include "support/TypedConsole.h"

namespace {

// The console's clock, moved on by the test.
class ManualClock : public console::Clock {
 public:
  console::LocalTime Now() const override { return now; }
  console::LocalTime now{2026, 3, 14, 10, 0, 0};
};

class ClockTypedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    con.Open();
    Line("");
  }
  void Line(const std::string& line) { testsupport::TypeLines(con, {std::string_view(line)}); }
  // What the console printed for `line`, without the prompt that follows.
  std::string Answer(const std::string& line) {
    const std::size_t before = testsupport::Screen(con).size();
    Line(line);
    std::string printed = testsupport::Screen(con).substr(before + line.size());
    while (printed.ends_with('\n')) printed.pop_back();
    const auto prompt = printed.rfind('\n');
    printed.erase(prompt == std::string::npos ? 0 : prompt);
    while (printed.starts_with('\n')) printed.erase(0, 1);
    return printed;
  }
  // Privileged mode on `device`.
  void On(const std::string& device) {
    testsupport::MoveConsoleTo(s, con, device);
    Line("enable");
  }

  common::Db db = testsupport::ShippedDb();
  store::Session s{db};
  ManualClock clock;
  console::Terminal con{s, nullptr, nullptr, &clock};
};

TEST_F(ClockTypedTest, EachDeviceRunsOnFromTheTimeSetOnIt) {
  On("R1");
  EXPECT_EQ(Answer("clock set 10:00:00 1 January 2005"), "");
  EXPECT_EQ(Answer("show clock"), "10:00:00.000 UTC Sat Jan 1 2005");
  On("R2");
  EXPECT_EQ(Answer("cl s 23:59:30 31 dec 2010"), "");
  EXPECT_EQ(Answer("show clock"), "23:59:30.000 UTC Fri Dec 31 2010");
  On("2950");
  EXPECT_EQ(Answer("clock set 08:05:00 29 2 2008"), "");

  clock.now.minute = 1;
  clock.now.second = 15;
  On("R1");
  EXPECT_EQ(Answer("show clock"), "10:01:15.000 UTC Sat Jan 1 2005");
  On("R2");
  EXPECT_EQ(Answer("show clock"), "00:00:45.000 UTC Sat Jan 1 2011");
  On("2950");
  EXPECT_EQ(Answer("show clock"), "08:06:15.000 UTC Fri Feb 29 2008");
  // Never set: the console's own time.
  On("R3");
  EXPECT_EQ(Answer("show clock"), "10:01:15.000 UTC Sat Mar 14 2026");

  // Set again, the clock runs on from the new time.
  On("R1");
  EXPECT_EQ(Answer("clock set 12:00:00 2 Jan 2005"), "");
  clock.now.second = 25;
  EXPECT_EQ(Answer("show clock"), "12:00:10.000 UTC Sun Jan 2 2005");
}

// As a router's clock after a restart: the network put back starts every
// clock again from the console's time.
TEST_F(ClockTypedTest, TheNetworkPutBackForgetsTheClocksSet) {
  On("R1");
  ASSERT_EQ(Answer("clock set 10:00:00 1 January 2005"), "");
  con.Close();
  con.Open();
  Line("");
  On("R1");
  EXPECT_EQ(Answer("show clock"), "10:00:00.000 UTC Sat Mar 14 2026");
}

TEST_F(ClockTypedTest, TheMonthIsTakenByNameInAnyCaseShortenedOrByNumber) {
  struct Case {
    const char* month;
    const char* shown;
  };
  const Case cases[] = {{"January", "Jan"}, {"MARCH", "Mar"}, {"sept", "Sep"}, {"Oc", "Oct"},
                        {"n", "Nov"},       {"Jun", "Jun"},   {"jul", "Jul"},  {"Au", "Aug"},
                        {"7", "Jul"},       {"12", "Dec"},    {"01", "Jan"}};
  On("R1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.month);
    EXPECT_EQ(Answer(std::string("clock set 9:30:00 15 ") + c.month + " 2020"), "");
    EXPECT_EQ(Answer("show clock").substr(21), std::string(c.shown) + " 15 2020");
  }
}

TEST_F(ClockTypedTest, AValueOutOfRangeIsRefusedAndTheClockKept) {
  On("R1");
  ASSERT_EQ(Answer("clock set 10:00:00 1 January 2005"), "");
  for (const char* line : {
           "clock set 24:00:00 1 January 2005",  // hour 24
           "clock set 10:60:00 1 January 2005",
           "clock set 10:00:00 32 January 2005",  // day 32
           "clock set 10:00:00 0 January 2005",
           "clock set 10:00:00 1 13 2005",  // month 13
           "clock set 10:00:00 1 0 2005",
           "clock set 10:00:00 1 Janvier 2005",  // no month's name
           "clock set 10:00:00 1 Ju 2005",       // June or July
           "clock set 10:00:00 1 January 2003",  // years 2004 to 2050
           "clock set 10:00:00 1 January 2051",
           "clock set 10:00:00 31 April 2005",  // no such day
           "clock set 10:00:00 29 February 2005",
       }) {
    SCOPED_TRACE(line);
    EXPECT_EQ(Answer(line), "Command Not Found");
    EXPECT_EQ(Answer("show clock"), "10:00:00.000 UTC Sat Jan 1 2005");
  }
}

// "show clock" as a router prints it: two digits a field, the milliseconds,
// the zone, the weekday; the day of the month as it is. A time of one-digit
// fields is where the fields once lost their zeros.
TEST_F(ClockTypedTest, TheClockIsShownAsARouterShowsIt) {
  struct Case {
    const char* set;
    const char* shown;
  };
  const Case cases[] = {
      {"clock set 10:00:00 1 January 2005", "10:00:00.000 UTC Sat Jan 1 2005"},
      {"clock set 1:2:3 9 September 2024", "01:02:03.000 UTC Mon Sep 9 2024"},
      {"clock set 23:59:59 31 December 2049", "23:59:59.000 UTC Fri Dec 31 2049"},
      {"clock set 00:00:00 29 February 2004", "00:00:00.000 UTC Sun Feb 29 2004"},
  };
  for (const char* device : {"R1", "2950"}) {
    On(device);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(device) + ": " + c.set);
      EXPECT_EQ(Answer(c.set), "");
      EXPECT_EQ(Answer("show clock"), c.shown);
    }
  }
  // A workstation's clock is the console's, shown alike.
  testsupport::MoveConsoleTo(s, con, "PC1");
  EXPECT_EQ(Answer("show clock"), "10:00:00.000 UTC Sat Mar 14 2026");
}

}  // namespace
