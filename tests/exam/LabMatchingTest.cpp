// What the lab console does with a typed line: it runs it on the lab's own
// network as the simulator's console would, answers as the device answers,
// and credits an instruction while the device holds what it asks for,
// whatever lines put it there; a mode left early and entered again never
// strands the lab.
#include <gtest/gtest.h>

#include <tuple>

#include "ExamSupport.h"
#include "common/Text.h"
#include "exam/InstructionGoals.h"
#include "exam/LabConsole.h"
#include "exam/LabDb.h"
#include "exam/LabNetwork.h"
#include "exam/LabProgress.h"
#include "exam/LabWindows.h"
#include "support/JoinedInterfaceForms.h"
#include "support/TestDb.h"

namespace {

const char* const kLabs = R"(
lab 1: Matching
sublab 1: Passwords and an address
diagram: marbeck-fig.gif
instruction R1: Privileged mode, then configuration mode.
  > enable => #
  # configure terminal => (config)#
  | Enter configuration commands, one per line.  End with CNTL/Z.
instruction R1: The enable secret, then the console password.
  (config)# enable secret vantry => (config)#
  (config)# line console 0 => (config-line)#
  (config-line)# password console => (config-line)#
  (config-line)# login => (config-line)#
instruction R1: Address Serial 0.
  (config)# interface serial 0 => (config-if)#
  (config-if)# ip address 10.1.1.1 255.255.255.252 => (config-if)#
  (config-if)# no shutdown => (config-if)#
instruction R2: On R2, privileged mode.
  > enable => #

sublab 2: A new name
diagram: marbeck-fig.gif
instruction R1: Rename the router.
  > enable => #
  # configure terminal => (config)#
  (config)# hostname Branch1 => (config)#
instruction R1: Save.
  # copy running-config startup-config => #

sublab 3: A banner, a sub-interface and a console line
diagram: marbeck-fig.gif
instruction R1: Configuration mode.
  > enable => #
  # configure terminal => (config)#
instruction R1: The banner.
  (config)# banner motd #Authorised access only# => (config)#
instruction R1: The sub-interface and its DLCI.
  (config)# interface serial 0.1 point-to-point => (config-subif)#
  (config-subif)# frame-relay interface-dlci 102 => (config-subif)#
  (config-subif)# exit => (config)#
instruction R1: The console line, then leave configuration mode.
  (config)# line console 0 => (config-line)#
  (config-line)# password Console => (config-line)#
  (config-line)# login => (config-line)#
  (config-line)# end => #

sublab 4: A slower link
diagram: marbeck-fig.gif
instruction R1: Serial 0 at 64 kbit/s.
  > enable => #
  # configure terminal => (config)#
  (config)# interface serial 0 => (config-if)#
  (config-if)# bandwidth 64 => (config-if)#
)";

class LabMatching : public ::testing::Test {
 protected:
  void SetUp() override { Open("Passwords and an address"); }
  void Open(const std::string& sublab) {
    lab = labs.Chosen(sublab);
    console.OpenSublab();
    console.Enter();
  }
  // Types a line and presses Enter; true when the console took it.
  bool Took(const std::string& typed) {
    std::size_t at = console.Caret();
    console.Type(typed);
    console.Enter();
    added_ = console.Text().substr(at);
    return lab.CmdMatched;
  }
  // What the console printed under the last line, above the new prompt.
  std::string Said() const {
    auto first = added_.find("\r\n");
    std::string body = added_.substr(first + 2);
    if (body.ends_with("\r\n")) body.resize(body.size() - 2);
    auto last = body.rfind("\r\n");
    return last == std::string::npos ? std::string() : body.substr(0, last);
  }
  std::string Prompt() const { return lab.CurHostName + lab.ModePrompt; }

  examtest::FixtureLabs labs{kLabs};
  exam::LabState lab;
  examtest::RecordingUi ui;
  exam::LabConsole console{lab, ui};
  std::string added_;
};

