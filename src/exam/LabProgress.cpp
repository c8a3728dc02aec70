#include "exam/LabProgress.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/Db.h"
#include "common/Text.h"

namespace exam {

namespace {

std::string Numbered(std::size_t i) { return "instruction " + std::to_string(i + 1); }

std::string PlaceName(const std::string& place) { return place.rfind("interface ", 0) == 0 ? place.substr(10) : place; }

std::string Says(const FactKey& key, const Fact& value) { return FactName(key) + ": " + value.Text(); }

// The value differs from the one asked in letter case only.
bool CaseOnly(const Fact& now, const Fact& goal) {
  return (now.caseMatters || goal.caseMatters) && now.items.size() == goal.items.size() &&
         common::IEquals(now.Text(), goal.Text());
}

// Why a value that differs only in letter case is another value.
std::string CaseReason(const FactKey& key) {
  if (key.setting.find("password") != std::string::npos || key.setting.find("secret") != std::string::npos)
    return " A password is case-sensitive.";
  if (key.setting == "host name")
    return " A router keeps its name as typed, letter case included: its prompt shows it, and a peer that checks "
           "it (PPP CHAP, for one) reads it so.";
  if (key.setting == "vtp domain")
    return " Switches share VLANs only within a domain of exactly that name, letter case included.";
  return " Letter case counts here.";
}

// An access list is read from its top, and every entry typed goes to its end.
bool OutOfOrder(const FactKey& key, const Fact& now) {
  return now.shape == FactShape::Ordered && !now.items.empty() && key.place.rfind("access-list ", 0) == 0;
}

// The lines to type stand on lines of their own under the sentence.
std::string WithMend(std::string text, const LineMend& mend) {
  if (mend.lines.empty()) return text;
  text += " " + mend.intro + ":";
  for (const auto& line : mend.lines) text += "\r\n    " + line;
  return text;
}

}  // namespace

LabProgress::LabProgress(LabNetwork& network, std::vector<LabInstruction> instructions)
    : db_(&network.db()),
      instructions_(std::move(instructions)),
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

std::vector<std::string> LabProgress::FirstThatWorks(const NetworkConsole& console,
                                                     const std::vector<std::vector<std::string>>& tries,
                                                     const std::function<bool(const DeviceFacts&)>& holds) const {
  for (const auto& lines : tries) {
    if (lines.empty()) continue;
    // Tried on the network as it stands, then undone.
    common::Transaction tried(*db_);
    NetworkConsole trial(*db_);
    trial.StandAt(console.Where());
    if (std::all_of(lines.begin(), lines.end(), [&](const std::string& l) { return trial.Type(l).taken; }) &&
        holds(trial.Facts()))
      return lines;
  }
  return {};
}

void LabProgress::FindWriters(const std::string& device, const FactKey& key, const Fact& now) {
  for (const auto& goal : goals_)
    if (goal.device == device && goal.facts.count(key)) return;
  if (unasked_[device].count(key)) return;
  bool asked = false;
  for (std::size_t i = 0; i < goals_.size(); ++i) {
    InstructionGoal& goal = goals_[i];
    if (goal.empty || goal.device != device) continue;
    const Fact left = FactIn(goal.after, key, now);
    if (now.Same(left)) continue;
    FactWriter writer;
    {
      common::Transaction tried(*db_);
      NetworkConsole trial(*db_);
      trial.StandAt(goal.start);
      std::map<std::string, std::string> entries;
      if (!goal.startEntry.empty()) entries[EntryKey(device, trial.Context())] = goal.startEntry;
      TypeInstruction(trial, instructions_[i], entries,
                      [&](const ExpectedRow& row, const NetworkConsole::Line& line, const ConsolePlace& at) {
                        if (!writer.lines.empty() || !line.taken || !line.wrote) return;
                        if (!FactIn(trial.Facts(), key, now).Same(left)) return;
                        writer.lines.push_back(row.command);
                        auto entry = entries.find(EntryKey(device, at.context));
                        if (!at.context.empty() && entry != entries.end()) writer.entry = entry->second;
                      });
    }
    if (writer.lines.empty()) continue;
    goal.facts[key] = left;
    goal.before[key] = left;
    goal.writers[key] = std::move(writer);
    asked = true;
  }
  if (!asked) unasked_[device].insert(key);
}

std::string LabProgress::WrongPlace(const Change& c, LineMend& mend) const {
  if (c.now.items.empty()) return "";
  for (std::size_t j = Current(); j < goals_.size(); ++j) {
    if (complete_[j] || goals_[j].device != c.device) continue;
    for (const auto& [other, goal] : goals_[j].facts) {
      if (other.setting != c.key.setting || other.place == c.key.place || other.place.empty()) continue;
      if (!c.now.Same(goal) && !c.now.PartOf(goal)) continue;
      std::string text = (j == Current() ? std::string("This instruction") : "Instruction " + std::to_string(j + 1)) +
                         " asks for that on " + PlaceName(other.place) + ", not on " + PlaceName(c.key.place) + ".";
      auto writer = goals_[j].writers.find(other);
      if (writer == goals_[j].writers.end()) return text;
      std::vector<std::string> there;
      if (!writer->second.entry.empty()) there.push_back(writer->second.entry);
      there.insert(there.end(), writer->second.lines.begin(), writer->second.lines.end());
      // Names of their own: a lambda may not capture a structured binding everywhere we build.
      const FactKey& askedKey = other;
      const Fact& asked = goal;
      auto putThere = [&](const DeviceFacts& f) {
        Fact held = FactIn(f, askedKey, asked);
        return held.Same(asked) || held.PartOf(asked);
      };
      // What this place held comes back first: the line of the instruction
      // that asks for it, or the line taken back with "no", in its longest
      // form the device takes (a shorter one may take back more).
      std::vector<std::vector<std::string>> tries;
      auto addTry = [&](std::vector<std::string> undo) {
        undo.insert(undo.end(), there.begin(), there.end());
        tries.push_back(std::move(undo));
      };
      for (const auto& g : goals_)
        if (g.device == c.device && g.facts.count(c.key) && g.writers.count(c.key)) addTry(g.writers.at(c.key).lines);
      auto words = common::Split(c.line.command, ' ');
      for (std::size_t n = words.size(); n >= 1 && words[0] != "no"; --n)
        addTry({"no " + common::Join(std::vector<std::string>(words.begin(), words.begin() + n), " ")});
      mend.lines = FirstThatWorks(
          c.console, tries, [&](const DeviceFacts& f) { return putThere(f) && FactIn(f, c.key, c.was).Same(c.was); });
      if (mend.lines.empty()) mend.lines = FirstThatWorks(c.console, {there}, putThere);
      mend.intro = "To put it there, type";
      return text;
    }
  }
  return "";
}

std::string LabProgress::NoteOnChange(const Change& c, const std::vector<bool>& wasComplete) const {
  std::optional<std::size_t> owner;
  for (std::size_t i = 0; i < goals_.size(); ++i) {
    if (!goals_[i].facts.count(c.key) || goals_[i].device != c.device) continue;
    if (!owner || (complete_[*owner] && !complete_[i])) owner = i;
  }
  LineMend mend, there;
  if (!owner) {
    std::string wrongPlace = WrongPlace(c, there);
    if (!wrongPlace.empty()) return WithMend(wrongPlace, there);
    return "Taken, but this lab does not ask for " + FactName(c.key) + ".";
  }
  const std::size_t i = *owner;
  const Fact& goal = goals_[i].facts.at(c.key);
  if (c.now.Same(goal) || c.now.PartOf(goal))
    return i > Current() ? "Taken for " + Numbered(i) + ", which comes later." : std::string();
  // Taking back a value that was not the one asked for starts it again.
  if (c.now.Same(goals_[i].before.at(c.key)) && !c.was.Same(goal) && !c.was.PartOf(goal)) return "";
  std::string note;
  if (wasComplete[i] && !complete_[i])
    note = "This undoes " + Numbered(i) + ": " + Says(c.key, c.now) + ", where it asks for " + goal.Text() + ".";
  else
    note = Says(c.key, c.now) + ", where " + (i == Current() ? std::string("this instruction") : Numbered(i)) +
           " asks for " + goal.Text() + ".";
  auto writer = goals_[i].writers.find(c.key);
  auto asked = [&](const DeviceFacts& f) { return FactIn(f, c.key, goal).Same(goal); };
  if (CaseOnly(c.now, goal)) {
    note += CaseReason(c.key);
    if (writer != goals_[i].writers.end()) {
      std::vector<std::string> entered = writer->second.lines;
      if (!writer->second.entry.empty()) entered.insert(entered.begin(), writer->second.entry);
      mend = {"To mend it, type", FirstThatWorks(c.console, {writer->second.lines, entered}, asked)};
    }
  } else if (OutOfOrder(c.key, c.now)) {
    note += " Each entry typed goes to the end of the list.";
    if (writer != goals_[i].writers.end()) {
      std::vector<std::string> again{"no " + c.key.place};
      again.insert(again.end(), writer->second.lines.begin(), writer->second.lines.end());
      mend = {"To write it again in the order asked, type", FirstThatWorks(c.console, {again}, asked)};
    }
  }
  std::string wrongPlace = WrongPlace(c, there);
  if (!wrongPlace.empty()) note += " " + wrongPlace;
  return WithMend(note, mend.lines.empty() ? there : mend);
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
  auto like = [&](const FactKey& key) -> const Fact& {
    return held_[device].count(key) ? held_[device].at(key) : old.at(key);
  };
  for (const auto& key : changed) FindWriters(device, key, FactIn(held_[device], key, like(key)));
  Judge(console);

  std::vector<std::string> notes;
  for (const auto& key : changed) {
    const Fact was = FactIn(old, key, like(key)), now = FactIn(held_[device], key, like(key));
    std::string note = NoteOnChange({console, line, device, key, was, now}, wasComplete);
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
