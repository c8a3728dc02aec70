#include "exam/InstructionGoals.h"

#include <set>

namespace exam {

namespace {

// How deep a prompt sits: the switch menu, user, privileged, global
// configuration, a configuration sub-mode.
int Depth(const std::string& prompt) {
  if (prompt.empty()) return 0;
  if (prompt == ">") return 1;
  if (prompt == "#") return 2;
  if (prompt == "(config)#") return 3;
  return 4;
}

}  // namespace

Fact FactIn(const DeviceFacts& facts, const FactKey& key, const Fact& like) {
  auto it = facts.find(key);
  if (it != facts.end()) return it->second;
  Fact none;
  none.shape = like.shape;
  none.caseMatters = like.caseMatters;
  return none;
}

std::vector<FactKey> ChangedFacts(const DeviceFacts& before, const DeviceFacts& after) {
  std::set<FactKey> keys;
  for (const auto& [key, fact] : before) keys.insert(key);
  for (const auto& [key, fact] : after) keys.insert(key);
  std::vector<FactKey> changed;
  for (const auto& key : keys) {
    auto a = before.find(key), b = after.find(key);
    const Fact& like = a != before.end() ? a->second : b->second;
    if (!FactIn(before, key, like).Same(FactIn(after, key, like))) changed.push_back(key);
  }
  return changed;
}

std::vector<InstructionGoal> WorkOutGoals(LabNetwork& network, const std::vector<LabInstruction>& instructions) {
  std::vector<InstructionGoal> goals;
  // Typed for the reckoning only: everything rolls back when it is done.
  common::Transaction trial(network.db());
  NetworkConsole console(network.db());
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
    const DeviceFacts before = console.Facts();
    for (const auto& row : ins.rows) {
      if (console.Prompt() != row.prompt) console.MoveTo(ins.device, row.prompt);
      if (row.prompt.empty()) {
        console.LeaveMenu();
        continue;
      }
      const ConsolePlace at{console.Prompt(), console.Context()};
      auto line = console.Type(row.command);
      if (!line.taken) {
        goal.refused.push_back(row.command);
        continue;
      }
      if (!line.wrote && ConsolePlace{console.Prompt(), console.Context()} == at)
        goal.typedLines.push_back(line.command);
    }
    const DeviceFacts after = console.Facts();
    for (const auto& key : ChangedFacts(before, after)) {
      const Fact& like = after.count(key) ? after.at(key) : before.at(key);
      goal.facts[key] = FactIn(after, key, like);
      goal.before[key] = FactIn(before, key, like);
    }
    const ExpectedRow& last = ins.rows.back();
    if (goal.facts.empty() || Depth(last.next) < Depth(last.prompt))
      goal.place = ConsolePlace{console.Prompt(), console.Context()};
    goals.push_back(std::move(goal));
  }
  return goals;
}

}  // namespace exam
