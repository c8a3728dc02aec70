// LabProgress: a router's routing turned off ("no ip routing") takes its
// routing processes with it, so "ip routing" alone brings none back. The
// lines that mend it turn routing on and type again the process lines the
// instructions ask for that it took, ending where the instruction ends.
#include <algorithm>
#include <tuple>

#include "exam/LabProgress.h"

namespace exam {

std::optional<FactKey> LabProgress::RoutingKey(const std::string& device) const {
  auto held = held_.find(device);
  if (held == held_.end()) return std::nullopt;
  for (const auto& [key, fact] : held->second)
    if (fact.wholeRouter) return key;
  return std::nullopt;
}

LabProgress::ProcessesAgain LabProgress::ProcessesTaken(const std::string& device) const {
  ProcessesAgain out;
  const auto routing = RoutingKey(device);
  auto learned = learned_.find(device);
  auto held = held_.find(device);
  if (!routing || learned == learned_.end() || held == held_.end()) return out;
  // What every line that turned routing off or on changed beside it.
  std::set<FactKey> taken;
  for (const auto& h : learned->second)
    if (std::find(h.keys.begin(), h.keys.end(), *routing) != h.keys.end())
      for (const auto& k : h.keys)
        if (k != *routing) taken.insert(k);
  // Those the instructions ask for and the device lacks, in the order of
  // the instructions' lines.
  std::vector<std::tuple<std::size_t, std::size_t, FactKey>> order;
  for (std::size_t i = 0; i < goals_.size(); ++i) {
    const InstructionGoal& goal = goals_[i];
    if (goal.device != device) continue;
    for (const auto& key : taken) {
      auto fact = goal.facts.find(key);
      auto writer = goal.writers.find(key);
      if (fact == goal.facts.end() || writer == goal.writers.end() || writer->second.lines.empty() ||
          FactIn(held->second, key, fact->second).Holds(fact->second))
        continue;
      const auto& rows = instructions_[i].rows;
      auto row = std::find_if(rows.begin(), rows.end(),
                              [&](const ExpectedRow& r) { return r.command == writer->second.lines.front(); });
      order.push_back({i, static_cast<std::size_t>(row - rows.begin()), key});
    }
  }
  std::sort(order.begin(), order.end());
  for (const auto& [i, row, key] : order) {
    for (const auto& step : WriterSteps(goals_[i].writers.at(key))) {
      const bool again = std::any_of(out.steps.begin(), out.steps.end(),
                                     [&](const Step& s) { return s.at == step.at && s.line == step.line; });
      if (!again) out.steps.push_back(step);
    }
    out.facts.push_back({key, goals_[i].facts.at(key)});
    const auto& place = goals_[i].place;
    out.endAt = place && PromptDepth(place->prompt) <= 2 ? place : std::nullopt;
  }
  return out;
}

std::vector<std::string> LabProgress::ProcessesAgain::From(const ConsolePlace& here,
                                                           const std::vector<Step>& first) const {
  std::vector<Step> all = first;
  all.insert(all.end(), steps.begin(), steps.end());
  std::vector<std::string> lines = LinesFrom(here, all);
  // The instruction leaves configuration mode: so do its lines.
  if (endAt && !steps.empty() && PromptDepth(all.back().at.prompt) >= 3) lines.push_back("end");
  return lines;
}

bool LabProgress::ProcessesAgain::Hold(const DeviceFacts& f) const {
  return std::all_of(facts.begin(), facts.end(),
                     [&](const auto& k) { return FactIn(f, k.first, k.second).Holds(k.second); });
}

}  // namespace exam
