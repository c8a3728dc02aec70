// Every shipped guided sublab walked as candidates walk it: its expected
// commands in the order listed, with each line also typed into the
// simulator's console on the default network beside it (the simulator takes
// every expected command, prints its response, and ends in the same mode);
// abbreviated, with joined interface names; and with the lines of each
// instruction in every order, a mode left early and entered again as
// needed. Each walk reaches DONE and a score of 10. The sublabs' content is
// checked against the lab console's own network too: every expected line is
// taken, every instruction asks for something, and no instruction undoes an
// earlier one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "ExamSupport.h"
#include "common/Text.h"
#include "console/Terminal.h"
#include "exam/InstructionGoals.h"
#include "exam/LabDb.h"
#include "exam/LabNetwork.h"
#include "exam/LabProgress.h"
#include "exam/LabWindows.h"
#include "support/TypedConsole.h"

namespace {

struct Row {
  std::string command, prompt, next, response;
  // The row that entered the sub-mode this row is typed in (the interface,
  // line or routing process it configures), or empty.
  std::string entry;
};
struct Instruction {
  std::string device;
  std::vector<Row> rows;
};
struct Sublab {
  std::string name;
  std::vector<Instruction> instructions;
};

std::vector<Sublab> ShippedSublabs() {
  testsupport::DataDir();
  auto db = common::Db::OpenCopy(exam::LabDatabaseFile().string());
  std::vector<Sublab> out;
  for (auto& s : db.Query("SELECT \"index\", sublabnane FROM sublab ORDER BY \"index\"").rows) {
    Sublab sub{s[1].Text(), {}};
    for (auto& i : exam::ReadLabInstructions(db, s[0].Int())) {
      Instruction ins{i.device, {}};
      for (auto& r : i.rows)
        ins.rows.push_back({r.command, r.prompt, r.next, exam::IsNill(r.response) ? std::string() : r.response, ""});
      sub.instructions.push_back(std::move(ins));
    }
    // A row in a sub-mode belongs to the interface, line or routing process
    // that the last row entering that sub-mode on its device names.
    std::map<std::string, std::map<std::string, std::string>> entered;  // device -> prompt -> line
    for (auto& ins : sub.instructions)
      for (auto& r : ins.rows) {
        if (r.prompt.rfind("(config-", 0) == 0) r.entry = entered[ins.device][r.prompt];
        if (r.next != r.prompt) entered[ins.device][r.next] = r.command;
      }
    out.push_back(std::move(sub));
  }
  return out;
}

const std::vector<Sublab>& Sublabs() {
  static const std::vector<Sublab> all = ShippedSublabs();
  return all;
}

std::vector<std::string> SublabNames() {
  std::vector<std::string> names;
  for (auto& s : Sublabs()) names.push_back(s.name);
  return names;
}

int Depth(const std::string& p) {
  if (p.empty()) return 0;
  if (p == ">") return 1;
  if (p == "#") return 2;
  return p == "(config)#" ? 3 : 4;
}

bool LeavesMode(const Row& r) { return Depth(r.next) < Depth(r.prompt); }

// The default network's device that plays a lab's device: the menu
// switches are its 2950.
std::string SimulatorDevice(const std::string& labDevice) {
  return labDevice.size() == 2 && labDevice[0] == 'S' ? "2950" : labDevice;
}

// An interface line as a candidate may type it with the number glued to
// the type: "int s0", "int fa0/12", "int s0.1 point" (`shortForm`) or
// "interface serial0", "interface fastethernet0/3". Other lines as listed.
std::string Joined(const std::string& command, bool shortForm) {
  static const std::map<std::string, std::string> shortType{
      {"serial", "s"}, {"ethernet", "e"}, {"fastethernet", "fa"}, {"vlan", "vlan"}};
  auto words = common::Split(command, ' ');
  if (words.size() < 3 || words[0] != "interface" || !std::isdigit(static_cast<unsigned char>(words[2][0])))
    return command;
  std::string type = common::ToLower(words[1]);
  std::string out = (shortForm ? "int " + shortType.at(type) : "interface " + type) + words[2];
  for (std::size_t i = 3; i < words.size(); ++i)
    out += " " + (shortForm && words[i] == "point-to-point" ? std::string("point") : words[i]);
  return out;
}

enum class Spelling { AsListed, Abbreviated, Joined };

// The simulator's console on the default network, typed into line by line
// beside the lab console.
struct Simulator {
  Simulator() {
    con.Open();
    testsupport::TypeLines(con, {""});
  }
  void MoveTo(const std::string& labDevice) { testsupport::MoveConsoleTo(s, con, SimulatorDevice(labDevice)); }
  // False when the simulator refused the line; `printed` gets what it
  // printed for it.
  bool Type(const std::string& line, std::string& printed) {
    int before = Refusals();
    std::size_t length = con.tctConsole().Text().size();
    testsupport::TypeLines(con, {line});
    printed = con.tctConsole().Text().substr(std::min(length, con.tctConsole().Text().size()));
    return Refusals() == before;
  }
  int Refusals() const {
    int n = 0;
    for (auto text : {"Command Not Found", "ambigious command", "incomplete command", "command is disabled"})
      n += testsupport::CountPrinted(con, text);
    return n;
  }
  common::Db db = testsupport::ShippedDb();
  store::Session s{db};
  console::FixedClock clock{10, 0};
  console::Terminal con{s, nullptr, nullptr, &clock};
};

// A candidate at the lab console of one sublab.
class Candidate {
 public:
  Candidate(const Sublab& sublab, Simulator* simulator) : at_(sublab.name), simulator_(simulator) {
    if (simulator_) simulator_->MoveTo(lab().CurLabDevice);
  }
  exam::LabState& lab() { return at_.lab; }