// "command not found" only for a line the device does not know; every
// other answer is the device's own, or what the lab says about the line.
TEST_F(LabMatching, TheConsoleAnswersAsTheDevice) {
  EXPECT_TRUE(Took("en"));
  EXPECT_FALSE(Took("co t"));  // configure or copy
  EXPECT_EQ(lab.NotTakenAnswer, "ambigious command");
  EXPECT_FALSE(Took("configure"));
  EXPECT_EQ(lab.NotTakenAnswer, "incomplete command");
  EXPECT_FALSE(Took("frobnicate"));
  EXPECT_EQ(lab.NotTakenAnswer, exam::kCommandNotFound);
  EXPECT_TRUE(Took("conf t"));
  EXPECT_NE(console.Text().find("R1#conf t\r\nEnter configuration commands"), std::string::npos);
  EXPECT_EQ(lab.CurInstructionNo, 2);
  // Taken and kept, but not what the instruction asks.
  EXPECT_TRUE(Took("enable secret other"));
  EXPECT_EQ(Said(), "enable secret other, where this instruction asks for vantry.");
  // A setting the lab does not ask for leaves the instruction as it was:
  // what it still lacks follows.
  EXPECT_TRUE(Took("enable password vantry"));
  EXPECT_EQ(
      Said(),
      "Taken, but this lab does not ask for enable password.\r\nInstruction 2 is not done yet: enable secret "
      "other, where it asks for vantry; no login under line console 0, where it asks for login; no password under "
      "line console 0, where it asks for console.");
  EXPECT_TRUE(Took("e   SEC vantry"));
  EXPECT_EQ(Said(), "");
  // A line that would take the console off the device is not run.
  EXPECT_TRUE(Took("end"));
  EXPECT_FALSE(Took("reload"));
  EXPECT_EQ(lab.NotTakenAnswer, "not available in the lab console");
  EXPECT_EQ(Prompt(), "R1#");
}

// The console password set before the enable secret: the candidate leaves
// line mode, sets the secret, and the lab goes on. A line typed before
// counts again, and a mode may be left and entered as on the device.
TEST_F(LabMatching, LeavingAModeEarlyAndComingBackContinuesTheInstruction) {
  Took("enable");
  Took("configure terminal");
  EXPECT_TRUE(Took("line console 0"));
  EXPECT_TRUE(Took("password console"));
  EXPECT_TRUE(Took("end"));
  EXPECT_EQ(Prompt(), "R1#");
  EXPECT_TRUE(Took("conf t"));
  EXPECT_EQ(Prompt(), "R1(config)#");
  EXPECT_TRUE(Took("enable secret vantry"));
  EXPECT_TRUE(Took("line console 0"));
  EXPECT_TRUE(Took("login"));
  EXPECT_EQ(lab.CurInstructionNo, 3);
  EXPECT_TRUE(Took("exit"));
  EXPECT_TRUE(Took("interface serial 0"));
  EXPECT_TRUE(Took("exit"));
  EXPECT_EQ(Prompt(), "R1(config)#");
  EXPECT_TRUE(Took("interface serial 0"));
  EXPECT_TRUE(Took("no shutdown"));
  EXPECT_TRUE(Took("ip address 10.1.1.1 255.255.255.252"));
  EXPECT_EQ(lab.CurInstructionNo, 4);
  EXPECT_TRUE(Took("exit"));
  EXPECT_TRUE(Took("exit"));
  EXPECT_EQ(Prompt(), "R1#");
  EXPECT_TRUE(Took("exit"));
  EXPECT_EQ(Prompt(), "R1>");
  EXPECT_FALSE(Took("exit"));  // it would log the console out
  EXPECT_FALSE(Took("end"));
  EXPECT_EQ(Prompt(), "R1>");
}

// A global command typed in a sub-mode is taken there, as the simulator's
// console takes it, and leaves the console in global configuration.
TEST_F(LabMatching, AGlobalCommandTypedInASubModeCounts) {
  for (auto line : {"enable", "conf t", "line con 0", "password console", "login"}) ASSERT_TRUE(Took(line)) << line;
  EXPECT_EQ(Prompt(), "R1(config-line)#");
  EXPECT_TRUE(Took("enable secret vantry"));
  EXPECT_EQ(Prompt(), "R1(config)#");
  EXPECT_EQ(lab.CurInstructionNo, 3);
}

