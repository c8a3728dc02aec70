/*
 * Works out what each sublab instruction asks by typing its expected lines on a NetworkConsole
 * inside an uncommitted transaction, and diffing the device's facts after each line that writes.
 * WorkOutGoals drives TypeInstruction. Its callback records which lines changed which facts, and
 * the shared entries map keeps the line that entered each sub-mode. Facts that merely follow from
 * a spelled-out line are then dropped unless the network reads them.
 */
#include "exam/InstructionGoals.h"

#include <algorithm>
#include <set>

#include "common/Text.h"

namespace exam {

int PromptDepth(const std::string& prompt) {
  if (prompt.empty()) return 0;
  if (prompt == ">") return 1;
  if (prompt == "#") return 2;
  if (prompt == "(config)#") return 3;
  return 4;
}

bool PlaceIn(const DeviceFacts& facts, const Place& place) {
  return std::any_of(facts.begin(), facts.end(), [&](const auto& f) { return f.first.place == place; });
}

Fact FactIn(const DeviceFacts& facts, const FactKey& key, const Fact& like) {
  auto it = facts.find(key);
  if (it != facts.end()) return it->second;
  // The unset fact takes the shape and reading flags of like and holds no items, so it can stand
  // beside a present reading of the same setting.
  Fact none;
  none.shape = like.shape;
  none.caseMatters = like.caseMatters;
  none.networkReads = like.networkReads;
  none.weighsRoutesOnly = like.weighsRoutesOnly;
  none.takesEffect = like.takesEffect;
  none.outOfService = like.outOfService;
  return none;
}

namespace {

// Written by the same lines at the same place.
bool SameLines(const FactWriter& a, const FactWriter& b) { return a.lines == b.lines && a.at == b.at; }

// The lines spell the value out: each of its items stands in them.
bool Spelled(const Fact& fact, const std::vector<std::string>& lines) {
  const std::string typed = common::ToLower(common::Join(lines, " "));
  // An empty value is never spelled. The items {"frame-relay"} are spelled by "encapsulation
  // Frame-Relay", since both sides are lowered.
  return !fact.items.empty() && std::all_of(fact.items.begin(), fact.items.end(), [&](const std::string& item) {
    return typed.find(common::ToLower(item)) != std::string::npos;
  });
}

}  // namespace

bool FollowsFrom(const InstructionGoal& goal, const FactKey& key) {
  auto writer = goal.writers.find(key);
  // Returns false when the fact has no writer or its own lines spell it. Otherwise it is true only
  // when another fact written by the same lines at the same place is spelled by them; the cisco
  // type beside a spelled frame-relay encapsulation is one such fact.
  if (writer == goal.writers.end() || Spelled(goal.facts.at(key), writer->second.lines)) return false;
  return std::any_of(goal.writers.begin(), goal.writers.end(), [&](const auto& other) {
    return other.first != key && SameLines(other.second, writer->second) &&
           Spelled(goal.facts.at(other.first), other.second.lines);
  });
}

bool WrittenBySameLines(const InstructionGoal& goal, const FactKey& a, const FactKey& b) {
  auto wa = goal.writers.find(a), wb = goal.writers.find(b);
  return wa != goal.writers.end() && wb != goal.writers.end() && SameLines(wa->second, wb->second);
}

std::vector<FactKey> ChangedFacts(const DeviceFacts& before, const DeviceFacts& after) {
  std::set<FactKey> keys;
  for (const auto& [key, fact] : before) keys.insert(key);
  for (const auto& [key, fact] : after) keys.insert(key);
  std::vector<FactKey> changed;
  for (const auto& key : keys) {
    auto a = before.find(key), b = after.find(key);
    const Fact& like = a != before.end() ? a->second : b->second;
    // A key present in only one reading is compared with the unset value shaped like the present
    // one.
    if (!FactIn(before, key, like).Same(FactIn(after, key, like))) changed.push_back(key);
  }
  return changed;
}

std::string EntryKey(const std::string& labDevice, const std::string& context) { return labDevice + "|" + context; }

void TypeInstruction(NetworkConsole& console, const LabInstruction& ins, std::map<std::string, std::string>& entries,
                     const RowTyped& typed) {
  for (const auto& row : ins.rows) {
    if (console.LabDevice() != ins.device || console.Prompt() != row.prompt) console.MoveTo(ins.device, row.prompt);
    // A row with an empty prompt is the switch menu's choice: the menu is left, and typed is not
    // called for that row.
    if (row.prompt.empty()) {
      console.LeaveMenu();
      continue;
    }
    const ConsolePlace at{console.Prompt(), console.Context()};
    auto line = console.Type(row.command);
    const std::string context = console.Context();
    // A taken line that moves the console into a different, non-empty context has entered a
    // sub-mode. It is kept so that later lines there know their entry.
    if (line.taken && !context.empty() && context != at.context)
      entries[EntryKey(console.LabDevice(), context)] = row.command;
    // typed receives every non-menu row, whether taken or not; the callback in WorkOutGoals sorts
    // out the refused ones.
    typed(row, line, at);
  }
}

std::vector<InstructionGoal> WorkOutGoals(LabNetwork& network, const std::vector<LabInstruction>& instructions) {
  std::vector<InstructionGoal> goals;
  // Typed for the reckoning only: everything rolls back when it is done.
  common::Transaction trial(network.db());
  NetworkConsole console(network.db());
  // entries outlives each instruction, so an instruction that starts in a sub-mode entered by an
  // earlier one still finds the entering line.
  std::map<std::string, std::string> entries;
  auto entryOf = [&](const std::string& context) {
    auto e = entries.find(EntryKey(console.LabDevice(), context));
    return context.empty() || e == entries.end() ? std::string() : e->second;
  };
  for (const auto& ins : instructions) {
    InstructionGoal goal;
    goal.device = ins.device;
    if (ins.rows.empty()) {
      goal.empty = true;
      goals.push_back(std::move(goal));
      continue;
    }
    const ExpectedRow& first = ins.rows.front();
    if (console.LabDevice() != ins.device || console.Prompt() != first.prompt) console.MoveTo(ins.device, first.prompt);
    goal.start = console.Where();
    goal.startEntry = entryOf(console.Context());
    const DeviceFacts before = console.Facts();
    DeviceFacts held = before;
    TypeInstruction(console, ins, entries,
                    [&](const ExpectedRow& row, const NetworkConsole::Line& line, const ConsolePlace& at) {
                      if (!line.taken) {
                        goal.refused.push_back(row.command);
                        return;
                      }
                      goal.typedAt[line.command].push_back(at);
                      goal.lastLine = line.command;
                      goal.lastAt = at;
                      // The entry is made before the write check, so a taken line that writes
                      // nothing still appears, with no facts.
                      std::vector<FactKey>& changed = goal.lines[line.command];
                      if (!line.wrote) {
                        // A line that writes nothing counts as typed only when it leaves the
                        // console where it stood, like a show. A line that moves the prompt does
                        // not count.
                        if (ConsolePlace{console.Prompt(), console.Context()} == at)
                          goal.typedLines.push_back(line.command);
                        return;
                      }
                      DeviceFacts now = console.Facts();
                      for (const auto& key : ChangedFacts(held, now)) {
                        FactWriter& writer = goal.writers[key];
                        writer.lines.push_back(row.command);
                        writer.entry = entryOf(at.context);
                        writer.at = at;
                        changed.push_back(key);
                      }
                      // Each writing line is diffed against the reading after the previous writing
                      // line, so it is charged only with its own changes.
                      held = std::move(now);
                    });
    // The final diff is against the reading taken before the first line. A fact changed and then
    // changed back drops out here, and its writers go with it.
    for (const auto& key : ChangedFacts(before, held)) {
      const Fact& like = held.count(key) ? held.at(key) : before.at(key);
      goal.facts[key] = FactIn(held, key, like);
      goal.before[key] = FactIn(before, key, like);
    }
    std::erase_if(goal.writers, [&](const auto& w) { return !goal.facts.count(w.first); });
    // What a line leaves without spelling it out, beside a value it does
    // spell ("encapsulation frame-relay" leaves the cisco type), is asked
    // only where the network reads it: the instruction's text names the
    // line's value, and any other choice there does the same.
    for (const auto& [key, fact] : goal.facts)
      if (!fact.networkReads && FollowsFrom(goal, key)) goal.byDefault.insert(key);
    for (const auto& key : goal.byDefault) {
      goal.facts.erase(key);
      goal.before.erase(key);
      goal.writers.erase(key);
    }
    goal.after = std::move(held);
    const ExpectedRow& last = ins.rows.back();
    // For example, a last row typed at "(config)#" (depth 3) whose next prompt is "#" (depth 2)
    // leaves a mode, so the place reached is kept.
    if (goal.facts.empty() || PromptDepth(last.next) < PromptDepth(last.prompt))
      goal.place = ConsolePlace{console.Prompt(), console.Context()};
    goals.push_back(std::move(goal));
  }
  return goals;
}

}  // namespace exam
