#include "ConsoleFixture.h"
#include "common/Text.h"
#include "console/StartText.h"
#include "store/RouterVariables.h"

namespace consoletest {
namespace {

using Answer = common::Ui::Answer;

std::size_t CodePoints(const std::string& t) {
  std::size_t n = 0;
  for (char c : t)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

TEST_F(ConsoleTest, OpensOnTheStartTextAndTheFirstReturnShowsThePrompt) {
  Open();
  const std::string& text = con.tctConsole().Text();
  EXPECT_EQ(text, console::StartText());
  std::string disclaimer = text.substr(0, text.find("\r\n"));
  EXPECT_EQ(CodePoints(disclaimer), 493u);
  EXPECT_NE(disclaimer.find("Cisco\u00ae router"), std::string::npos);
  EXPECT_TRUE(text.ends_with("software.\r\n\r\n" + std::string(42, ' ') + "Press \"Return\" to start"));
  EXPECT_EQ(con.tctConsole().SelStart(), text.size());
  EXPECT_TRUE(con.Label2().starts_with("09:30:00     "));
  EXPECT_EQ(s.StartHour, 9);
  EXPECT_EQ(con.Caption(), "Network Simulator");
  EXPECT_TRUE(con.Buttons().cmdLoadNwDgm);

  // Before Return no key edits the start text.
  Type("abc{BACKSPACE}{DELETE}{UP}?{CTRL+Z}");
  EXPECT_EQ(con.tctConsole().Text(), console::StartText());

  Type("\n");
  EXPECT_TRUE(Screen().ends_with("to start\nR1>\n"));
  EXPECT_EQ(CaretLine(), "R1>");
  EXPECT_TRUE(CaretAtEndOfLastLine());
}

TEST_F(ConsoleTest, RouterAndSwitchModesOpenOnTheirDeviceWithoutFileButtons) {
  for (auto [router, host, caption] :
       {std::tuple{true, "R1", "Router Simulator"}, std::tuple{false, "2950", "Switch Simulator"}}) {
    s.RouterOnlyMode = router;
    s.SwitchOnlyMode = !router;
    Open();
    Type("\n");
    EXPECT_TRUE(Screen().ends_with(std::string("\n") + host + ">\n"));
    EXPECT_EQ(con.Caption(), caption);
    EXPECT_FALSE(con.Buttons().cmdOpenExp);
    EXPECT_TRUE(con.Buttons().cmdSupCmds);
    con.Close();
    EXPECT_FALSE(s.RouterOnlyMode || s.SwitchOnlyMode);
  }
}

struct CtrlZCase {
  std::string mode, newMode, printed;  // printed: the line between the typed line and the prompt
  bool dropsContext;                   // the interface context is "nill" afterwards
};

// exit, end and logout are tree lines with their own actions
// (commands/modes); Ctrl+Z is the console's own key.
TEST_F(ConsoleTest, CtrlZLeavesEachConfigurationMode) {
  const std::string sys = "%SYS-5-CONFIG_I: Configured from console by console";
  std::vector<CtrlZCase> cases;
  for (std::string sub : {"(config-router)#", "(config-if)#", "(config-line)#", "(config-subif)#",
                          "(config-controller)#", "(config-ext-nacl)#"})
    cases.push_back({sub, "#", sys, true});
  cases.insert(cases.end(), {
                                {"(config)#", "#", sys, true},
                                {"(vlan)#", "#", sys, true},
                                // Refused outside configuration: nothing changes.
                                {"#", "#", "", false},
                                {">", ">", "", false},
                            });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Open();
    std::string enter = "mode " + c.mode + "\n";
    Type("\n" + enter);
    s.pos.CurIntContext = "serial0";
    Type("{CTRL+Z}");
    EXPECT_EQ(store::PromptOf(s.pos.Mode), c.newMode);
    // Ctrl+Z leaves the new prompt without a line break after it.
    std::string expect = "R1" + c.mode + "\n" + (c.printed.empty() ? "" : c.printed + "\nR1#");
    std::string screen = Screen();
    EXPECT_EQ(screen.substr(screen.rfind(enter) + enter.size()), expect);
    EXPECT_TRUE(CaretAtEndOfLastLine());
    if (c.dropsContext) {
      EXPECT_EQ(s.pos.CurIntContext, "nill");
    }
  }
}

// Leaving an interface settles nothing: the line follows from the settings
// whenever the network is looked at, so Ctrl+Z only leaves.
TEST_F(ConsoleTest, CtrlZOutOfAnInterfaceLeavesItAsItWas) {
  struct Case {
    std::string kind, mode, interface;
  } cases[] = {
      {"1", "(config-if)#", "serial0"}, {"1", "(config-if)#", "Serial0"},    {"1", "(config-if)#", "IsdnBri0"},
      {"2", "(config-if)#", "serial0"}, {"2", "(config-subif)#", "serial0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind + " " + c.mode + " " + c.interface);
    Open();
    Type("\nmode " + c.mode + "\n");
    s.pos.CurDeviceKind = store::ParseDeviceKind(c.kind);
    s.pos.CurIntName = c.interface;
    s.pos.CurRouterProtocol = store::Protocol::Rip;
    services.calls.clear();
    const auto writes = s.db->WriteCount();
    Type("{CTRL+Z}");
    EXPECT_TRUE(services.calls.empty());
    EXPECT_EQ(s.db->WriteCount(), writes);
    EXPECT_EQ(s.pos.CurIntName, "");
    // Ctrl+Z keeps the routing process being configured.
    EXPECT_EQ(s.pos.CurRouterProtocol, std::optional(store::Protocol::Rip));
  }
}

// What a line asks of the console is carried out after it: a logout puts the
// start line in place of the whole text and waits for Return.
TEST_F(ConsoleTest, ALogoutRequestPutsTheStartLineBack) {
  fake.lines["bye"] = {.mode = ">", .request = store::ConsoleRequest::Logout, .wholeWordLine = true};
  Open();
  Type("\nmode #\nbye\n");
  EXPECT_EQ(Screen(), "Press \"Return\" to start\n");
  EXPECT_TRUE(s.term.AwaitingReturn);
  EXPECT_EQ(store::PromptOf(s.pos.Mode), ">");
  EXPECT_EQ(s.cmd.Request, store::ConsoleRequest::None);
  Type("\n");
  EXPECT_TRUE(Screen().ends_with("start\n\nR1>\n"));
  EXPECT_TRUE(CaretAtEndOfLastLine());
}

TEST_F(ConsoleTest, ErrorMessagesAndTheirLayouts) {
  fake.lines["inc"] = {.found = true, .enabled = false, .incomplete = true};
  fake.lines["amb"] = {.found = true, .enabled = false, .ambiguous = true};
  fake.lines["dis"] = {.found = true, .enabled = false};
  fake.lines["router eigrp 5"] = {.found = false, .response = "only autonomus no 1 is supported"};
  fake.lines["router ospf 2"] = {.found = false, .response = "only process no 1 is supported"};
  fake.lines["say"] = {.response = "hello"};
  struct Case {
    std::string line, message;
  } cases[] = {
      {"inc", "incomplete command"},
      {"amb", "ambigious command"},
      {"dis", "command is disabled"},
      {"zzz", "Command Not Found"},
      {"router eigrp 5", "only autonomus no 1 is supported"},
      {"router ospf 2", "only process no 1 is supported"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Open();
    Type("\n" + c.line + "\n");
    EXPECT_TRUE(Screen().ends_with("R1>" + c.line + "\n" + c.message + "\nR1>\n"));
    // After a device chosen in the diagram every message starts on a line of its own.
    s.pos.Prompt = "R1>";
    con.DeviceSelected();
    Type(c.line + "\n");
    EXPECT_TRUE(Screen().ends_with("\n\nR1>" + c.line + "\n" + c.message + "\nR1>\n"));
    // Ctrl+Z leaves the prompt without a line break: the message adds one.
    Type("mode (config)#\n{CTRL+Z}" + c.line + "\n");
    EXPECT_TRUE(Screen().ends_with("\nR1#" + c.line + "\n" + c.message + "\nR1#\n"));
    EXPECT_TRUE(CaretAtEndOfLastLine());
  }
  Open();
  Type("\nsay\n\n");
  EXPECT_TRUE(Screen().ends_with("R1>say\nhello\nR1>\nR1>\n"));
}

TEST_F(ConsoleTest, ReloadAsksAndAnswersYesNoOrCancel) {
  fake.lines["reload"] = {.action = [](store::Session& s) { s.cmd.Request = store::ConsoleRequest::Reload; }};
  fake.lines["hostname Core"] = {.action = [](store::Session& s) {
    store::RouterVariables(*s.db, s.tables).Set("hostname", "R1", "Core");
    s.pos.CurHostName = "Core";
  }};
  struct Case {
    Answer answer;
    std::string printed, host, mode;
  } cases[] = {
      {Answer::Yes, "\nBuilding configuration\n\n\nSimulated Bootstrap, Version 5.0, RELEASE SOF \n", "Core", ">"},
      {Answer::No, "\n\n\nSimulated Bootstrap, Version 5.0, RELEASE SOF\n", "R1", ">"},  // default network reset
      {Answer::Cancel, "\n", "Core", "#"},
  };
  for (const auto& c : cases) {
    Open();
    ui.answers = {c.answer};
    ui.asked.clear();
    Type("\nmode #\nhostname Core\nreload\n");
    EXPECT_EQ(ui.asked, std::vector<std::string>{"Do you like to save the changes to the configuration"});
    EXPECT_TRUE(Screen().ends_with("Core#reload\n" + c.printed + c.host + c.mode + "\n")) << Screen();
    EXPECT_EQ(store::RouterVariables(db, s.tables).Get("hostname", "R1"), c.host);
    Type("\n");
    EXPECT_TRUE(Screen().ends_with(c.host + c.mode + "\n" + c.host + c.mode + "\n"));
  }
}

// A line whose answer is only the prompt again, typed right after the help
// list, leaves the caret after that prompt: the next line is read and its
// Up steps the history.
TEST_F(ConsoleTest, AfterHelpAQuestionedLineLeavesTheCaretAtThePrompt) {
  fake.lines["reload"] = {.action = [](store::Session& s) { s.cmd.Request = store::ConsoleRequest::Reload; }};
  fake.lines["say"] = {.response = "hello"};
  Open();
  ui.answers = {Answer::Cancel};
  Type("\nmode #\n?reload\n");
  EXPECT_TRUE(CaretAtEndOfLastLine());
  Type("say\n");
  EXPECT_TRUE(Screen().ends_with("R1#reload\n\nR1#say\nhello\nR1#\n")) << Screen();
  Type("{UP}");
  EXPECT_EQ(CaretLine(), "R1#say");
}

TEST_F(ConsoleTest, ReloadOfALoadedNetworkLoadsItAgainOrSaysWhyItWasKept) {
  fake.lines["reload"] = {.action = [](store::Session& s) { s.cmd.Request = store::ConsoleRequest::Reload; }};
  for (std::string kept : {"", "% The file lab1.con cannot be read; the network was kept"}) {
    Open();
    Type("\n");
    testsupport::FixtureNetwork net(s);
    net.Device("R1", 1);
    s.LastConfigFile = "lab1.con";
    services.calls.clear();
    services.kept = kept;
    ui.answers = {Answer::No};
    Type("reload\n");
    EXPECT_EQ(services.calls, std::vector<std::string>{"reload lab1.con"});
    if (!kept.empty()) {
      EXPECT_TRUE(Screen().ends_with(kept + "\nR1>\n")) << Screen();
    }
  }
}

TEST_F(ConsoleTest, AFailingLineIsUndoneAndReportedOnOneLine) {
  fake.lines["say"] = {.response = "hello"};
  fake.lines["boom"] = {.mode = "(config)#", .action = [](store::Session& s) {
                          store::RouterVariables(*s.db, s.tables).Set("hostname", "R1", "Broken");
                          throw common::DbError("no such column: x");
                        }};
  Open();
  Type("\nboom\n");
  EXPECT_TRUE(Screen().ends_with("R1>boom\n% Internal error: no such column: x\nR1>\n"));
  EXPECT_EQ(store::PromptOf(s.pos.Mode), ">");
  EXPECT_EQ(store::RouterVariables(db, s.tables).Get("hostname", "R1"), "R1");
  EXPECT_TRUE(s.term.CmdHistory.empty()) << "the undone line is not in the history";
  EXPECT_TRUE(CaretAtEndOfLastLine());
  Type("say\n{UP}");
  EXPECT_TRUE(Screen().ends_with("R1>say\nhello\nR1>say\n"));
}

TEST_F(ConsoleTest, CtrlCaretXEndsATelnetSessionInTheModeTheHomeDeviceWasLeft) {
  auto telnet = [](bool vtyPassword) {
    return Scripted{.action = [vtyPassword](store::Session& s) {
      store::TelnetSession session;
      session.address = "R2";
      session.fromColumn = s.pos.CurDeviceColumn;
      session.fromMode = s.pos.Mode;
      session.toColumn = "R2";
      s.telnet.Open(session);
      s.pos.CurHostName = s.pos.CurDeviceColumn = "R2";
      s.pos.Mode = store::ConsoleMode::User;
      if (vtyPassword) {
        s.term.ExpectedPwd = "vty";
        s.term.PwdLength = 3;
        s.term.PwdChars.assign(4, "");
        s.pos.Prompt = "password:";
        s.term.ConsolePwdEntry = s.term.VtyPwdPending = true;
      }
    }};
  };
  fake.lines["telnet R2"] = telnet(false);
  fake.lines["telnet R2 locked"] = telnet(true);
  fake.lines["say"] = {.response = "hello"};

  Open();
  Type("\n{CTRL+^}x");  // no session: nothing happens, no x typed
  EXPECT_TRUE(Screen().ends_with("start\nR1>\n"));
  Type("telnet R2\n");
  EXPECT_TRUE(Screen().ends_with("R1>telnet R2\nR2>\n"));
  Type("{CTRL+^}ax{CTRL+^}x");  // a key between forgets the escape
  EXPECT_TRUE(Screen().ends_with("R1>telnet R2\nR2>ax\nR1>\n"));
  EXPECT_EQ(s.pos.CurDeviceColumn, "R1");
  EXPECT_EQ(store::PromptOf(s.pos.Mode), ">");  // not "#": the enable password is not walked past
  EXPECT_TRUE(CaretAtEndOfLastLine());

  // Leaving a vty password prompt: the console does not stay stuck there.
  // The prompt rewritten after the x ends on a line break like any other,
  // so no output after it begins with an empty line.
  Type("mode #\ntelnet R2 locked\n");
  EXPECT_TRUE(Screen().ends_with("R1>mode #\nR1#telnet R2 locked\npassword:\n"));
  Type("v{CTRL+^}x");
  EXPECT_TRUE(Screen().ends_with("password:*\nR1#\n"));
  EXPECT_FALSE(s.term.ConsolePwdEntry);
  Type("say\n");
  EXPECT_TRUE(Screen().ends_with("R1#say\nhello\nR1#\n"));
}

TEST_F(ConsoleTest, MouseClicksKeepTheTextAndPutTheCaretAtTheEnd) {
  Open();
  Type("\nabc{LEFT}");
  std::string before = con.tctConsole().Text();
  con.Click();
  EXPECT_TRUE(CaretAtEndOfLastLine());
  con.DoubleClick();
  EXPECT_TRUE(CaretAtEndOfLastLine());
  EXPECT_TRUE(con.OpensMenuOnPress(2));
  EXPECT_FALSE(con.OpensMenuOnPress(1));
  EXPECT_EQ(con.tctConsole().Text(), before);
  Type("\n");
  EXPECT_TRUE(Screen().ends_with("R1>abc\nCommand Not Found\nR1>\n"));
}

TEST_F(ConsoleTest, ClockRefreshesTheTimeButKeepsTheDateOfTheLoad) {
  Open();
  std::string date = con.Label2().substr(13);
  con.TickClock();
  EXPECT_EQ(con.Label2(), "09:30:00     " + date);
}

}  // namespace
}  // namespace consoletest
