/*
 * Works out the correcting lines the lab console offers. Candidate take-back commands are formed
 * from a typed command. LinesFrom adds the lines that walk the prompt from one place to the next.
 * Each candidate list is typed on the lab network inside a transaction that is never committed, so
 * trying it leaves the network as it was. A candidate counts only if every line is taken and
 * actually does something, and the device then meets the caller's test. FirstThatWorks keeps the
 * first such list in the caller's order.
 */
#include "exam/LabMends.h"

#include <algorithm>

#include "common/Text.h"
#include "exam/InstructionGoals.h"

namespace exam {

// WithMend("x", {"type", {"a", "b"}}) gives "x type:\r\n    a\r\n    b".
std::string WithMend(std::string text, const LineMend& mend) {
  if (mend.lines.empty()) return text;
  text += " " + mend.intro + ":";
  for (const auto& line : mend.lines) text += "\r\n    " + line;
  return text;
}

std::vector<std::string> TakeBackForms(const std::string& command) {
  auto words = common::Split(command, ' ');
  if (words.empty() || words[0].empty()) return {};
  if (words[0] == "no") {
    // A bare "no" has nothing to take back.
    if (words.size() < 2) return {};
    return {common::Join(std::vector<std::string>(words.begin() + 1, words.end()), " ")};
  }
  std::vector<std::string> out;
  // "network 10 area 1" gives "no network 10 area 1", "no network 10 area", "no network 10" and
  // then "no network".
  for (std::size_t n = words.size(); n >= 1; --n)
    out.push_back("no " + common::Join(std::vector<std::string>(words.begin(), words.begin() + n), " "));
  return out;
}

std::vector<std::string> PlaceTakeBackForms(const std::string& command) {
  auto forms = TakeBackForms(command);
  std::reverse(forms.begin(), forms.end());
  return forms;
}

std::vector<std::string> LinesFrom(const ConsolePlace& from, const std::vector<Step>& steps) {
  std::vector<std::string> out;
  ConsolePlace now = from;
  for (const auto& step : steps) {
    if (now != step.at) {
      const int depth = PromptDepth(now.prompt), to = PromptDepth(step.at.prompt);
      const bool vlanDb = step.at.prompt == "(vlan)#", inVlanDb = now.prompt == "(vlan)#";
      // From depth 1 to a depth-4 step, this emits enable, configure terminal, the step's entry
      // line and then the step.
      if (depth == 1 && to >= 2) out.push_back("enable");
      if (inVlanDb)
        out.push_back("exit");  // applies the VLAN database's changes, back in privileged mode
      else if (depth >= 3 && (to <= 2 || vlanDb))
        out.push_back("end");
      if (vlanDb) {
        if (!inVlanDb) out.push_back("vlan database");
      } else if (to >= 3 && (depth <= 2 || inVlanDb)) {
        out.push_back("configure terminal");
      }
      if (!vlanDb && to == 4 && !step.entry.empty()) out.push_back(step.entry);
      // Going from depth 4 to depth 3 needs an exit, not an end.
      if (!vlanDb && to == 3 && depth == 4 && !inVlanDb) out.push_back("exit");
    }
    out.push_back(step.line);
    now = step.at;
  }
  return out;
}

bool Works(common::Db& db, const NetworkConsole::Place& from, const std::vector<std::string>& lines,
           const FactsHold& holds) {
  // An empty list never counts as working.
  if (lines.empty()) return false;
  // Tried on the network as it stands, then undone.
  common::Transaction tried(db);
  NetworkConsole trial(db);
  trial.StandAt(from);
  for (const auto& text : lines) {
    auto line = trial.Type(text);
    const bool moved = ConsolePlace{trial.Prompt(), trial.Context()} != line.at;
    // A refused line fails the try. So does a line that neither wrote, moved the console nor
    // stayed silent.
    if (!line.taken || (!line.wrote && !moved && !line.answer.empty())) return false;
  }
  return holds(trial.Facts());
}

std::vector<std::string> FirstThatWorks(common::Db& db, const NetworkConsole::Place& from,
                                        const std::vector<std::vector<std::string>>& tries, const FactsHold& holds) {
  for (const auto& lines : tries)
    if (Works(db, from, lines, holds)) return lines;
  return {};
}

NetworkConsole::Line TypeStep(NetworkConsole& trial, const std::string& device, const Step& step) {
  // The console moves only when the device, prompt or context differ. The entry line is typed only
  // when the move still left the wrong context.
  if (trial.LabDevice() != device || trial.Prompt() != step.at.prompt || trial.Context() != step.at.context) {
    trial.MoveTo(device, step.at.prompt);
    if (!step.at.context.empty() && trial.Context() != step.at.context && !step.entry.empty()) trial.Type(step.entry);
  }
  return trial.Type(step.line);
}

}  // namespace exam
