#include "ConsoleFixture.h"

namespace consoletest {
namespace {

class HistoryTest : public ConsoleTest {
 protected:
  // The line the caret stands on after each key, which must be the last line.
  std::vector<std::string> Walk(const std::string& keys) {
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < keys.size();) {
      std::size_t close = keys.find('}', i);
      Type(keys.substr(i, close - i + 1));
      i = close + 1;
      EXPECT_TRUE(CaretAtEndOfLastLine());
      shown.push_back(CaretLine());
    }
    return shown;
  }
};

using Lines = std::vector<std::string>;

TEST_F(HistoryTest, UpAndDownWalkTheEntries) {
  Open();
  Type("\n");
  EXPECT_EQ(Walk("{UP}{DOWN}"), (Lines{"R1>", "R1>"}));  // no entries
  Type("a\nb\nc\n");
  EXPECT_EQ(Walk("{UP}{UP}{UP}{UP}{UP}"), (Lines{"R1>c", "R1>b", "R1>a", "R1>", "R1>"}));
  // The walk rewrites only the prompt line.
  EXPECT_TRUE(Screen().ends_with("R1>c\nCommand Not Found\nR1>\n"));

  Open();
  Type("\na\nb\nc\n");
  EXPECT_EQ(Walk("{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}"), (Lines{"R1>", "R1>a", "R1>b", "R1>c", "R1>"}));
  EXPECT_EQ(Walk("{UP}"), (Lines{"R1>c"}));  // every Down points Up back at the newest
  // A recalled line runs again.
  Type("\n");
  EXPECT_TRUE(Screen().ends_with("R1>c\nCommand Not Found\nR1>\n"));
  EXPECT_EQ(s.term.CmdHistory, (Lines{"a", "b", "c", "c"}));
  // After an empty line Down starts from the oldest entry, Up from the newest.
  Type("\n");
  EXPECT_EQ(Walk("{DOWN}{UP}"), (Lines{"R1>a", "R1>c"}));
}

TEST_F(HistoryTest, WaysOutOfAModeAndEmptyLinesStayOutOfTheHistory) {
  fake.lines["exit"] = {.mode = "#", .wholeWordLine = true};
  Open();
  Type("\nmode #\n\nexit\n");
  EXPECT_EQ(s.term.CmdHistory, (Lines{"mode #"}));
  for (const char* typed : {"a\nb\n\n", "a\nb\nc\n"}) {
    SCOPED_TRACE(typed);
    Open();
    Type(std::string("\nmode #\n") + typed);
    const Lines history = s.term.CmdHistory;
    const Lines walk = Walk("{UP}{UP}{DOWN}{UP}");
    Open();
    Type(std::string("\nmode #\n") + typed + "exit\n");
    EXPECT_EQ(s.term.CmdHistory, history);
    // Up and Down walk on as if the line had not been typed.
    EXPECT_EQ(Walk("{UP}{UP}{DOWN}{UP}"), walk);
  }
}

TEST_F(HistoryTest, ArrowsAndDeleteNeverMoveAwayFromTheTypedLine) {
  Open();
  Type("\nabc");
  EXPECT_EQ(Walk("{LEFT}{RIGHT}{DELETE}{LEFT}{DELETE}"), (Lines{"R1>abc", "R1>abc", "R1>abc", "R1>abc", "R1>abc"}));
  Type("d{BACKSPACE}{BACKSPACE}{BACKSPACE}{BACKSPACE}{BACKSPACE}");
  EXPECT_EQ(CaretLine(), "R1>");  // the prompt cannot be erased
  // Ctrl+Z too leaves the prompt without a line break after it.
  Type("mode (config)#\n{CTRL+Z}");
  EXPECT_EQ(Walk("{RIGHT}{LEFT}"), (Lines{"R1#", "R1#"}));
}

TEST_F(HistoryTest, AnUpAfterAHelpListOnlyPutsTheCaretBack) {
  Open();
  Type("\nfirst\nsh ?");
  EXPECT_TRUE(Screen().ends_with("R1>sh \n\nhelp for sh \nR1>sh \n"));
  EXPECT_TRUE(CaretAtEndOfLastLine());
  Type("{BACKSPACE}{BACKSPACE}{BACKSPACE}");
  EXPECT_EQ(Walk("{UP}{UP}"), (Lines{"R1>", "R1>first"}));
  Type("{BACKSPACE}{BACKSPACE}{BACKSPACE}{BACKSPACE}{BACKSPACE}?");
  EXPECT_TRUE(Screen().ends_with("R1>\nlist of supported Commands in this mode:\nR1>\n"));
  EXPECT_EQ(Walk("{UP}{UP}"), (Lines{"R1>", "R1>first"}));
}

std::string Numbered(int from, int to) {
  std::string out;
  for (int i = from; i <= to; ++i) out += "line" + std::to_string(i) + "\n";
  return out;
}

TEST_F(ConsoleTest, OutputOfTwentyLinesIsNotPaged) {
  Open();
  Type("\nshow 20\n");
  EXPECT_TRUE(Screen().ends_with("R1>show 20\n" + Numbered(1, 20) + "R1>\n"));
  EXPECT_FALSE(s.term.MorePaging);
}

TEST_F(ConsoleTest, TwentyOneLinesArePagedAndEachPagingKeyEndsThePage) {
  struct Case {
    std::string key, after;  // after: what follows line 20
  } cases[] = {
      {"\n", "line21\nR1>\n"}, {" ", "line21\nR1>"}, {"{DOWN}", "\nR1>"},  // the marker's line is left empty
      {"{RIGHT}", "\nR1>"},    {"{LEFT}", "\nR1>"},  {"{UP}", "\nR1>"},
      {"q", "\nR1>"},          {"x", "\nR1>"},       {"?", "\nR1>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Open();
    Type("\nshow 21\n");
    EXPECT_TRUE(Screen().ends_with("R1>show 21\n" + Numbered(1, 20) + "--MORE--\n"));
    EXPECT_EQ(CaretLine(), "--MORE--");
    EXPECT_TRUE(s.term.MorePaging);
    Type("{BACKSPACE}");  // the marker is no typed text
    Type(c.key);
    EXPECT_TRUE(Screen().ends_with("R1>show 21\n" + Numbered(1, 20) + c.after));
    EXPECT_FALSE(s.term.MorePaging);
    EXPECT_EQ(con.w.PageLastLine, 19);
    EXPECT_TRUE(CaretAtEndOfLastLine());
    // The next line's output starts on a line of its own.
    Type("zzz\n");
    EXPECT_TRUE(Screen().ends_with("R1>zzz\nCommand Not Found\nR1>\n"));
  }
}

// However the paging ended, the user's next Up is a history step, and the
// line it recalls prints its answer right under it, as a line typed there
// does.
TEST_F(HistoryTest, UpAfterAnyEndOfPagingRecallsAtTheFirstPress) {
  struct Case {
    std::string show, end;
  } cases[] = {
      {"show 21", "\n"},           {"show 21", " "},       {"show 45", "  "},     {"show 45", "\n \n\n\n\n"},
      {"show 21", "{DOWN}"},       {"show 21", "{RIGHT}"}, {"show 21", "{LEFT}"}, {"show 21", "{UP}"},
      {"show 21", "q{BACKSPACE}"}, {"show 21", "?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.show + " then " + c.end);
    Open();
    Type("\nzzz\n" + c.show + "\n" + c.end);
    EXPECT_FALSE(s.term.MorePaging);
    EXPECT_EQ(Walk("{UP}{UP}"), (Lines{"R1>" + c.show, "R1>zzz"}));
    Type("\n");
    EXPECT_TRUE(Screen().ends_with("R1>zzz\nCommand Not Found\nR1>\n")) << Screen();
  }
}

// So does a line recalled right after a move to another device.
TEST_F(HistoryTest, ALineRecalledAfterADeviceChoiceAnswersRightUnderIt) {
  Open();
  Type("\nzzz\n");
  s.pos.Prompt = "R1>";
  con.DeviceSelected();
  Type("{UP}\n");
  EXPECT_TRUE(Screen().ends_with("\nR1>zzz\nCommand Not Found\nR1>\n")) << Screen();
}

TEST_F(ConsoleTest, PagesFollowEachOtherLineByLine) {
  Open();
  Type("\nshow 45\n  ");
  EXPECT_TRUE(Screen().ends_with("R1>show 45\n" + Numbered(1, 45) + "R1>"));
  Open();
  Type("\nshow 45\n\n ");
  EXPECT_TRUE(Screen().ends_with("R1>show 45\n" + Numbered(1, 41) + "--MORE--"));
  Type("\n");
  EXPECT_TRUE(Screen().ends_with(Numbered(40, 42) + "--MORE--\n"));
  Type("\n\n\n");
  EXPECT_TRUE(Screen().ends_with(Numbered(40, 45) + "R1>\n"));
  // A paging ended early leaves nothing behind for the next output.
  Type("show 25\n{LEFT}show 25\n ");
  EXPECT_TRUE(Screen().ends_with("R1>show 25\n" + Numbered(1, 25) + "R1>"));
}

// The Space that turns a page is no typed text, whatever the length of the
// prompt it would follow.
TEST_F(ConsoleTest, SpaceTurnsPagesUnderALongHostName) {
  fake.lines["hostname BranchOffice"] = {.action = [](store::Session& s) { s.pos.CurHostName = "BranchOffice"; }};
  Open();
  Type("\nhostname BranchOffice\nshow 45\n ");
  EXPECT_TRUE(Screen().ends_with("BranchOffice>show 45\n" + Numbered(1, 40) + "--MORE--")) << Screen();
  Type(" ");
  EXPECT_TRUE(Screen().ends_with("BranchOffice>show 45\n" + Numbered(1, 45) + "BranchOffice>")) << Screen();
}

}  // namespace
}  // namespace consoletest
