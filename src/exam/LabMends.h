// The lines the lab console tells a learner to type to put a slip right.
// Each is found by typing it on the lab's own network and rolling it back,
// so the console never offers a line the device refuses.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/Db.h"
#include "exam/DeviceFacts.h"
#include "exam/LabNetwork.h"

namespace exam {

// Lines the console tells a learner to type, and the sentence that leads
// them in.
struct LineMend {
  std::string intro;
  std::vector<std::string> lines;
};

// The sentence, then the lead-in and the lines to type, each on a line of
// its own under it; the sentence alone where there are no lines.
std::string WithMend(std::string text, const LineMend& mend);

// One line to type where it belongs: the place it is typed at and the line
// that enters that place (empty in global configuration).
struct Step {
  ConsolePlace at;
  std::string entry;
  std::string line;
};

// The ways a device may take back `command`, longest first: "no" and the
// command cut ever shorter ("no network 10.2.2.1 0.0.0.0 area 1", ...,
// "no network"); a command led by "no" is taken back without it.
std::vector<std::string> TakeBackForms(const std::string& command);
// The ways to take away a place `command` made (a sub-interface, a
// process), shortest first: the first the device takes names the place
// alone ("no interface serial 0.1"), without the keywords that set it up.
std::vector<std::string> PlaceTakeBackForms(const std::string& command);

// The steps as a learner types them from `from`: each preceded by the lines
// that bring the console to where it belongs (enable, configure terminal,
// the line that enters its interface or process, exit, end).
std::vector<std::string> LinesFrom(const ConsolePlace& from, const std::vector<Step>& steps);

// Types `lines` on a console of `db` standing at `from`, then rolls them
// back; true when the device took each of them and it did something there
// (changed the device or where the console stands, or printed nothing: a
// line answered with a refusal in the device's own words did nothing), and
// the device then holds what `holds` asks.
using FactsHold = std::function<bool(const DeviceFacts&)>;
bool Works(common::Db& db, const NetworkConsole::Place& from, const std::vector<std::string>& lines,
           const FactsHold& holds);
// The first of `tries` that works from `from`; empty when none does.
std::vector<std::string> FirstThatWorks(common::Db& db, const NetworkConsole::Place& from,
                                        const std::vector<std::vector<std::string>>& tries, const FactsHold& holds);

// Types a step on `trial` on `device` wherever the console stands: it moves
// there and enters the step's place first.
NetworkConsole::Line TypeStep(NetworkConsole& trial, const std::string& device, const Step& step);

// What the console says where no line it takes can put the sub-lab right.
inline constexpr const char* kStartAgain =
    "To start the sub-lab again, press Score Exit, then choose it again in the Lab Exercises menu.";

}  // namespace exam
