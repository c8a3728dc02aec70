// What the lab console takes as an expected command: the simulator's own
// abbreviations, and a configuration typed in another order or with a mode
// left early, which must never strand the lab.
#include <gtest/gtest.h>

#include "ExamSupport.h"
#include "exam/LabConsole.h"
#include "exam/LabDb.h"
#include "exam/LabWindows.h"
#include "exam/SimulatorCommands.h"
#include "store/DataSource.h"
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
)";

class LabMatching : public ::testing::Test {
 protected:
  void SetUp() override {
    lab = labs.Chosen("Passwords and an address");
    console.OpenSublab();
    console.Enter();
  }
  // Types a line and presses Enter; true when the console took it (no
  // "command not found" under it).
  bool Took(const std::string& typed) {
    console.Type(typed);
    console.Enter();
    return lab.CmdMatched;
  }
  std::string Prompt() const { return lab.CurHostName + lab.ModePrompt; }

  examtest::FixtureLabs labs{kLabs};
  exam::LabState lab;
  examtest::RecordingUi ui;
  exam::LabConsole console{lab, ui};
};

TEST_F(LabMatching, TheSimulatorsAbbreviationsCountAsTheExpectedCommand) {
  EXPECT_TRUE(Took("en"));
  // "co" begins both "configure" and "copy": ambiguous, as the simulator says.
  EXPECT_FALSE(Took("co t"));
  EXPECT_TRUE(Took("conf t"));
  EXPECT_EQ(lab.CurInstructionNo, 2);
  EXPECT_NE(console.Text().find("R1#conf t\r\nEnter configuration commands"), std::string::npos);
  // Another command, or a word the simulator finds ambiguous, is no match.
  EXPECT_FALSE(Took("enable password vantry"));
  EXPECT_FALSE(Took("enable secret other"));
  EXPECT_EQ(Prompt(), "R1(config)#");
  EXPECT_TRUE(Took("e   SEC vantry"));
  EXPECT_TRUE(Took("line con 0"));
  EXPECT_TRUE(Took("pass console"));
  EXPECT_TRUE(Took("log"));
  EXPECT_EQ(lab.CurInstructionNo, 3);
  // Straight from line mode to the interface, as the simulator allows.
  EXPECT_TRUE(Took("int s 0"));
  EXPECT_EQ(Prompt(), "R1(config-if)#");
  EXPECT_FALSE(Took("ip address 10.1.1.2 255.255.255.252"));
  EXPECT_TRUE(Took("ip add 10.1.1.1 255.255.255.252"));
  EXPECT_TRUE(Took("no shut"));
  EXPECT_EQ(lab.CurInstructionNo, 4);
  EXPECT_EQ(lab.CompletedInstructions, 3);
}

// The console password set before the enable secret: the candidate leaves
// line mode, sets the secret, and the lab goes on. It used to refuse both
// "exit" and a second "configure terminal", so the lab could not be finished.
TEST_F(LabMatching, LeavingAModeEarlyAndComingBackContinuesTheInstruction) {
  Took("enable");
  Took("configure terminal");
  EXPECT_TRUE(Took("line console 0"));
  EXPECT_TRUE(Took("password console"));
  EXPECT_TRUE(Took("end"));
  EXPECT_EQ(Prompt(), "R1#");
  EXPECT_TRUE(Took("conf t"));  // typed before: it enters the mode again
  EXPECT_EQ(Prompt(), "R1(config)#");
  EXPECT_EQ(lab.RemainingCommands, 6);  // and counts once
  EXPECT_TRUE(Took("enable secret vantry"));
  EXPECT_TRUE(Took("line console 0"));
  EXPECT_TRUE(Took("login"));
  EXPECT_EQ(lab.CurInstructionNo, 3);
  EXPECT_TRUE(Took("exit"));
  EXPECT_TRUE(Took("interface serial 0"));
  EXPECT_TRUE(Took("exit"));
  EXPECT_EQ(Prompt(), "R1(config)#");
  EXPECT_TRUE(Took("interface serial 0"));
  EXPECT_EQ(Prompt(), "R1(config-if)#");
  EXPECT_TRUE(Took("no shutdown"));
  EXPECT_TRUE(Took("ip address 10.1.1.1 255.255.255.252"));
  EXPECT_EQ(lab.CurInstructionNo, 4);
  // Leaving a mode is taken where the device takes it, and nowhere else.
  EXPECT_TRUE(Took("exit"));
  EXPECT_TRUE(Took("exit"));
  EXPECT_EQ(Prompt(), "R1#");
  EXPECT_TRUE(Took("exit"));
  EXPECT_EQ(Prompt(), "R1>");
  EXPECT_FALSE(Took("exit"));
  EXPECT_FALSE(Took("end"));
  EXPECT_EQ(Prompt(), "R1>");
}