// A line that undoes an instruction already done withdraws it: the
// instruction is current again until the device holds it once more.
TEST_F(LabMatching, UndoingADoneInstructionWithdrawsItsCredit) {
  for (auto line : {"enable", "conf t", "enable secret vantry", "line con 0", "password console", "login"})
    ASSERT_TRUE(Took(line)) << line;
  ASSERT_EQ(lab.CurInstructionNo, 3);
  EXPECT_TRUE(Took("password other"));
  EXPECT_EQ(Said(), "This undoes instruction 2: password other under line console 0, where it asks for console.");
  EXPECT_EQ(lab.CurInstructionNo, 2);
  EXPECT_EQ(lab.CurrentInstructionText, "    > The enable secret, then the console password.");
  EXPECT_EQ(lab.CompletedInstructions, 1);
  EXPECT_TRUE(Took("password console"));
  EXPECT_EQ(lab.CurInstructionNo, 3);
}

// The diagram used to put the device's old name back into the prompt; the
// name is the device's, and saving in either form saves it.
TEST_F(LabMatching, ARenamedDeviceKeepsItsNameWhenTheConsoleComesBack) {
  Open("A new name");
  for (auto line : {"enable", "conf t", "host Branch1"}) ASSERT_TRUE(Took(line)) << line;
  EXPECT_EQ(Prompt(), "Branch1(config)#");
  console.OpenDiagram();
  ASSERT_TRUE(exam::LabDiagram::SelectDevice(lab, console, "R1*", ui));
  EXPECT_EQ(Prompt(), "Branch1#");
  // The answers show the prompt the candidate sees.
  EXPECT_EQ(exam::LabAnswers::InstructionAnswer(lab), "Commands to execute this Instruction:\r\n" +
                                                          std::string(49, '-') +
                                                          "\r\nBranch1#copy running-config startup-config");
  EXPECT_TRUE(Took("wr mem"));
  EXPECT_TRUE(lab.LabDone);
}

// A setting that only weighs routes is held to nothing where no
// instruction asks for it, and to its value where one does.
TEST_F(LabMatching, ABandwidthAskedForIsJudged) {
  Open("A slower link");
  for (auto line : {"enable", "conf t", "int s0"}) ASSERT_TRUE(Took(line)) << line;
  EXPECT_TRUE(Took("bandwidth 128"));
  EXPECT_EQ(Said(), "bandwidth 128 on Serial0, where this instruction asks for 64.");
  EXPECT_FALSE(lab.LabDone);
  EXPECT_TRUE(Took("bandwidth 64"));
  EXPECT_TRUE(lab.LabDone);
}

class LabValues : public LabMatching {
 protected:
  void SetUp() override {
    Open("A banner, a sub-interface and a console line");
    for (auto line : {"en", "conf t"}) ASSERT_TRUE(Took(line)) << line;
  }
};

// A device keeps passwords and banners as typed: another case is another
// value. The banner's delimiter is any character that ends it.
TEST_F(LabValues, ValuesAreTheDevicesAsTypedABannerWithAnyDelimiter) {
  EXPECT_TRUE(Took("banner motd #AUTHORISED ACCESS ONLY#"));
  EXPECT_EQ(Said(),
            "banner motd #AUTHORISED ACCESS ONLY#, where this instruction asks for Authorised access only. Letter "
            "case counts here. To mend it, type:\r\n    banner motd #Authorised access only#");
  EXPECT_TRUE(Took("banner motd #Authorised access#"));
  EXPECT_EQ(lab.CurInstructionNo, 2);
  EXPECT_TRUE(Took("BANNER MOTD ^Authorised access only^"));
  EXPECT_EQ(lab.CurInstructionNo, 3);
  for (auto line : {"int s 0.1 point-to-point", "frame int 102", "exit", "line con 0"}) ASSERT_TRUE(Took(line)) << line;
  EXPECT_TRUE(Took("password CONSOLE"));
  EXPECT_EQ(Said(),
            "password CONSOLE under line console 0, where this instruction asks for Console. A password is "
            "case-sensitive. To mend it, type:\r\n    password Console");
  EXPECT_TRUE(Took("pass Console"));
  EXPECT_TRUE(Took("login"));
  EXPECT_TRUE(Took("end"));
  EXPECT_TRUE(lab.LabDone);
}

