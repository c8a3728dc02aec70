/*
 * Helpers for the exam tests. They open copies of the shipped question database and write a
 * question's four choice flags, either given directly or copied from the exam's key table.
 * FixtureLabs builds a lab database in a scratch folder from lab source text and registers it as
 * the lab data source, and its destructor removes the folder. ShippedSublab drives a LabConsole
 * over the shipped lab database. It passes one LabNetwork from each console to the next through a
 * function-local static. Each entry point calls testsupport::DataDir() before it asks for any
 * shipped path.
 */
#include "ExamSupport.h"

#include "LabSource.h"
#include "common/Paths.h"
#include "common/TextFile.h"
#include "exam/LabDb.h"
#include "exam/LabNetwork.h"
#include "exam/LabWindows.h"
#include "exam/QuestionDb.h"
#include "store/DataSource.h"
#include "support/ScratchDir.h"
#include "support/TestDb.h"

namespace examtest {

common::Db QuestionDbCopy() {
  testsupport::DataDir();
  return common::Db::OpenCopy(exam::ShippedQuestionDatabase().string());
}

// The table name goes through db.Ident, and the flags are bound in the order c1..c4, then id. An
// id with no row updates nothing.
void Answer(common::Db& db, const std::string& table, long long id, bool c1, bool c2, bool c3, bool c4) {
  db.Exec("UPDATE " + db.Ident(table) +
              " SET correctanswer1 = ?, correctanswer2 = ?, correctanswer3 = ?, correctanswer4 = ? WHERE ID = ?",
          {c1, c2, c3, c4, id});
}

// A correlated subquery copies the key table's four flags for the same ID. If the key has no row
// with that ID, the subquery gives NULL for all four.
void AnswerRight(common::Db& db, int exam, long long id) {
  std::string e = db.Ident(exam::ExamTable(exam)), k = db.Ident(exam::KeyTable(exam));
  db.Exec("UPDATE " + e + " SET (correctanswer1, correctanswer2, correctanswer3, correctanswer4) = (SELECT " +
              "correctanswer1, correctanswer2, correctanswer3, correctanswer4 FROM " + k + " WHERE " + k +
              ".ID = " + e + ".ID) WHERE ID = ?",
          {id});
}

// The order matters: the user folder points at the scratch folder, the schema runs on an empty Db,
// the source is written to labs.txt and loaded, the result is saved as kLabDbFile, and only then
// is the data source registered to that file.
FixtureLabs::FixtureLabs(const std::string& source) {
  testsupport::DataDir();
  dir = testsupport::NewScratchDir("vantry-labs");
  common::SetUserDir(dir);
  common::Db db;
  std::string schema;
  common::ReadTextFile(VANTRY_LAB_SCHEMA, schema);
  db.ExecScript(schema);
  common::WriteTextLines(dir / "labs.txt", {source});
  vantrydb::LoadLabSource(db, dir / "labs.txt");
  db.SaveTo((dir / exam::kLabDbFile).string());
  store::RegisterUserDsn(exam::kLabDsn, (dir / exam::kLabDbFile).string());
}

// The error_code overload of remove_all keeps a failed removal from throwing out of the
// destructor. The registered data source is left as it stands.
FixtureLabs::~FixtureLabs() {
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

// Only the data source name and the chosen sublab are set. Every other LabState field keeps its
// default.
exam::LabState FixtureLabs::Chosen(const std::string& sublab) const {
  exam::LabState lab;
  lab.DsnName = exam::kLabDsn;
  lab.SelectedSublab = sublab;
  return lab;
}

// Each lab starts with "lab N: name" and each sublab with "sublab N: name". Under an "instruction
// DEVICE: text" line, indented rows read "prompt command => next prompt", and "|" rows are printed
// responses. Cases covered include labs and sublabs listed out of number order, instructions with
// no commands, a "-" switch menu row, a lab numbered 11 and a lab with no sublabs.
const char* const kFixtureLabs = R"(
lab 2: Routing
sublab 7: Later sublab
instruction R1: x
  > enable => #
sublab 6: Earlier sublab
instruction R1: x
  > enable => #

lab 1: Basics
sublab 1: Two routers
description: Work on R1, then on R2.
diagram: marbeck-fig.gif
flashcard heading: Card heading
flashcard: first line
flashcard: second line
flashcard:     indented  as typed
instruction R1: Enter configuration mode.
  > enable => #
  # configure terminal => (config)#
  | Enter configuration commands, one per line.  End with CNTL/Z.
instruction R1: Rename the router and show the clock.
  (config)# hostname Edge => (config)#
  (config)# exit => #
  # show clock => #
  | 12:00:00.000 UTC Mon Mar 1 2027
instruction R2: Show the version on R2.
  > enable => #
  # show version => #
  | Version 12.0

sublab 2: Menu switch
instruction S1: Choose the command line.
  - k => >
  > enable => #

sublab 3: Nothing yet
instruction R1: Nothing to type.

sublab 4: Late start
instruction R1: No commands here.
instruction R1: Then privileged mode.
  > enable => #

sublab 5: Repeats
instruction R1: Describe both serial interfaces as WAN.
  > enable => #
  # configure terminal => (config)#
  (config)# interface serial 0 => (config-if)#
  (config-if)# description WAN => (config-if)#
  (config-if)# interface serial 1 => (config-if)#
  (config-if)# description WAN => (config-if)#
instruction R1: Leave configuration mode.
  (config-if)# end => #

lab 11: Beyond the menus
sublab 8: Never offered
instruction R1: x
  > enable => #

lab 3: Without sublabs
)";

namespace {

// Starts empty. ShippedSublab hands it to a new console and stores back whatever network
// OpenSublab leaves, so the next ShippedSublab reuses it.
std::shared_ptr<exam::LabNetwork>& SharedNetwork() {
  static std::shared_ptr<exam::LabNetwork> network;
  return network;
}

}  // namespace

ShippedSublab::ShippedSublab(const std::string& sublab) {
  testsupport::DataDir();
  store::RegisterUserDsn(exam::kLabDsn, exam::LabDatabaseFile().string());
  lab.DsnName = exam::kLabDsn;
  lab.SelectedSublab = sublab;
  // This must be set before the console is built and opened, so OpenSublab sees the network of the
  // previous sublab.
  lab.Network = SharedNetwork();
  console = std::make_unique<exam::LabConsole>(lab, ui);
  console->OpenSublab();
  SharedNetwork() = lab.Network;
  // Outside switch menu mode, one Enter starts the console, like a learner answering the opening
  // prompt.
  if (!lab.SwitchMenuMode) console->Enter();
}

// It keeps the text from the caret position before typing, clamped with std::min in case the text
// got shorter, and drops everything up to the first CRLF, which is the echoed line. For example,
// "enable\r\nR1#" gives "R1#". With no CRLF the result is empty.
std::string ShippedSublab::Type(const std::string& line) {
  std::size_t at = console->Caret();
  console->Type(line);
  console->Enter();
  std::string added = console->Text().substr(std::min(at, console->Text().size()));
  auto lineEnd = added.find("\r\n");
  return lineEnd == std::string::npos ? std::string() : added.substr(lineEnd + 2);
}

// Nothing happens when the console is already on the instruction's device. Otherwise the diagram
// is opened and the device is picked by its name with "*" appended.
void ShippedSublab::FollowInstruction() {
  if (lab.InstructionDevice == lab.CurLabDevice) return;
  console->OpenDiagram();
  exam::LabDiagram::SelectDevice(lab, *console, lab.InstructionDevice + "*", ui);
}

}  // namespace examtest