// A global command typed in a sub-mode is taken there, as the simulator's
// console takes it, and leaves the console in global configuration.
TEST_F(LabMatching, AGlobalCommandTypedInASubModeCounts) {
  for (auto line : {"enable", "conf t", "line con 0", "password console"}) ASSERT_TRUE(Took(line)) << line;
  EXPECT_EQ(Prompt(), "R1(config-line)#");
  EXPECT_TRUE(Took("enable secret vantry"));
  EXPECT_EQ(Prompt(), "R1(config)#");
  EXPECT_TRUE(Took("line console 0"));
  EXPECT_TRUE(Took("login"));
  EXPECT_EQ(lab.CurInstructionNo, 3);
}

// The diagram used to put the device's old name back into the prompt.
TEST_F(LabMatching, ARenamedDeviceKeepsItsNameWhenTheConsoleComesBack) {
  lab = labs.Chosen("A new name");
  console.OpenSublab();
  console.Enter();
  for (auto line : {"enable", "conf t", "host Branch1"}) ASSERT_TRUE(Took(line)) << line;
  EXPECT_EQ(Prompt(), "Branch1(config)#");
  console.OpenDiagram();
  ASSERT_TRUE(exam::LabDiagram::SelectDevice(lab, console, "R1*", ui));
  EXPECT_EQ(Prompt(), "Branch1#");
  // The answers show the prompt the candidate sees.
  EXPECT_EQ(exam::LabAnswers::InstructionAnswer(lab), "Commands to execute this Instruction:\r\n" +
                                                          std::string(49, '-') +
                                                          "\r\nBranch1#copy running-config startup-config");
  EXPECT_TRUE(Took("write memory"));
  EXPECT_TRUE(lab.LabDone);
}

class LabValues : public LabMatching {
 protected:
  void SetUp() override {
    lab = labs.Chosen("A banner, a sub-interface and a console line");
    console.OpenSublab();
    console.Enter();
    for (auto line : {"en", "conf t"}) ASSERT_TRUE(Took(line)) << line;
  }
};

// A device keeps passwords, names and banners as typed: another case is
// another value. The banner's delimiter is any character that ends it.
TEST_F(LabValues, ValuesAreTakenExactlyAndABannerWithAnyDelimiter) {
  EXPECT_FALSE(Took("banner motd #AUTHORISED ACCESS ONLY#"));
  EXPECT_FALSE(Took("banner motd #Authorised access#"));
  EXPECT_TRUE(Took("BANNER MOTD ^Authorised access only^"));
  EXPECT_EQ(lab.CurInstructionNo, 3);
  for (auto line : {"int s 0.1 point-to-point", "frame int 102", "exit", "line con 0"}) ASSERT_TRUE(Took(line)) << line;
  EXPECT_FALSE(Took("password console"));
  EXPECT_FALSE(Took("password CONSOLE"));
  EXPECT_TRUE(Took("pass Console"));
  EXPECT_EQ(lab.RemainingCommands, 2);
}