// The sub-interface the candidate entered, in any spelling, is the one the
// lines typed in it configure.
TEST_F(LabValues, AbbreviationsCountInASubInterface) {
  for (auto entry : {"interface serial 0.1 point-to-point", "int s 0.1 point", "in se 0.1 p"}) {
    SCOPED_TRACE(entry);
    SetUp();
    ASSERT_TRUE(Took("banner motd $Authorised access only$"));
    ASSERT_TRUE(Took(entry));
    EXPECT_EQ(Prompt(), "R1(config-subif)#");
    EXPECT_TRUE(Took("frame int 201"));
    EXPECT_EQ(Said(), "frame-relay interface-dlci 201 on Serial0.1, where this instruction asks for 102.");
    EXPECT_TRUE(Took("frame int 102"));
    EXPECT_TRUE(Took("exit"));
    EXPECT_EQ(lab.CurInstructionNo, 4);
  }
}

// An "end" typed before the instruction's other lines leaves the mode, as
// on the device, but does not finish the instruction, and says what is
// missing: the lab is done only when the candidate is back where its last
// line leaves them, with the work in place.
TEST_F(LabValues, AnEarlyEndLeavesTheModeWithoutFinishingTheInstruction) {
  for (auto line : {"banner motd #Authorised access only#", "interface serial 0.1 point-to-point"})
    ASSERT_TRUE(Took(line)) << line;
  EXPECT_TRUE(Took("exit"));  // before the DLCI
  EXPECT_EQ(Prompt(), "R1(config)#");
  EXPECT_EQ(Said(),
            "Instruction 3 is not done yet: no frame-relay interface-dlci on Serial0.1, where it asks for 102.");
  EXPECT_EQ(lab.CurInstructionNo, 3);
  for (auto line : {"int s 0.1 point-to-point", "frame-relay interface-dlci 102"}) ASSERT_TRUE(Took(line)) << line;
  EXPECT_EQ(lab.CurInstructionNo, 3);
  EXPECT_TRUE(Took("exit"));
  EXPECT_EQ(lab.CurInstructionNo, 4);
  for (auto line : {"line console 0", "password Console", "end"}) ASSERT_TRUE(Took(line)) << line;
  EXPECT_EQ(Prompt(), "R1#");
  EXPECT_FALSE(lab.LabDone);
  for (auto line : {"configure terminal", "line console 0", "login"}) ASSERT_TRUE(Took(line)) << line;
  EXPECT_FALSE(lab.LabDone);
  EXPECT_TRUE(Took("end"));
  EXPECT_TRUE(lab.LabDone);
  EXPECT_EQ(exam::LabScore::ScoreText(lab), "10  ");
}

TEST_F(LabMatching, TheClockStopsWhenTheLabIsDone) {
  for (auto line : {"enable", "conf t", "enable secret vantry", "line console 0", "password console", "login", "exit",
                    "interface serial 0", "ip address 10.1.1.1 255.255.255.252", "no shutdown"})
    ASSERT_TRUE(Took(line)) << line;
  console.OpenDiagram();
  ASSERT_TRUE(exam::LabDiagram::SelectDevice(lab, console, "R2*", ui));
  for (int i = 0; i < 100; ++i) console.Tick();
  EXPECT_TRUE(Took("enable"));
  EXPECT_TRUE(lab.LabDone);
  EXPECT_FALSE(console.ClockRunning());
  std::string shown = console.TimeText();
  for (int i = 0; i < 1300; ++i) EXPECT_FALSE(console.Tick());
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(console.TimeText(), shown);
  EXPECT_EQ(exam::LabScore::ScoreText(lab), "10  ");
}

}  // namespace

