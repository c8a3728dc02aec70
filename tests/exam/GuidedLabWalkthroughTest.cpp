// Every shipped guided sublab walked as candidates walk it: in the order
// its rows are listed, with each line also typed into the simulator on the
// default network (the simulator takes every expected command, in the mode
// the lab shows for it, and ends in the same mode), and then in every order
// its prompts allow within each instruction, to DONE and a score of 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "ExamSupport.h"
#include "common/Text.h"
#include "console/Terminal.h"
#include "exam/LabConsole.h"
#include "exam/LabDb.h"
#include "exam/LabWindows.h"
#include "exam/SimulatorCommands.h"
#include "store/DataSource.h"
#include "support/TypedConsole.h"

namespace {

struct Row {
  std::string command, prompt, next, response;
  // The row that entered the sub-mode this row is typed in (the interface,
  // line or routing process it configures), or empty.
  std::string entry;
  // The access list whose entry the row adds, or empty.
  std::string accessList;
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
    for (auto& i :
         db.Query("SELECT \"index\", device FROM instructions WHERE ref = ? ORDER BY \"index\"", {s[0].Int()}).rows) {
      Instruction ins{i[1].Text(), {}};
      for (auto& c : db.Query("SELECT command, comprompt, resprompt, response FROM comrestble WHERE ref1 = ? ORDER BY "
                              "\"index\"",
                              {i[0].Int()})
                         .rows)
        ins.rows.push_back({c[0].Text(), exam::PromptOf(c[1].Text()), exam::PromptOf(c[2].Text()),
                            exam::IsNill(c[3].Text()) ? std::string() : c[3].Text(), "", ""});
      sub.instructions.push_back(std::move(ins));
    }
    // A row in a sub-mode belongs to the interface, line or routing process
    // that the last row entering that sub-mode on its device names.
    std::map<std::string, std::map<std::string, std::string>> entered;  // device -> prompt -> line
    for (auto& ins : sub.instructions)
      for (auto& r : ins.rows) {
        if (r.prompt.rfind("(config-", 0) == 0) r.entry = entered[ins.device][r.prompt];
        if (r.next != r.prompt) entered[ins.device][r.next] = r.command;
        auto words = common::Split(r.command, ' ');
        if (words.size() >= 3 && words[0] == "access-list") r.accessList = words[1];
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

// The default network's device that plays a lab's device: the menu
// switches are its 2950.
std::string SimulatorDevice(const std::string& labDevice) {
  return labDevice.size() == 2 && labDevice[0] == 'S' ? "2950" : labDevice;
}

// Where "exit" and "end" take a device's console.
std::optional<std::string> Left(const std::string& line, const std::string& prompt) {
  if (line == "end") return prompt == ">" || prompt.empty() ? std::nullopt : std::optional<std::string>("#");
  if (prompt == "(config)#" || prompt == "(vlan)#") return "#";
  if (prompt.rfind("(config", 0) == 0) return "(config)#";
  if (prompt == "#") return ">";
  return std::nullopt;
}

// A row that leaves a mode (exit, end) closes its instruction's work: it
// is taken only after the rows listed before it.
bool LeavesMode(const Row& r) {
  auto depth = [](const std::string& p) {
    if (p.empty()) return 0;
    if (p == ">") return 1;
    if (p == "#") return 2;
    return p == "(config)#" ? 3 : 4;
  };
  return depth(r.next) < depth(r.prompt);
}

bool LeavingRowsAfterTheirPredecessors(const Instruction& ins, const std::vector<std::size_t>& order) {
  for (std::size_t k = 0; k < order.size(); ++k)
    if (LeavesMode(ins.rows[order[k]]))
      for (std::size_t later = k + 1; later < order.size(); ++later)
        if (order[later] < order[k]) return false;
  return true;
}

// The entries of one access list in the order they are listed: another
// order is another list.
bool ListEntriesInOrder(const Instruction& ins, const std::vector<std::size_t>& order) {
  for (std::size_t k = 0; k < order.size(); ++k)
    for (std::size_t later = k + 1; later < order.size(); ++later) {
      const Row &a = ins.rows[order[k]], &b = ins.rows[order[later]];
      if (!a.accessList.empty() && a.accessList == b.accessList && order[later] < order[k]) return false;
    }
  return true;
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

// The row that leaves the mode row `k` has just entered, when one is
// listed later in the instruction with rows between them.
const Row* EarlyLeaveAfter(const Instruction& ins, std::size_t k) {
  for (std::size_t j = k + 2; j < ins.rows.size(); ++j)
    if (LeavesMode(ins.rows[j]) && ins.rows[j].prompt == ins.rows[k].next && ins.rows[k].prompt != ins.rows[k].next)
      return &ins.rows[j];
  return nullptr;
}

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
  Candidate(const Sublab& sublab, std::shared_ptr<exam::SimulatorCommands> commands, Simulator* simulator)
      : sublab_(sublab), simulator_(simulator), commands_(commands) {
    lab.DsnName = exam::kLabDsn;
    lab.SelectedSublab = sublab.name;
    lab.Commands = std::move(commands);
    console.OpenSublab();
    if (!lab.SwitchMenuMode) console.Enter();
    if (simulator_) simulator_->MoveTo(lab.CurLabDevice);
  }

  // Types a line; true when the lab console took it (and the simulator
  // beside it, when there is one, took it too, printed every line of the
  // lab's response and is in the same mode).
  bool Type(const std::string& line, const std::string& response = "") {
    bool menu = lab.SwitchMenuMode;
    console.Type(line);
    console.Enter();
    if (!lab.CmdMatched) return false;
    if (simulator_ && !menu) {
      std::string printed;
      EXPECT_TRUE(simulator_->Type(line, printed)) << "the simulator refuses '" << line << "' on " << lab.CurLabDevice;
      for (auto& shown : common::Split(response, '\n')) {
        std::string text = common::Trim(common::CollapseBlanks(common::Trim(shown)));
        EXPECT_NE(common::CollapseBlanks(printed).find(text), std::string::npos)
            << "the simulator does not print '" << text << "' for '" << line << "':\n"
            << printed;
      }
      if (!lab.LabDone) {
        EXPECT_EQ(store::PromptOf(simulator_->s.pos.Mode), lab.ModePrompt) << "after '" << line << "'";
      }
    }
    return true;
  }

  // Moves the console to the current instruction's device, as Show Network
  // and Select & Exit do.
  void FollowInstruction() {
    if (lab.InstructionDevice == lab.CurLabDevice) return;
    console.OpenDiagram();
    ASSERT_TRUE(exam::LabDiagram::SelectDevice(lab, console, lab.InstructionDevice + "*", ui));
    if (simulator_) simulator_->MoveTo(lab.CurLabDevice);
  }

  // The lines that bring the console from where it is to the prompt and
  // the interface, line or routing process of `target`: leaving modes and
  // entering them again with commands already typed, never a line that
  // would count as a row of the current instruction not yet typed.
  std::optional<std::vector<std::string>> WayTo(const Row& target, const Instruction& current) {
    using Place = std::pair<std::string, std::string>;  // prompt, the entry of its sub-mode
    Place start{lab.ModePrompt, Entry(lab.ModeEntry)};
    std::map<Place, std::vector<std::string>> seen{{start, {}}};
    std::deque<Place> queue{start};
    auto expectedHere = [&](const std::string& line, const std::string& prompt) {
      for (auto& r : current.rows)
        if (r.prompt == prompt && common::IEquals(r.command, line) && !Typed(r)) return true;
      return false;
    };
    // An unknown entry (after a move to another device) stands anywhere.
    auto in = [&](const Row& r, const Place& at) {
      return r.entry.empty() || at.second.empty() || Entry(r.entry) == at.second;
    };
    while (!queue.empty()) {
      Place at = queue.front();
      queue.pop_front();
      if (at.first == target.prompt && in(target, at)) return seen[at];
      std::vector<std::pair<std::string, Place>> moves;
      for (std::string line : {"exit", "end"})
        if (auto to = Left(line, at.first)) moves.push_back({line, {*to, ""}});
      for (auto& ins : sublab_.instructions)
        if (ins.device == lab.CurLabDevice)
          for (auto& r : ins.rows) {
            if (r.prompt != at.first || !Typed(r) || !in(r, at)) continue;
            std::string entry;
            if (r.next.rfind("(config-", 0) == 0) entry = r.prompt == r.next ? at.second : Entry(r.command);
            moves.push_back({r.command, {r.next, entry}});
          }
      for (auto& [line, to] : moves) {
        if (expectedHere(line, at.first) || seen.count(to)) continue;
        seen[to] = seen[at];
        seen[to].push_back(line);
        queue.push_back(to);
      }
    }
    return std::nullopt;
  }

  // A line that enters a sub-mode, as the simulator reads it.
  std::string Entry(const std::string& line) const {
    if (line.empty()) return line;
    return commands_->Resolve(lab.CurLabDevice, "(config)#", line).value_or(common::ToLower(line));
  }

  bool Typed(const Row& row) const { return typed_.count(&row) > 0; }
  void MarkTyped(const Row& row) { typed_.insert({&row, true}); }

  exam::LabState lab;
  examtest::RecordingUi ui;
  exam::LabConsole console{lab, ui};

 private:
  const Sublab& sublab_;
  Simulator* simulator_;
  std::shared_ptr<exam::SimulatorCommands> commands_;
  std::map<const Row*, bool> typed_;
};

class GuidedLab : public ::testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() {
    testsupport::DataDir();
    commands_ = std::make_shared<exam::SimulatorCommands>(exam::SimulatorDatabaseFile());
  }
  static void TearDownTestSuite() { commands_.reset(); }

  void SetUp() override {
    // The shipped lab database behind the lab data source.
    store::RegisterUserDsn(exam::kLabDsn, exam::LabDatabaseFile().string());
    for (auto& s : Sublabs())
      if (s.name == GetParam()) sublab_ = &s;
    ASSERT_TRUE(sublab_);
  }

  // Walks the sublab with the rows of instruction `permuted` typed in
  // `order`, the others as listed. False when the prompts do not allow
  // that order (a row's prompt cannot be reached when its turn comes, or a
  // row that leaves a mode comes before the rows it closes).
  // With `earlyLeave`, the instruction of that number has its mode-leaving
  // row typed too early once, right after the row that entered the mode it
  // leaves: the console leaves the mode, the instruction stays current.
  bool Walk(std::size_t permuted, const std::vector<std::size_t>& order, Simulator* simulator,
            Spelling spelling = Spelling::AsListed, std::size_t earlyLeave = std::string::npos) {
    if (permuted < sublab_->instructions.size() &&
        (!LeavingRowsAfterTheirPredecessors(sublab_->instructions[permuted], order) ||
         !ListEntriesInOrder(sublab_->instructions[permuted], order)))
      return false;
    int interfaces = 0;
    Candidate c(*sublab_, commands_, simulator);
    for (std::size_t n = 0; n < sublab_->instructions.size(); ++n) {
      const Instruction& ins = sublab_->instructions[n];
      if (ins.rows.empty()) continue;
      EXPECT_EQ(c.lab.CurInstructionNo, static_cast<int>(n) + 1);
      c.FollowInstruction();
      for (std::size_t k = 0; k < ins.rows.size(); ++k) {
        const Row& row = ins.rows[n == permuted ? order[k] : k];
        auto way = c.WayTo(row, ins);
        if (!way) {
          EXPECT_EQ(n, permuted) << "the listed order cannot reach " << row.prompt << " for '" << row.command << "'";
          return false;
        }
        for (auto& line : *way) EXPECT_TRUE(c.Type(line)) << "on the way to " << row.prompt << ": " << line;
        std::string line = row.command;
        if (spelling == Spelling::Abbreviated) line = Abbreviated(c.lab, row);
        if (spelling == Spelling::Joined && Joined(row.command, true) != row.command)
          line = Joined(row.command, interfaces++ % 2 == 0);
        EXPECT_TRUE(c.Type(line, row.response)) << "typed as '" << line << "'"
                                                << "'" << row.command << "' at " << row.prompt << " on " << ins.device;
        c.MarkTyped(row);
        if (n == earlyLeave && k + 1 < ins.rows.size()) {
          const Row* leaving = EarlyLeaveAfter(ins, k);
          if (!leaving) continue;
          int current = c.lab.CurInstructionNo, remaining = c.lab.RemainingCommands;
          EXPECT_TRUE(c.Type(leaving->command)) << "'" << leaving->command << "' leaves the mode";
          EXPECT_EQ(c.lab.ModePrompt, leaving->next);
          EXPECT_EQ(c.lab.RemainingCommands, remaining) << "an early '" << leaving->command << "' counted";
          EXPECT_EQ(c.lab.CurInstructionNo, current)
              << "an early '" << leaving->command << "' finished the instruction";
          EXPECT_FALSE(c.lab.LabDone);
        }
      }
    }
    EXPECT_TRUE(c.lab.LabDone);
    EXPECT_TRUE(c.console.LockedForGood());
    EXPECT_FALSE(c.console.ClockRunning());
    EXPECT_EQ(c.lab.CompletedInstructions, c.lab.InstructionCount);
    EXPECT_EQ(exam::LabScore::ScoreText(c.lab), "10  ");
    EXPECT_TRUE(c.ui.messages.empty()) << c.ui.messages.front();
    return true;
  }

  // The row as a candidate in a hurry types it: every keyword cut to the
  // fewest letters the simulator still reads as the same command, in
  // capitals; values (names, passwords, addresses) as they stand.
  static std::string Abbreviated(const exam::LabState& lab, const Row& row) {
    auto resolve = [&](const std::string& line) {
      return commands_->Resolve(lab.CurLabDevice, row.prompt, line, lab.ModeEntry);
    };
    auto full = resolve(row.command);
    if (!full) return row.command;  // not the tree's: the menu choice, exit, end
    auto words = common::Split(row.command, ' ');
    for (auto& word : words) {
      for (std::size_t n = 1; n < word.size(); ++n) {
        std::string kept = word;
        word = kept.substr(0, n);
        for (char& ch : word) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (resolve(common::Join(words, " ")) == full) break;
        word = kept;
      }
    }
    return common::Join(words, " ");
  }

  static std::shared_ptr<exam::SimulatorCommands> commands_;
  examtest::FixtureLabs home_{""};  // a user folder of the test's own
  const Sublab* sublab_ = nullptr;
};

std::shared_ptr<exam::SimulatorCommands> GuidedLab::commands_;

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
// serial0", "int s0.1 point", "int fa0/12": the lab reads a line as the
// simulator's console does.
TEST_P(GuidedLab, JoinedInterfaceNamesReachDone) {
  Simulator simulator;
  EXPECT_TRUE(Walk(sublab_->instructions.size(), {}, &simulator, Spelling::Joined));
}

// A candidate who leaves a mode before the instruction's work in it is
// done is not credited with the instruction: the lab goes on, and ends
// where its last row leaves the candidate.
TEST_P(GuidedLab, AnEarlyLeaveFinishesNoInstruction) {
  for (std::size_t n = 0; n < sublab_->instructions.size(); ++n) {
    SCOPED_TRACE("instruction " + std::to_string(n + 1));
    EXPECT_TRUE(Walk(sublab_->instructions.size(), {}, nullptr, Spelling::AsListed, n));
    if (HasFailure()) return;
  }
}

TEST_P(GuidedLab, EveryOrderThePromptsAllowReachesDone) {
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
