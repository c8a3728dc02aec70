// The harness's contract: options, script syntax, exit codes, and
// transcripts through the real interpreter.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "common/Paths.h"
#include "common/Text.h"
#include "configfiles/SaveConfig.h"
#include "support/ScratchDir.h"
#include "support/TypedConsole.h"

namespace {

struct Outcome {
  int code = -1;
  std::string out;
};

// Runs the harness over a user folder of its own, so that no lab list
// edited on this machine takes part.
Outcome RunScript(const std::string& args, const std::string& script, std::string* errors = nullptr) {
  const testsupport::ScratchDir dir("kestrine-script");
  const std::filesystem::path in = dir / "script.txt", err = dir / "stderr.txt";
  std::ofstream(in, std::ios::binary) << script;
  std::string cmd = "XDG_DATA_HOME='" + dir.path().string() + "' " + KESTRINE_SCRIPT + " " + args + " < '" +
                    in.string() + "' 2>'" + err.string() + "'";
  Outcome r;
  FILE* p = popen(cmd.c_str(), "r");
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (errors) {
    std::ifstream read(err, std::ios::binary);
    errors->assign(std::istreambuf_iterator<char>(read), {});
  }
  return r;
}

std::string Tail(const std::string& out, const std::string& from) {
  auto pos = out.find(from);
  return pos == std::string::npos ? "<" + from + " not found in>\n" + out : out.substr(pos);
}

// The output without its empty lines: what the prompts and messages say,
// whatever blank lines the commands' own answers leave.
std::string Printed(const std::string& out) {
  std::string result;
  std::size_t b = 0;
  while (b < out.size()) {
    std::size_t e = out.find('\n', b);
    if (e == std::string::npos) e = out.size();
    if (e > b) result += out.substr(b, e - b) + "\n";
    b = e + 1;
  }
  return result;
}

TEST(Script, OptionsAndExitCodes) {
  struct Case {
    std::string args, script;
    int code;
  } cases[] = {
      {"", "\n", 0},
      {"--mode router --time 23:59 --answers yes,no,cancel", "\n", 0},
      {"--mode bogus", "\n", 2},
      {"--time 24:00", "\n", 2},
      {"--answers maybe", "\n", 2},
      {"--data", "\n", 2},
      {"--frobnicate", "\n", 2},
      {"", "\n{FOO}\n", 2},
      {"", "\n{UP", 2},
      {"--data /nonexistent", "\n", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(RunScript(c.args, c.script).code, c.code) << c.args << " " << c.script;
}

TEST(Script, KeysLinesAndModes) {
  Outcome r = RunScript("", "\n");
  EXPECT_EQ(r.out.find('\r'), std::string::npos);
  EXPECT_TRUE(r.out.starts_with("The router simulator is a software-based tool"));
  EXPECT_TRUE(r.out.ends_with("Press \"Return\" to start\nR1>\n"));
  EXPECT_TRUE(RunScript("--mode switch", "\n").out.ends_with("to start\n2950>\n"));
  // A backslash joins the next line without Enter; braces name keys.
  EXPECT_TRUE(RunScript("--mode router", "\nena\\\nble\nex{BACKSPACE}{BACKSPACE}{{}\n")
                  .out.ends_with("R1>enable\nR1#{\nCommand Not Found\nR1#\n"));
}

TEST(Script, ModesThroughTheInterpreter) {
  Outcome r = RunScript("",
                        "\nenable\nconfigure terminal\ninterface serial 0\nexit\nrouter rip\nend\n"
                        "configure terminal\nline console 0\n{CTRL+Z}disable\nenable\nexit\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(Printed(Tail(r.out, "R1>enable")),
            "R1>enable\n"
            "R1#configure terminal\n"
            "Enter configuration commands, one per line.  End with CNTL/Z.\n"
            "R1(config)#interface serial 0\n"
            "R1(config-if)#exit\n"
            "R1(config)#router rip\n"
            "R1(config-router)#end\n"
            "R1#configure terminal\n"
            "Enter configuration commands, one per line.  End with CNTL/Z.\n"
            "R1(config)#line console 0\n"
            "R1(config-line)#\n"
            "%SYS-5-CONFIG_I: Configured from console by console\n"
            "R1#disable\n"
            "R1>enable\n"
            "R1#exit\n"
            "R1>\n");
  // exit in user mode logs out.
  EXPECT_EQ(RunScript("", "\nexit\n").out, "Press \"Return\" to start\n");
}

TEST(Script, ReloadIsAnsweredFromTheList) {
  const std::string script = "\nenable\nreload\n\n";
  struct Case {
    std::string answers, tail;
    int code;
  } cases[] = {
      {"--answers yes",
       "R1#reload\n\nBuilding configuration\n\n\nSimulated Bootstrap, Version 5.0, RELEASE SOF \nR1>\nR1>\n", 0},
      {"--answers NO", "R1#reload\n\n\n\nSimulated Bootstrap, Version 5.0, RELEASE SOF\nR1>\nR1>\n", 0},
      {"--answers cancel", "R1#reload\n\nR1#\nR1#\n", 0},
      {"", "R1#reload\n\nR1#\n", 3},  // the question left unanswered
  };
  for (const auto& c : cases) {
    Outcome r = RunScript(c.answers, script);
    EXPECT_EQ(r.code, c.code) << c.answers;
    EXPECT_EQ(Tail(r.out, "R1#reload"), c.tail) << c.answers;
  }
}

TEST(Script, HostileLinesAreOrdinaryText) {
  std::string longLine(300, 'w');
  std::string script = "\n";
  for (std::string line :
       std::vector<std::string>{"show 'x", "ena%", "en_", "'", "%", "_", "ping '; drop table device; --", longLine})
    script += line + "\n" + line + " ?" + line.substr(0, 2) + "?\n";
  script += "enable\nconfigure terminal\nhostname O'Brien%_\n" + longLine + "\nint ?\n";
  Outcome r = RunScript("", script);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out.find("Internal error"), std::string::npos) << r.out;
  EXPECT_TRUE(r.out.ends_with("#\n")) << r.out;
}

// A device line moves the console as the diagram's Select & Exit does and
// types no Enter; a name no device carries ends the run.
TEST(Script, DeviceLinesMoveTheConsole) {
  Outcome r = RunScript("", "\nenable\n{DEVICE R2}\nenable\n{DEVICE PC1}\n{DEVICE 2950}\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(Printed(Tail(r.out, "R1>enable")), "R1>enable\nR1#\nR2>enable\nR2#\nPC1:\n2950>\n");

  std::string errors;
  r = RunScript("", "\n{DEVICE R2}\nenable\n{DEVICE R9}\nenable\n", &errors);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(errors.find("\"R9\""), std::string::npos) << errors;
  EXPECT_EQ(r.out.find("R2#enable"), std::string::npos) << "nothing is typed after the unknown name";
}

// After a device line the first answer of every kind starts on a line of
// its own: a show, a ping's failure, a telnet's failure, an error message.
TEST(Script, TheFirstAnswerAfterADeviceLineHasItsOwnLine) {
  Outcome r = RunScript("--time 10:00",
                        "\n{DEVICE R2}\nshow clock\n{DEVICE PC1}\nping 10.9.9.9\n{DEVICE 2950}\ntelnet 10.9.9.9\n"
                        "{DEVICE R3}\nshow bogus\n");
  EXPECT_EQ(r.code, 0);
  std::string out = Printed(Tail(r.out, "R2>show clock"));
  for (const char* line : {"R2>show clock\n10:0", "PC1:ping 10.9.9.9\nTrying 10.9.9.9\n",
                           "2950>telnet 10.9.9.9\n% Unrecognized host or address, or protocol not running.\n2950>\n",
                           "R3>show bogus\nCommand Not Found\nR3>\n"})
    EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
}

// A learner's session through the harness: the textbook's joined interface
// names, a global line typed on an interface, a telnet refused for want of
// a vty password, then a chain of telnets left one level at a time.
TEST(Script, TelnetChainJoinedNamesAndGlobalLinesAsALearnerTypesThem) {
  Outcome r = RunScript("--time 10:00",
                        "\n{DEVICE R1}\nen\nconf t\nint s0\nip add 10.1.1.1 255.255.255.0\nno shut\n"
                        "router rip\nnetwork 10.1.1.0\nend\n"
                        "{DEVICE R2}\nen\nconf t\nint s0\nip add 10.1.1.2 255.255.255.0\nno shut\nhostname Core\n"
                        "router rip\nnetwork 10.1.1.0\nend\n"
                        "{DEVICE R1}\nen\ntelnet 10.1.1.2\n"
                        "{DEVICE Core}\nen\nconf t\nline vty 0 4\npassword vty\nlogin\nend\n"
                        "{DEVICE R1}\nen\ntelnet 10.1.1.2\nvty\ntelnet 10.1.1.2\nvty\nexit\nexit\nshow sessions\n");
  EXPECT_EQ(r.code, 0);
  std::string out = Printed(Tail(r.out, "R1>en"));
  for (const char* line :
       {"R1(config)#int s0\nR1(config-if)#ip add 10.1.1.1 255.255.255.0\n", "Core(config)#router rip\n",
        "R1#telnet 10.1.1.2\nPassword required, but none set\n[Connection to 10.1.1.2 closed by "
        "foreign host]\nR1#\n",
        "password:***\nCore>telnet 10.1.1.2\npassword:***\nCore>exit\nCore>exit\nR1#show sessions\n"
        "% No connections open\nR1#\n"})
    EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
}

// A line prints its answer right under it, however the output before it
// ended: a line recalled with Up after a paging turned by Space, a line
// finished after a help list.
TEST(Script, ALineAnswersRightUnderItselfAfterPagingOrHelp) {
  for (const char* typed : {"show running-config\n     {UP}{UP}\n", "show cl?ock\n"}) {
    SCOPED_TRACE(typed);
    Outcome r = RunScript("--time 10:00", std::string("\nenable\nshow clock\n") + typed);
    EXPECT_EQ(r.code, 0);
    const auto last = r.out.rfind("R1#show clock\n");
    ASSERT_NE(last, std::string::npos) << r.out;
    EXPECT_TRUE(r.out.substr(last).starts_with("R1#show clock\n10:0")) << r.out;
  }
}

// A sub-interface that exists is entered again without its type, however
// the interface is spelt and from wherever it is typed; a new one without
// its type is incomplete and leaves the console in the sub-interface it was
// in.
TEST(Script, AnExistingSubInterfaceIsEnteredAgainWithoutItsType) {
  const std::string made =
      "\nenable\nconfigure terminal\ninterface serial 0.1 point-to-point\nip address 10.9.9.1 255.255.255.0\n";
  for (const char* again : {"interface serial 0.1", "int s 0.1", "in se 0.1", "int s0.1", "interface serial0.1"})
    for (const char* from : {"exit", "interface ethernet 0", "line vty 0 4"}) {
      SCOPED_TRACE(std::string(from) + ", then " + again);
      Outcome r = RunScript("--time 10:00", made + from + "\n" + again + "\nip address 10.9.9.5 255.255.255.0\nend\n" +
                                                "show ip interface brief\n");
      EXPECT_EQ(r.code, 0);
      EXPECT_NE(r.out.find(std::string(again) + "\nR1(config-subif)#ip address 10.9.9.5"), std::string::npos) << r.out;
      EXPECT_NE(common::ToLower(r.out).find("serial0.1    10.9.9.5 "), std::string::npos) << r.out;
    }

  Outcome r = RunScript("--time 10:00", made + "interface serial 0.2\nip address 10.9.8.1 255.255.255.0\nend\n" +
                                            "show ip interface brief\n");
  EXPECT_NE(r.out.find("R1(config-subif)#interface serial 0.2\nincomplete command\nR1(config-subif)#ip address"),
            std::string::npos)
      << r.out;
  EXPECT_NE(common::ToLower(r.out).find("serial0.1    10.9.8.1 "), std::string::npos) << r.out;
  EXPECT_EQ(common::ToLower(r.out).find("serial0.2"), std::string::npos) << r.out;

  // In a slot: the lab's Serial0/0.100.
  r = RunScript("--time 10:00 --lab \"Frame relay sub-interfaces\"",
                "enable\nconfigure terminal\ninterface serial 0/0.100 point-to-point\nexit\nint s0/0.100\n"
                "exit\ninterface serial 0/0.100\nint s0/0.101\n");
  EXPECT_NE(r.out.find("Branch(config)#int s0/0.100\nBranch(config-subif)#exit\nBranch(config)#interface serial "
                       "0/0.100\nBranch(config-subif)#int s0/0.101\nincomplete command\nBranch(config-subif)#"),
            std::string::npos)
      << r.out;
}

class ScriptLoad : public testsupport::ConsoleOverShippedDb {
 protected:
  void SetUp() override { common::SetUserDir(scratch_.path()); }
  std::filesystem::path Scratch(const std::string& name) { return scratch_ / name; }
  const testsupport::ScratchDir scratch_{"kestrine-script-load"};
};

// --load takes a saved configuration and an export as the console's buttons
// do, --lab a lab as Load the Lab: the console goes on at the first device
// of the loaded network, where the first line typed runs, whether or not a
// Return went before it. Without a load, keys over the start text do
// nothing until Return starts the console.
TEST_F(ScriptLoad, TheFirstLineAfterALoadRunsAtTheLoadedDevice) {
  con.Open();
  testsupport::TypeLines(con, {"", "enable", "configure terminal", "hostname Edge", "end"});
  auto saved = Scratch("edge.con");
  ASSERT_TRUE(configfiles::SaveConfig(s, saved));
  Outcome r = RunScript("--load " + saved.string(), "enable\n{DEVICE R2}\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(Printed(Tail(r.out, "Press")), "Press \"Return\" to start\nEdge>enable\nEdge#\nR2>\n");
  r = RunScript("--load " + saved.string(), "\nenable\n");
  EXPECT_EQ(Printed(Tail(r.out, "Press")), "Press \"Return\" to start\nEdge>\nEdge>enable\nEdge#\n");

  auto exported = std::filesystem::path(testsupport::DataDir()) / "labs" / "rip-basic.exp";
  r = RunScript("--load " + exported.string(), "en\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.out.ends_with("to start\nR1>en\nR1#\n")) << r.out;

  r = RunScript("--time 10:00 --lab \"RIP on three routers\"", "en\nshow clock\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(Printed(Tail(r.out, "Press")).find("Press \"Return\" to start\nR1>en\nR1#show clock\n10:0"),
            std::string::npos)
      << r.out;

  r = RunScript("--time 10:00", "en\nshow clock\n");
  EXPECT_TRUE(Printed(Tail(r.out, "Press")).starts_with("Press \"Return\" to start\nR1>show clock\n10:0")) << r.out;
}

// Reload answered No brings back the loaded file's network, whatever was
// typed since; a lab is loaded again the same way.
TEST_F(ScriptLoad, ReloadBringsBackTheLoadedNetwork) {
  con.Open();
  testsupport::TypeLines(con, {"", "enable", "configure terminal", "hostname Edge", "end"});
  auto saved = Scratch("edge.con");
  ASSERT_TRUE(configfiles::SaveConfig(s, saved));
  const std::string typed = "\nenable\nconfigure terminal\nhostname Changed\nend\nreload\nenable\n";
  Outcome r = RunScript("--answers no --load " + saved.string(), typed);
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.out.ends_with("RELEASE SOF\nEdge>enable\nEdge#\n")) << r.out;
  r = RunScript("--answers no --lab \"OSPF in a single area\"", typed);
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.out.ends_with("RELEASE SOF\nR1>enable\nR1#\n")) << r.out;
}

// A refused file or lab ends the run before the first key, with the
// loader's reason on standard error.
TEST_F(ScriptLoad, ARefusedFileOrLabTypesNothing) {
  auto empty = Scratch("empty.con");
  std::ofstream(empty, std::ios::binary) << "";
  auto missing = Scratch("missing.exp");
  auto text = Scratch("notes.txt");
  std::ofstream(text, std::ios::binary) << "hello\r\n";
  auto cut = Scratch("cut.exp");
  std::ofstream(cut, std::ios::binary) << "<2501>\r\n[R1]\r\nhostname:R1\r\n<routing information>\r\n";
  auto unknown = Scratch("unknown.con");
  std::ofstream(unknown, std::ios::binary) << "<9999>\r\n[R1]\r\nhostname:R1\r\n";
  struct Case {
    std::string args, reason;
  } cases[] = {
      {"--load " + empty.string(), "empty.con"},
      {"--load " + missing.string(), "missing.exp"},
      {"--load " + text.string(), "notes.txt"},
      {"--load " + cut.string(), "cut short"},
      {"--load " + unknown.string(), "line 1: 9999 is not a model of the catalogue"},
      {"--lab \"No such lab\"", "No such lab"},
  };
  for (const auto& c : cases) {
    std::string errors;
    Outcome r = RunScript(c.args, "\nenable\n", &errors);
    EXPECT_EQ(r.code, 4) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_NE(errors.find(c.reason), std::string::npos) << c.args << ": " << errors;
  }
  EXPECT_EQ(RunScript("--load a.con --lab b", "\n").code, 2);
}

}  // namespace