  // Types a line (`listed` as the lab lists it); true when the lab console
  // took it (and the simulator beside it, when there is one, took it too,
  // printed every line of the lab's response and is in the same mode).
  bool Type(const std::string& line, const std::string& listed = "", const std::string& response = "") {
    bool menu = lab().SwitchMenuMode;
    const std::string context = lab().Network->console().Context();
    at_.Type(line);
    if (!lab().CmdMatched) return false;
    // The sub-mode the console is in, named by the listed line that entered it.
    const std::string now = lab().Network->console().Context();
    if (now.empty())
      entered_.clear();
    else if (now != context)
      entered_ = listed.empty() ? line : listed;
    if (simulator_ && !menu) {
      std::string printed;
      EXPECT_TRUE(simulator_->Type(line, printed))
          << "the simulator refuses '" << line << "' on " << lab().CurLabDevice;
      for (auto& shown : common::Split(response, '\n')) {
        std::string text = common::Trim(common::CollapseBlanks(common::Trim(shown)));
        EXPECT_NE(common::CollapseBlanks(printed).find(text), std::string::npos)
            << "the simulator does not print '" << text << "' for '" << line << "':\n"
            << printed;
      }
      if (!lab().LabDone) {
        EXPECT_EQ(store::PromptOf(simulator_->s.pos.Mode), lab().ModePrompt) << "after '" << line << "'";
      }
    }
    return true;
  }

  void FollowInstruction() {
    if (lab().InstructionDevice == lab().CurLabDevice) return;
    at_.FollowInstruction();
    entered_.clear();
    if (simulator_) simulator_->MoveTo(lab().CurLabDevice);
  }

  // The lines that bring the console from where it stands to `prompt` in
  // the sub-mode `entry` enters: up to privileged mode, then down again.
  std::vector<std::string> WayTo(const std::string& prompt, const std::string& entry) {
    const std::string& at = lab().ModePrompt;
    if (at == prompt && (Depth(prompt) < 4 || entered_ == entry)) return {};
    std::vector<std::string> way;
    if (at == ">") way.push_back("enable");
    if (Depth(at) >= 3) way.push_back("end");
    if (prompt == ">") way.push_back("exit");
    if (prompt == "(vlan)#") way.push_back("vlan database");
    if (Depth(prompt) >= 3 && prompt != "(vlan)#") way.push_back("configure terminal");
    if (Depth(prompt) == 4 && prompt != "(vlan)#") way.push_back(entry);
    return way;
  }

