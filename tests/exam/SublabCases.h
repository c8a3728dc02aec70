// Ways a learner works through a shipped sublab: its expected lines, in the
// order listed, with some lines replaced or added. The faults never reach
// DONE and the console says what is wrong; the alternatives reach DONE.
// Shared by the core tests and the window tests, which show the longest
// answer of each sublab in the lab console's window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ExamSupport.h"

namespace examtest {

struct ListedLine {
  std::string device, text;
  // Where the sublab lists it, and where it leaves the console.
  std::string prompt, next;
};

// The sublab's expected lines, device by device.
std::vector<ListedLine> ListedLines(const std::string& sublab);
// The shipped sublabs' names, in sublab order.
std::vector<std::string> ShippedSublabNames();

// In place of the listed line "DEVICE COMMAND" (its first one, or the one
// after `earlier` others alike), the lines given (none: it is left out);
// with `after`, those lines follow it. A line led by "!" is the one whose
// answer the case names; the line kMendLines stands for the lines that
// answer tells to type, each typed in turn.
struct Change {
  std::string at;
  std::vector<std::string> lines;
  bool after = false;
  std::size_t earlier = 0;
};
Change Instead(std::string at, std::vector<std::string> lines, std::size_t earlier = 0);
Change After(std::string at, std::vector<std::string> lines);
inline constexpr const char* kMendLines = "<the lines the answer names>";

struct Case {
  std::string sublab;
  std::vector<Change> changes;
  std::string said;  // printed under the line led by "!"; empty: nothing is checked
};

// The lines of a case as the learner types them, device by device.
std::vector<ListedLine> CaseLines(const Case& c, std::string& error);

// The lines an answer tells the learner to type: those under a sentence
// that ends in "type:", each on a line of its own, indented.
std::vector<std::string> MendLines(const std::string& answer);

struct Walked {
  bool done = false, everDone = false;
  std::string said;  // under the line led by "!"
  // The lines an answer named, with what the console printed under each
  // that the device did not take, and the answers to them that call them
  // "not asked"; the instructions complete before and after them.
  std::vector<std::string> mendLines, mendRefused, mendNotAsked;
  int doneBeforeMend = 0, doneAfterMend = 0;
  std::string text;
  std::string error;  // the case does not fit its sublab
};

// Types a case as a learner at the lab console; a line of another device
// moves the console there through the diagram, and where the diagram
// refuses (its instruction is not current) that device's lines are not
// typed. With `followMend`, the lines the named answer tells to type are
// typed right after it; with `toNamed`, nothing is typed after the named
// line.
Walked Walk(const Case& c, bool followMend = false, bool toNamed = false);

// What a learner may get wrong, and what the console says about it.
const std::vector<Case>& Faults();
// Other lines that leave the devices as the listed ones do.
const std::vector<Case>& Alternatives();
// Slips a router takes back (a sub-interface made by mistake, a static
// translation the wrong way round, a network in the wrong OSPF area): the
// answer names the line that takes it back, and with the lines it names
// typed, the lab reaches DONE.
const std::vector<Case>& TakenBack();
// The case without the lines its answer names: the slip left standing.
Case WithoutMend(Case c);

// What the console printed under the line led by "!", above its new prompt
// (and the DONE lines under it).
std::string Printed(const Walked& w);
// For every expected line that sets something where it is typed, each
// other value of that setting the device takes in its place (another
// number, another keyword the device offers there, the line with or
// without "no"), found by trying them on the lab's network: the device
// then holds another value than the line leaves, or, for a line that
// writes the value the device already held, a value the line typed after
// it would put back. The answer names the value the instruction asks for.
// `missing` names each line that writes the value held for which no other
// value was found.
std::vector<Case> WrongValues(const std::string& sublab, std::vector<std::string>& missing);

}  // namespace examtest