// The sub-interface that the candidate entered gives the lines typed in it
// their context, so the simulator's abbreviations count there too.
TEST_F(LabValues, AbbreviationsCountInASubInterface) {
  for (auto entry : {"interface serial 0.1 point-to-point", "int s 0.1 point", "in se 0.1 p"}) {
    SCOPED_TRACE(entry);
    lab = labs.Chosen("A banner, a sub-interface and a console line");
    console.OpenSublab();
    console.Enter();
    for (auto line : {"enable", "configure terminal", "banner motd $Authorised access only$"}) ASSERT_TRUE(Took(line));
    ASSERT_TRUE(Took(entry));
    EXPECT_EQ(Prompt(), "R1(config-subif)#");
    EXPECT_FALSE(Took("frame int 201"));
    EXPECT_TRUE(Took("frame int 102"));
    EXPECT_TRUE(Took("exit"));
    EXPECT_EQ(lab.CurInstructionNo, 4);
  }
}

// An "end" typed before the instruction's other rows leaves the mode, as on
// the device, but does not finish the instruction: the lab is done only
// when the candidate is back where its last row leaves them.
TEST_F(LabValues, AnEarlyEndLeavesTheModeWithoutFinishingTheInstruction) {
  for (auto line : {"banner motd #Authorised access only#", "interface serial 0.1 point-to-point",
                    "frame-relay interface-dlci 102"})
    ASSERT_TRUE(Took(line)) << line;
  EXPECT_TRUE(Took("end"));  // before the sub-interface's own exit row
  EXPECT_EQ(Prompt(), "R1#");
  EXPECT_EQ(lab.CurInstructionNo, 3);
  for (auto line : {"conf t", "int s 0.1 point-to-point", "exit"}) ASSERT_TRUE(Took(line)) << line;
  EXPECT_EQ(lab.CurInstructionNo, 4);
  EXPECT_TRUE(Took("line console 0"));
  EXPECT_TRUE(Took("end"));
  EXPECT_EQ(Prompt(), "R1#");
  EXPECT_FALSE(lab.LabDone);
  for (auto line : {"configure terminal", "line console 0", "password Console", "login"})
    ASSERT_TRUE(Took(line)) << line;
  EXPECT_FALSE(lab.LabDone);
  EXPECT_EQ(Prompt(), "R1(config-line)#");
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

// The simulator's reading of a line, device by device and mode by mode.
TEST(SimulatorCommands, TakeALineWhereTheSimulatorTakesIt) {
  examtest::FixtureLabs home("");
  exam::SimulatorCommands commands(exam::SimulatorDatabaseFile());
  struct Case {
    const char *device, *prompt, *typed, *expected;
    bool same;
  };
  const Case cases[] = {
      {"R1", "#", "conf t", "configure terminal", true},
      {"R1", "#", "co t", "configure terminal", false},  // configure or copy
      {"R1", "(config)#", "int s 0", "interface serial 0", true},
      {"R1", "(config)#", "int s 1", "interface serial 0", false},
      {"R1", "(config-if)#", "ip add 10.1.1.1 255.255.255.252", "ip address 10.1.1.1 255.255.255.252", true},
      {"R1", "(config-if)#", "no shut", "no shutdown", true},
      {"R1", "(config-if)#", "shut", "no shutdown", false},
      {"R3", "(config-router)#", "net 10.0.0.0", "network 10.0.0.0", true},
      {"2950", "(config)#", "int fa 0/2", "interface FastEthernet 0/2", true},
      {"2950", "(config-if)#", "sw acc vlan 10", "switchport access vlan 10", true},
      {"S1", "(config-if)#", "sw mode tr", "switchport mode trunk", true},
      {"S1", "#", "vlan data", "vlan database", true},
      {"R1", "(config)#", "hostname Edge", "hostname Branch1", false},
      {"R1", "#", "configure", "configure terminal", false},  // incomplete
      {"R1", "#", "exit", "exit", false},                     // the console's own, not the tree's
      // Names, passwords and texts are the device's as typed; keywords,
      // numbers and a placeholder's choices are not.
      {"R1", "(config)#", "enable secret VANTRY", "enable secret vantry", false},
      {"R1", "(config)#", "ENABLE SECRET vantry", "enable secret vantry", true},
      {"R1", "(config)#", "ip nat pool vantry 200.1.1.1 200.1.1.10 netmask 255.255.255.0",
       "ip nat pool VANTRY 200.1.1.1 200.1.1.10 netmask 255.255.255.0", false},
      {"R1", "(config)#", "ACCESS-LIST 1 PERMIT 192.168.1.0 0.0.0.255", "access-list 1 permit 192.168.1.0 0.0.0.255",
       true},
      {"R1", "(config-line)#", "password Console", "password console", false},
      {"S1", "(vlan)#", "vtp domain vantry", "vtp domain Vantry", false},
      {"S1", "(vlan)#", "vtp password SECRET", "vtp password secret", false},
      {"S1", "(config-if)#", "sw port-security violation SHUTDOWN", "switchport port-security violation shutdown",
       true},
      // A banner ends at its first character again, whichever it is; its
      // text is the device's as typed.
      {"R2", "(config)#", "banner motd ^Authorised access only^", "banner motd #Authorised access only#", true},
      {"R2", "(config)#", "ban m $Authorised access only$", "banner motd #Authorised access only#", true},
      {"R2", "(config)#", "banner motd #AUTHORISED ACCESS ONLY#", "banner motd #Authorised access only#", false},
      {"R2", "(config)#", "banner motd #Authorised#", "banner motd #Authorised access only#", false},
      // The same setting in the other form a device takes.
      {"R1", "#", "write memory", "copy running-config startup-config", true},
      {"R1", "#", "wr mem", "copy running-config startup-config", true},
      {"R3", "(config)#", "access-list 20 permit 10.2.2.1 0.0.0.0", "access-list 20 permit 10.2.2.1", true},
      {"R3", "(config)#", "access-list 20 permit 10.2.2.1 0.0.0.255", "access-list 20 permit 10.2.2.1", false},
  };
  for (auto& c : cases)
    EXPECT_EQ(commands.Same(c.device, c.prompt, c.typed, c.expected), c.same)
        << c.device << c.prompt << c.typed << " / " << c.expected;
  // In a sub-mode the line that entered it gives the context: the routing
  // process (RIP and EIGRP take a classful network by any of its subnets,
  // OSPF wants the network and wildcard it is given) and the sub-interface.
  struct InMode {
    const char *prompt, *entry, *typed, *expected;
    bool same;
  };
  const InMode modes[] = {
      {"(config-router)#", "router rip", "network 10.1.1.0", "network 10.0.0.0", true},
      {"(config-router)#", "router eigrp 1", "net 10.2.2.0", "network 10.0.0.0", true},
      {"(config-router)#", "router rip", "network 10.1.1.0", "network 192.168.1.0", false},
      {"(config-router)#", "router ospf 1", "network 10.2.2.0 0.0.0.3 area 0", "network 10.2.2.0 0.0.0.3 area 0", true},
      {"(config-router)#", "router ospf 1", "network 10.2.2.0 0.0.0.255 area 0", "network 10.2.2.0 0.0.0.3 area 0",
       false},
      {"(config-subif)#", "interface serial 0.1 point-to-point", "frame-relay int 102",
       "frame-relay interface-dlci 102", true},
      {"(config-subif)#", "int s 0.1 point", "frame int 102", "frame-relay interface-dlci 102", true},
      {"(config-subif)#", "interface serial 0.1 point-to-point", "frame int 201", "frame-relay interface-dlci 102",
       false},
  };
  for (auto& m : modes) {
    // A line before it in another mode must not lend it its context.
    commands.Resolve("R1", "(config)#", "interface ethernet 0");
    EXPECT_EQ(commands.Same("R1", m.prompt, m.typed, m.expected, m.entry), m.same)
        << m.entry << " / " << m.typed << " / " << m.expected;
  }
  // A line stands for its keywords in full and the values as typed.
  EXPECT_EQ(commands.Resolve("R1", "(config)#", "HOST Edge"), std::optional<std::string>("hostname Edge"));
  EXPECT_EQ(commands.Resolve("R1", "(config)#", "int e 0"), std::optional<std::string>("interface ethernet 0"));
  EXPECT_EQ(commands.Resolve("R1", ">", "enable"), std::optional<std::string>("enable"));
}

// The lab reads an interface name glued to its number as the simulator's
// console does, over the console's own table of forms.
TEST(SimulatorCommands, ReadJoinedInterfaceNamesAsTheConsoleDoes) {
  examtest::FixtureLabs home("");
  exam::SimulatorCommands commands(exam::SimulatorDatabaseFile());
  for (const auto& c : testsupport::JoinedInterfaceForms()) {
    SCOPED_TRACE(c.device + c.place.prompt + " " + c.joined);
    auto spaced = commands.Resolve(c.device, c.place.prompt, c.spaced, c.place.entry);
    EXPECT_EQ(commands.Resolve(c.device, c.place.prompt, c.joined, c.place.entry), spaced);
    // Every form that enters an interface is one the lab can take.
    if (c.promptAfter.find("(config-") != std::string::npos) {
      EXPECT_TRUE(spaced.has_value());
    }
  }
}

// Reading a lab's lines in turn follows their modes without making their
// changes: the sub-interface and the OSPF process a line enters are taken
// for the lines after it, and a line on another device in between (a PC's
// address removed) leaves the interface being configured as it was.
TEST(SimulatorCommands, ReadTheLinesOfALabInTurnWithoutMakingTheirChanges) {
  examtest::FixtureLabs home("");
  exam::SimulatorCommands commands(exam::SimulatorDatabaseFile());
  struct Step {
    const char *device, *prompt, *typed;
    bool taken;
  };
  const Step steps[] = {
      {"R1", "(config)#", "int s 0.1 point-to-point", true},
      {"R1", "(config-subif)#", "frame-relay interface-dlci 102", true},
      {"PC1", ":", "no ip address", true},
      {"R1", "(config-subif)#", "frame-relay interface-dlci 102", true},
      {"R1", "(config)#", "router ospf 1", true},
      {"R1", "(config-router)#", "network 10.0.0.0 0.0.0.255 area 0", true},
      {"R1", "(config-router)#", "network 10.0.0.0", false},  // OSPF takes a wildcard and an area
      {"R1", "(config)#", "int e 0", true},
      {"R1", "(config-if)#", "frame-relay interface-dlci 102", false},  // serial interfaces only
  };
  for (auto& step : steps)
    EXPECT_EQ(commands.Resolve(step.device, step.prompt, step.typed).has_value(), step.taken)
        << step.device << step.prompt << step.typed;
}

}  // namespace