  // The row as a candidate in a hurry types it: every keyword cut to the
  // fewest letters the device still reads as the same command, in capitals;
  // values (names, passwords, addresses) as they stand.
  std::string Abbreviated(const Row& row) {
    auto read = [&](const std::string& line) {
      common::Transaction tried(lab().Network->db());  // undone at once
      exam::NetworkConsole probe = lab().Network->console();
      auto typed = probe.Type(line);
      return typed.taken ? typed.command : std::string();
    };
    std::string full = read(row.command);
    if (full.empty() || row.prompt.empty()) return row.command;
    auto words = common::Split(row.command, ' ');
    for (auto& word : words) {
      for (std::size_t n = 1; n < word.size(); ++n) {
        std::string kept = word;
        word = kept.substr(0, n);
        for (char& ch : word) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (read(common::Join(words, " ")) == full) break;
        word = kept;
      }
    }
    return common::Join(words, " ");
  }

  examtest::ShippedSublab at_;

 private:
  Simulator* simulator_;
  std::string entered_;
};

class GuidedLab : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    for (auto& s : Sublabs())
      if (s.name == GetParam()) sublab_ = &s;
    ASSERT_TRUE(sublab_);
  }

  // Walks the sublab with the rows of instruction `permuted` typed in
  // `order`, the others as listed. A row whose prompt is not where the
  // console stands is reached through privileged mode; an instruction whose
  // last listed row leaves a mode ends where that row leaves the console.
  // False for an order a device cannot take: the switch menu's choice not
  // first, or the entries of an access list in another order (another list).
  bool Walk(std::size_t permuted, const std::vector<std::size_t>& order, Simulator* simulator,
            Spelling spelling = Spelling::AsListed) {
    if (permuted < sublab_->instructions.size() && !Possible(sublab_->instructions[permuted], order)) return false;
    int interfaces = 0;
    Candidate c(*sublab_, simulator);
    for (std::size_t n = 0; n < sublab_->instructions.size(); ++n) {
      const Instruction& ins = sublab_->instructions[n];
      if (ins.rows.empty()) continue;
      EXPECT_EQ(c.lab().CurInstructionNo, static_cast<int>(n) + 1);
      c.FollowInstruction();
      for (std::size_t k = 0; k < ins.rows.size(); ++k) {
        const Row& row = ins.rows[n == permuted ? order[k] : k];
        for (auto& line : c.WayTo(row.prompt, row.entry))
          EXPECT_TRUE(c.Type(line)) << "on the way to " << row.prompt << ": " << line;
        std::string line = row.command;
        if (spelling == Spelling::Abbreviated) line = c.Abbreviated(row);
        if (spelling == Spelling::Joined && Joined(row.command, true) != row.command)
          line = Joined(row.command, interfaces++ % 2 == 0);
        EXPECT_TRUE(c.Type(line, row.command, row.response))
            << "typed as '" << line << "': '" << row.command << "' at " << row.prompt << " on " << ins.device;
        // A mode left before the rest of the instruction's work (a line
        // that sets something where it stands) is typed does not finish it.
        bool workLeft = false;
        for (std::size_t later = k + 1; later < ins.rows.size(); ++later) {
          const Row& r = ins.rows[n == permuted ? order[later] : later];
          workLeft = workLeft || (r.next == r.prompt && !r.prompt.empty());
        }
        if (LeavesMode(row) && workLeft) {
          EXPECT_FALSE(c.lab().Progress->Complete(n)) << "'" << row.command << "' typed early finished it";
          EXPECT_FALSE(c.lab().LabDone);
        }
      }
      const Row& last = ins.rows.back();
      if (LeavesMode(last)) {
        for (auto& line : c.WayTo(last.next, last.entry)) EXPECT_TRUE(c.Type(line)) << "back to " << last.next;
      }
      EXPECT_TRUE(c.lab().Progress->Complete(n)) << "instruction " << n + 1;
      if (HasFailure()) return true;
      // Past a permuted instruction the walk is the listed one, walked to
      // DONE by the identity order already.
      if (n == permuted && !std::is_sorted(order.begin(), order.end())) return true;
    }
    EXPECT_TRUE(c.lab().LabDone);
    EXPECT_TRUE(c.at_.console->LockedForGood());
    EXPECT_FALSE(c.at_.console->ClockRunning());
    EXPECT_EQ(c.lab().CompletedInstructions, c.lab().InstructionCount);
    EXPECT_EQ(exam::LabScore::ScoreText(c.lab()), "10  ");
    EXPECT_TRUE(c.at_.ui.messages.empty()) << c.at_.ui.messages.front();
    return true;
  }

  static bool Possible(const Instruction& ins, const std::vector<std::size_t>& order) {
    for (std::size_t k = 0; k < order.size(); ++k) {
      if (ins.rows[order[k]].prompt.empty() && k != 0) return false;
      for (std::size_t later = k + 1; later < order.size(); ++later) {
        auto list = [&](std::size_t i) {
          auto words = common::Split(ins.rows[i].command, ' ');
          return words.size() >= 3 && words[0] == "access-list" ? words[1] : std::string();
        };
        if (!list(order[k]).empty() && list(order[k]) == list(order[later]) && order[later] < order[k]) return false;
      }
    }
    return true;
  }

  examtest::FixtureLabs home_{""};  // a user folder of the test's own
  const Sublab* sublab_ = nullptr;
};