namespace {

// The lab's network reads an interface name glued to its number as the
// simulator's console does, over the console's own table of forms: the
// same command, the same prompt, the same settings on the device.
TEST(LabNetwork, ReadsJoinedInterfaceNamesAsTheConsoleDoes) {
  examtest::FixtureLabs home("");
  exam::LabNetwork network(exam::SimulatorDatabaseFile());
  for (const auto& c : testsupport::JoinedInterfaceForms()) {
    SCOPED_TRACE(c.device + c.place.prompt + " " + c.joined);
    auto typed = [&](const std::string& line) {
      network.Reset();
      exam::NetworkConsole& console = network.console();
      console.MoveTo(c.device, ">");
      for (const auto& l : c.place.lines) EXPECT_TRUE(console.Type(l).taken) << l;
      auto result = console.Type(line);
      return std::make_tuple(result.taken, result.command, console.Prompt(), console.Context(), console.Facts());
    };
    auto spaced = typed(c.spaced), joined = typed(c.joined);
    EXPECT_EQ(std::get<0>(joined), std::get<0>(spaced));
    EXPECT_EQ(std::get<1>(joined), std::get<1>(spaced));
    EXPECT_EQ(std::get<2>(joined), std::get<2>(spaced));
    EXPECT_EQ(std::get<3>(joined), std::get<3>(spaced));
    EXPECT_TRUE(exam::ChangedFacts(std::get<4>(joined), std::get<4>(spaced)).empty());
    // Every form that enters an interface is one the lab takes.
    if (c.promptAfter.find("(config-") != std::string::npos) {
      EXPECT_TRUE(std::get<0>(spaced));
    }
  }
}

// A device keeps what a configuration leaves, not the words: lines that
// leave the same setting read alike, lines that leave another do not.
TEST(LabNetwork, FactsAreWhatTheDeviceHolds) {
  examtest::FixtureLabs home("");
  exam::LabNetwork network(exam::SimulatorDatabaseFile());
  auto facts = [&](const std::string& device, const std::vector<std::string>& lines) {
    network.Reset();
    exam::NetworkConsole& console = network.console();
    console.MoveTo(device, ">");
    for (const auto& l : lines) EXPECT_TRUE(console.Type(l).taken) << l;
    return console.Facts();
  };
  const std::vector<std::string> config{"enable", "configure terminal"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> all = config;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  struct Pair {
    const char* device;
    std::vector<std::string> a, b;
    bool same;
  };
  const Pair pairs[] = {
      {"R3", with({"access-list 20 deny any"}), with({"access-list 20 deny 0.0.0.0 255.255.255.255"}), true},
      {"R3", with({"access-list 20 permit 10.2.2.1"}), with({"access-list 20 permit 10.2.2.1 0.0.0.0"}), true},
      {"R3", with({"access-list 20 permit 10.2.2.0 0.0.0.255"}), with({"access-list 20 permit 10.2.2.9 0.0.0.255"}),
       true},
      {"R3", with({"access-list 20 permit 10.2.2.1", "access-list 20 deny any"}),
       with({"access-list 20 deny any", "access-list 20 permit 10.2.2.1"}), false},
      {"R2",
       with({"int s1", "ip address 10.2.2.1 255.255.255.252", "router ospf 1", "network 10.2.2.0 0.0.0.3 area 0"}),
       with(
           {"router ospf 1", "network 10.2.2.1 0.0.0.0 area 0", "int serial 1", "ip address 10.2.2.1 255.255.255.252"}),
       true},
      {"R2",
       with({"int s1", "ip address 10.2.2.1 255.255.255.252", "router ospf 1", "network 10.2.2.0 0.0.0.3 area 0"}),
       with({"int s1", "ip address 10.2.2.1 255.255.255.252", "router ospf 1", "network 10.2.2.0 0.0.0.3 area 1"}),
       false},
      {"R1", with({"int s0", "ip address 10.1.1.1 255.255.255.252", "router rip", "network 10.0.0.0"}),
       with({"int s0", "ip address 10.1.1.1 255.255.255.252", "router rip", "network 10.1.1.0"}), true},
      {"R1", with({"enable secret vantry"}), with({"enable secret Vantry"}), false},
      {"R1", with({"hostname Branch1"}), with({"HOSTNAME Branch1"}), true},
      {"R1", with({"hostname Branch1"}), with({"hostname branch1"}), false},
      {"R1",
       with({"ip nat pool ONE 200.1.1.1 200.1.1.1 netmask 255.255.255.0", "ip nat inside source list 1 pool ONE"}),
       with({"ip nat inside source list 1 pool ONE", "ip nat pool ONE 200.1.1.1 200.1.1.1 netmask 255.255.255.0"}),
       true},
      {"R1",
       with({"ip nat pool ONE 200.1.1.1 200.1.1.1 netmask 255.255.255.0", "ip nat inside source list 1 pool ONE"}),
       with({"ip nat pool ONE 200.1.1.1 200.1.1.1 netmask 255.255.255.0",
             "ip nat inside source list 1 pool ONE overload"}),
       false},
      {"R1", {"enable", "copy running-config startup-config"}, {"enable", "write memory"}, true},
  };
  for (const auto& p : pairs) {
    SCOPED_TRACE(common::Join(p.a, "; ") + " / " + common::Join(p.b, "; "));
    EXPECT_EQ(exam::ChangedFacts(facts(p.device, p.a), facts(p.device, p.b)).empty(), p.same);
  }
}

}  // namespace
