#include "exam/LabProgress.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/Text.h"

namespace exam {

namespace {

std::string Numbered(std::size_t i) { return "instruction " + std::to_string(i + 1); }

std::string PlaceName(const std::string& place) { return place.rfind("interface ", 0) == 0 ? place.substr(10) : place; }

std::string Says(const FactKey& key, const Fact& value) { return FactName(key) + ": " + value.Text(); }

// Why a value that differs only in letter case is another value.
std::string CaseHint(const FactKey& key, const Fact& now, const Fact& goal) {
  if (!now.caseMatters && !goal.caseMatters) return "";
  if (now.items.size() != goal.items.size() || !common::IEquals(now.Text(), goal.Text())) return "";
  if (key.setting.find("password") != std::string::npos || key.setting.find("secret") != std::string::npos)
    return " A password is case-sensitive.";
  if (key.setting == "host name")
    return " A router keeps its name as typed, letter case included: its prompt shows it, and a peer that checks "
           "it (PPP CHAP, for one) reads it so.";
  if (key.setting == "vtp domain")
    return " Switches share VLANs only within a domain of exactly that name, letter case included.";
  return " Letter case counts here.";
}

// A list is read from its top, and every entry typed goes to its end.
std::string OrderHint(const FactKey& key, const Fact& now) {
  if (now.shape != FactShape::Ordered || now.items.empty() || key.place.rfind("access-list ", 0) != 0) return "";
  return " Each entry typed goes to the end of the list: type no " + key.place +
         " and write the list again in the order asked.";
}

}  // namespace

LabProgress::LabProgress(LabNetwork& network, std::vector<LabInstruction> instructions)
    : instructions_(std::move(instructions)),
      goals_(WorkOutGoals(network, instructions_)),
      stood_(instructions_.size(), false),
      complete_(instructions_.size(), false) {
  for (const auto& ins : instructions_) {
    if (held_.count(ins.device)) continue;
    NetworkConsole look(network.db());
    if (look.MoveTo(ins.device, ">")) held_[ins.device] = look.Facts();
  }
  for (std::size_t i = 0; i < goals_.size(); ++i) complete_[i] = goals_[i].empty || (Holds(i) && !goals_[i].place);
}

bool LabProgress::Holds(std::size_t i) const {
  const InstructionGoal& goal = goals_[i];
  auto held = held_.find(goal.device);
  for (const auto& [key, fact] : goal.facts)
    if (held == held_.end() || !FactIn(held->second, key, fact).Same(fact)) return false;
  auto typed = typed_.find(goal.device);
  for (const auto& line : goal.typedLines)
    if (typed == typed_.end() || !typed->second.count(line)) return false;
  return true;
}

void LabProgress::Judge(const NetworkConsole& console) {
  const ConsolePlace here{console.Prompt(), console.Context()};
  // Where the console stands counts for the first instruction not done
  // only: passing through privileged mode on the way in is no leaving of
  // configuration mode asked for later.
  bool before = true;
  for (std::size_t i = 0; i < goals_.size(); ++i) {
    const InstructionGoal& goal = goals_[i];
    if (goal.empty) {
      complete_[i] = true;
      continue;
    }
    bool holds = Holds(i);
    if (!holds)
      stood_[i] = false;
    else if (before && goal.place && console.LabDevice() == goal.device && *goal.place == here)
      stood_[i] = true;
    complete_[i] = holds && (!goal.place || stood_[i]);
    before = before && complete_[i];
  }
}

std::size_t LabProgress::Current() const {
  auto it = std::find(complete_.begin(), complete_.end(), false);
  return static_cast<std::size_t>(it - complete_.begin());
}

std::size_t LabProgress::CompletedCount() const {
  return static_cast<std::size_t>(std::count(complete_.begin(), complete_.end(), true));
}

std::string LabProgress::WrongPlace(const std::string& device, const FactKey& key, const Fact& now) const {
  if (now.items.empty()) return "";
  for (std::size_t j = Current(); j < goals_.size(); ++j) {
    if (complete_[j] || goals_[j].device != device) continue;
    for (const auto& [other, goal] : goals_[j].facts) {
      if (other.setting != key.setting || other.place == key.place || other.place.empty()) continue;
      if (!now.Same(goal) && !now.PartOf(goal)) continue;
      return (j == Current() ? std::string("This instruction") : "Instruction " + std::to_string(j + 1)) +
             " asks for that on " + PlaceName(other.place) + ", not on " + PlaceName(key.place) + ": type " +
             other.place + " first.";
    }
  }
  return "";
}

std::string LabProgress::NoteOnChange(const std::string& device, const FactKey& key, const Fact& was, const Fact& now,
                                      const std::vector<bool>& wasComplete) const {
  std::optional<std::size_t> owner;
  for (std::size_t i = 0; i < goals_.size(); ++i) {
    if (!goals_[i].facts.count(key) || goals_[i].device != device) continue;
    if (!owner || (complete_[*owner] && !complete_[i])) owner = i;
  }
  if (!owner) {
    std::string there = WrongPlace(device, key, now);
    if (!there.empty()) return there;
    return "Taken, but this lab does not ask for " + FactName(key) + ".";
  }
  const std::size_t i = *owner;
  const Fact& goal = goals_[i].facts.at(key);
  if (now.Same(goal) || now.PartOf(goal))
    return i > Current() ? "Taken for " + Numbered(i) + ", which comes later." : std::string();
  // Taking back a value that was not the one asked for starts it again.
  if (now.Same(goals_[i].before.at(key)) && !was.Same(goal) && !was.PartOf(goal)) return "";
  std::string note;
  if (wasComplete[i] && !complete_[i])
    note = "This undoes " + Numbered(i) + ": " + Says(key, now) + ", where it asks for " + goal.Text() + ".";
  else
    note = Says(key, now) + ", where " + (i == Current() ? std::string("this instruction") : Numbered(i)) +
           " asks for " + goal.Text() + ".";
  note += CaseHint(key, now, goal) + OrderHint(key, now);
  std::string there = WrongPlace(device, key, now);
  if (!there.empty()) note += " " + there;
  return note;
}

std::string LabProgress::StillMissing(std::size_t i) const {
  const InstructionGoal& goal = goals_[i];
  auto held = held_.find(goal.device);
  std::vector<std::string> missing;
  for (const auto& [key, fact] : goal.facts) {
    Fact now = held == held_.end() ? Fact{} : FactIn(held->second, key, fact);
    if (!now.Same(fact)) missing.push_back(Says(key, now) + ", where it asks for " + fact.Text());
  }
  if (missing.empty()) return "";
  return "Instruction " + std::to_string(i + 1) + " is not done yet: " + common::Join(missing, "; ") + ".";
}

std::string LabProgress::AfterLine(NetworkConsole& console, const NetworkConsole::Line& line) {
  const std::vector<bool> wasComplete = complete_;
  const std::string& device = console.LabDevice();
  std::vector<FactKey> changed;
  DeviceFacts old;
  if (line.wrote) {
    DeviceFacts now = console.Facts();
    changed = ChangedFacts(held_[device], now);
    old = std::exchange(held_[device], std::move(now));
  }
  if (!line.command.empty()) typed_[device].insert(line.command);
  Judge(console);

  std::vector<std::string> notes;
  for (const auto& key : changed) {
    const Fact& like = held_[device].count(key) ? held_[device].at(key) : old.at(key);
    std::string note = NoteOnChange(device, key, FactIn(old, key, like), FactIn(held_[device], key, like), wasComplete);
    if (!note.empty() && std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
  }
  // Standing where the current instruction ends, with its work not done:
  // say what it still asks for.
  const ConsolePlace here{console.Prompt(), console.Context()};
  const std::size_t current = Current();
  if (current < goals_.size() && here != lastPlace_ && goals_[current].place && *goals_[current].place == here &&
      goals_[current].device == device && notes.empty()) {
    std::string missing = StillMissing(current);
    if (!missing.empty()) notes.push_back(missing);
  }
  lastPlace_ = here;
  return common::Join(notes, "\r\n");
}

}  // namespace exam