namespace {

// The shipped sublabs, typed as a candidate who gets one line wrong: a list
// entry before the entries listed above it, a line in the wrong interface,
// a line of a later instruction. The line is not credited, the console says
// why and stays where it was, and the right lines then finish the
// instruction.
TEST(ShippedSublabs, ALineThatWouldNotDoTheTaskIsNotCreditedAndSaysWhy) {
  testsupport::DataDir();
  examtest::FixtureLabs home("");
  store::RegisterUserDsn(exam::kLabDsn, exam::LabDatabaseFile().string());
  struct Case {
    const char* sublab;
    std::vector<std::string> before;
    const char *line, *answer;
    std::vector<std::string> after;  // the last one completes an instruction
  };
  const std::vector<std::string> nat{"enable",
                                     "conf t",
                                     "access-list 1 permit 192.168.1.0 0.0.0.255",
                                     "ip nat pool VANTRY 200.1.1.1 200.1.1.10 netmask 255.255.255.0",
                                     "ip nat inside source list 1 pool VANTRY",
                                     "ip nat inside source static 192.168.1.10 200.1.1.20",
                                     "int e0",
                                     "ip nat inside"};
  const Case cases[] = {
      // A deny any first would cut everyone off.
      {"An inbound access list on R3",
       {"enable", "conf t"},
       "access-list 20 deny any",
       exam::kNotExpectedYet,
       {"access-list 20 permit 10.2.2.1 0.0.0.0", "access-list 20 deny any"}},
      // A permit any first would let the hosts to be blocked through.
      {"A standard access list on R2",
       {"en", "configure terminal"},
       "access-list 10 permit any",
       exam::kNotExpectedYet,
       {"access-list 10 deny 192.168.1.0 0.0.0.255", "access-list 10 permit any"}},
      // The outside of the translation on the inside interface.
      {"NAT with a pool on R1", nat, "ip nat outside", exam::kNotExpectedHere, {"int s0", "ip nat outside", "end"}},
      // The Ethernet address on the serial interface.
      {"RIP between R1 and R2",
       {"enable", "conf t", "int s0", "ip address 10.1.1.1 255.255.255.252", "clock rate 64000", "no shut"},
       "ip address 192.168.1.1 255.255.255.0",
       exam::kNotExpectedHere,
       {"interface ethernet0", "ip add 192.168.1.1 255.255.255.0", "no shutdown"}},
      // A later instruction's line, at its prompt or from a sub-mode.
      {"Addressing R1's interfaces",
       {"enable", "conf t"},
       "interface serial 0",
       exam::kNotExpectedYet,
       {"int e0", "ip address 192.168.1.1 255.255.255.0", "description LAN", "no shutdown"}},
      {"RIP between R1 and R2",
       {"enable", "conf t", "int s0", "ip address 10.1.1.1 255.255.255.252"},
       "router rip",
       exam::kNotExpectedYet,
       {"clock rate 64000", "no shutdown"}},
      // What the sublab expects nowhere, or not at this prompt.
      {"RIP between R1 and R2",
       {"enable", "conf t"},
       "ip address 10.1.1.1 255.255.255.252",
       exam::kCommandNotFound,
       {"int s0", "ip address 10.1.1.1 255.255.255.252", "clock rate 64000", "no shutdown"}},
      {"RIP between R1 and R2",
       {"enable", "conf t"},
       "router ospf 1",
       exam::kCommandNotFound,
       {"int s0", "ip address 10.1.1.1 255.255.255.252", "clock rate 64000", "no shutdown"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sublab) + ": " + c.line);
    exam::LabState lab;
    lab.DsnName = exam::kLabDsn;
    lab.SelectedSublab = c.sublab;
    examtest::RecordingUi ui;
    exam::LabConsole console(lab, ui);
    console.OpenSublab();
    console.Enter();
    auto type = [&](const std::string& line) {
      console.Type(line);
      console.Enter();
      return lab.CmdMatched;
    };
    for (const auto& line : c.before) ASSERT_TRUE(type(line)) << line;
    const std::string prompt = lab.CurHostName + lab.ModePrompt;
    const int remaining = lab.RemainingCommands, completed = lab.CompletedInstructions;
    EXPECT_FALSE(type(c.line));
    EXPECT_EQ(lab.RemainingCommands, remaining);
    EXPECT_EQ(lab.CurHostName + lab.ModePrompt, prompt);
    EXPECT_TRUE(console.Text().ends_with(prompt + c.line + "\r\n" + c.answer + "\r\n" + prompt + "\r\n"))
        << console.Text();
    for (const auto& line : c.after) EXPECT_TRUE(type(line)) << line;
    EXPECT_EQ(lab.CompletedInstructions, completed + 1);
  }
}

}  // namespace