TEST_P(GuidedLab, ItsCommandsAreTheSimulatorsInTheListedOrder) {
  Simulator simulator;
  EXPECT_TRUE(Walk(sublab_->instructions.size(), {}, &simulator));
}

// The same walk with every keyword abbreviated, in capitals: the lab takes
// what the simulator takes, in every mode the labs use.
TEST_P(GuidedLab, TheSimulatorsAbbreviationsReachDone) {
  Simulator simulator;
  EXPECT_TRUE(Walk(sublab_->instructions.size(), {}, &simulator, Spelling::Abbreviated));
}

// The same walk with every interface named as "int s0", "interface
// serial0", "int s0.1 point", "int fa0/12".
TEST_P(GuidedLab, JoinedInterfaceNamesReachDone) {
  Simulator simulator;
  EXPECT_TRUE(Walk(sublab_->instructions.size(), {}, &simulator, Spelling::Joined));
}

// Lines that do not depend on each other leave the same device in any
// order; a mode left early is entered again, and the instruction is done
// only where its last line leaves the console.
TEST_P(GuidedLab, EveryOrderOfAnInstructionsLinesReachesDone) {
  for (std::size_t n = 0; n < sublab_->instructions.size(); ++n) {
    std::vector<std::size_t> order(sublab_->instructions[n].rows.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    int walked = 0;
    do {
      SCOPED_TRACE("instruction " + std::to_string(n + 1));
      if (Walk(n, order, nullptr)) ++walked;
      if (HasFailure()) return;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_GE(walked, 1);
  }
}

// What each instruction asks for, worked out on the lab's network: every
// expected line is one the device takes, every instruction asks for a
// setting, a place or a line, and no instruction changes what an earlier
// one set (else the lab could never hold them all at once).
TEST_P(GuidedLab, EveryInstructionAsksForSomethingNoneUndoesAnother) {
  examtest::ShippedSublab at(sublab_->name);
  const exam::LabProgress& p = *at.lab.Progress;
  std::map<std::pair<std::string, exam::FactKey>, std::pair<std::size_t, exam::Fact>> set;
  for (std::size_t i = 0; i < p.InstructionCount(); ++i) {
    const exam::InstructionGoal& goal = p.Goal(i);
    EXPECT_TRUE(goal.refused.empty()) << "instruction " << i + 1 << " refused: " << goal.refused.front();
    EXPECT_TRUE(goal.empty || !goal.facts.empty() || goal.place || !goal.typedLines.empty()) << i + 1;
    for (const auto& [key, fact] : goal.facts) {
      auto [it, fresh] = set.insert({{goal.device, key}, {i, fact}});
      EXPECT_TRUE(fresh || it->second.second.Same(fact))
          << "instruction " << i + 1 << " changes " << exam::FactName(key) << ", set by instruction "
          << it->second.first + 1;
    }
  }
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name;
  for (char ch : info.param) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, GuidedLab, ::testing::ValuesIn(SublabNames()), TestName);

}  // namespace

namespace {

// What the lab menus offer: ten labs, each with sublabs, one of them on a
// switch reached through its console menu.
TEST(GuidedLabContent, TenLabsOfSublabsOneThroughTheSwitchMenu) {
  testsupport::DataDir();
  auto db = common::Db::OpenCopy(exam::LabDatabaseFile().string());
  EXPECT_EQ(
      db.Scalar("SELECT COUNT(DISTINCT labs.\"index\") FROM labs INNER JOIN sublab ON labs.\"index\" = sublab.ref "
                "WHERE labs.\"index\" BETWEEN 1 AND 10")
          ->Int(),
      10);
  EXPECT_GE(db.Scalar("SELECT COUNT(*) FROM comrestble")->Int(), 150);
  EXPECT_GE(db.Scalar("SELECT COUNT(*) FROM instructions WHERE device IN ('S1', 'S3')")->Int(), 1);
  std::size_t rows = 0;
  for (auto& s : Sublabs())
    for (auto& i : s.instructions) rows += i.rows.size();
  EXPECT_EQ(static_cast<long long>(rows), db.Scalar("SELECT COUNT(*) FROM comrestble")->Int());
  // A flash card fits its window: no line is cut at its edge.
  for (auto& r : db.Query("SELECT sublabnane, flashcard FROM sublab").rows)
    for (std::string line : common::Split(r[1].Text(), '\n')) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      EXPECT_LE(line.size(), 60u) << r[0].Text() << ": " << line;
    }
}

}  // namespace

