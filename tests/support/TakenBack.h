// A line taken back as on a router: the table of undos, what a device holds
// (as the lab judge and the shows read it), and a learner who types a line,
// takes it back and types it again, checking that the undo leaves the device
// as it was and that the line typed again leaves what it left the first time.
// The shipped labs' lines and the command tree's lines are checked by it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "exam/LabNetwork.h"

namespace testsupport {

enum class Way {
  No,       // the undo lines take the line back
  Another,  // a router has none: the slip (another value) is typed first, then the line
  None,     // a router has no undo at all: the reason says why
};

// How a line is taken back, found by its first words as the console read
// them (keywords in full; "*" stands for any one word). The longest match
// holds. In an undo, "$N" is the line's word N (from 0), "$*" the whole
// line, and "$again N" the device's earlier lines that begin with the
// line's first N words: a numbered access list goes as a whole, and its
// earlier entries are typed again; a statement typed again with another
// option goes, and the earlier one is typed again.
struct Undo {
  const char* line;
  std::vector<const char*> lines;
  Way way = Way::No;
  const char* reason = "";  // Way::Another, Way::None: why a router has no undo
};

const std::vector<Undo>& Undos();
// The undo of the line read as `words`; nullptr when the table has none.
const Undo* UndoOf(const std::vector<std::string>& words);
// The lines `undo` types for the line read as `words`, where `earlier` are
// the lines the device took before it, that line last.
std::vector<std::string> UndoLines(const Undo& undo, const std::vector<std::string>& words,
                                   const std::vector<std::string>& earlier);

// What the device the console is on holds, by name: its facts, its
// variables with the routing statements kept there, its rows in the three
// routing tables and, on a switch, its ports' secure addresses and the
// static MAC entries.
using Held = std::map<std::string, std::string>;
Held ReadHeld(exam::NetworkConsole& c);
// What differs, one line each.
std::string Differences(const Held& expected, const Held& got);

// A learner at a console who types each line, then takes it back, then
// types it again.
class Learner {
 public:
  // `execToo`: lines of the EXEC modes are taken back as well (a clock set,
  // a saved configuration); otherwise they set nothing to take back.
  explicit Learner(exam::NetworkConsole& c, bool execToo = false) : c_(c), execToo_(execToo) {}

  // Types `line` where the console stands; false when the device refuses it.
  bool TypeAndTakeBack(const std::string& line);

  std::vector<std::string> faults;
  int takenBack = 0;
  // The line last typed as the console read it, and whether it changed
  // what the device holds.
  std::string lastCommand;
  bool lastChanged = false;

 private:
  void Take(const std::string& line, const std::string& typed);
  void Fault(const std::string& line, const std::string& what);

  exam::NetworkConsole& c_;
  bool execToo_;
  std::map<std::string, std::vector<std::string>> typed_;  // device -> the lines it took, as read
};

}  // namespace testsupport