namespace {

// Sub-lab 5's flash card: from R2, ping 192.168.1.1 answers once RIP runs
// on both routers, and not before; R2's routing table then reads as the card
// says.
TEST(GuidedLabContent, TheRipCardsPingAnswersOnceRipRunsOnBothRouters) {
  const Sublab* rip = nullptr;
  for (auto& s : Sublabs())
    if (s.name == "RIP between R1 and R2") rip = &s;
  ASSERT_TRUE(rip);
  auto db = common::Db::OpenCopy(exam::LabDatabaseFile().string());
  auto card = db.Scalar("SELECT flashcard FROM sublab WHERE sublabnane = ?", {rip->name})->Text();
  EXPECT_NE(common::CollapseBlanks(card).find("ping 192.168.1.1 answers once RIP runs"), std::string::npos) << card;
  Simulator simulator;
  auto answers = [&] {
    std::string printed;
    simulator.Type("ping 192.168.1.1", printed);
    return printed.find("Success rate is 100 percent") != std::string::npos;
  };
  std::string device;
  for (const auto& ins : rip->instructions) {
    if (ins.device != device) simulator.MoveTo(device = ins.device);
    for (const auto& row : ins.rows) {
      std::string printed;
      if (device == "R2" && row.command == "router rip") {
        simulator.Type("end", printed);
        EXPECT_FALSE(answers());
        simulator.Type("configure terminal", printed);
      }
      EXPECT_TRUE(simulator.Type(row.command, printed)) << row.command;
    }
  }
  EXPECT_TRUE(answers());
  // The card's reading of show ip route: R1's LAN learned by RIP, marked R,
  // beside R2's own link marked C.
  EXPECT_NE(common::CollapseBlanks(card).find("R RIP, D EIGRP, O OSPF"), std::string::npos) << card;
  std::string table;
  ASSERT_TRUE(simulator.Type("show ip route", table));
  table = common::CollapseBlanks(table);
  EXPECT_NE(table.find("R 192.168.1.0/24 [120/1] via 10.1.1.1"), std::string::npos) << table;
  EXPECT_NE(table.find("C 10.1.1.0 is directly connected, Serial0"), std::string::npos) << table;
}

}  // namespace
