// LabProgress: what the sublab promises its network does, read on the lab's
// network, and the setting of the learner's that stops a promise.
#include <algorithm>

#include "common/Db.h"
#include "common/Text.h"
#include "exam/LabProgress.h"

namespace exam {

// Each promise is read on the network's device that plays its lab device; a lab device with none
// gets a failing reading that says so. Readings stay index for index with promises_, so
// PromiseHolds(k) matches Promise(k).
void LabProgress::ReadPromises(store::Session& s) {
  for (std::size_t k = 0; k < promises_.size(); ++k) {
    auto plays = plays_.find(promises_[k].device);
    readings_[k] = plays == plays_.end() ? PromiseReading{false, promises_[k].device + " is not on the network"}
                                         : ReadPromise(s, plays->second, promises_[k]);
  }
}

// With no promises, all_of over nothing makes this true.
bool LabProgress::PromisesHold() const {
  return std::all_of(readings_.begin(), readings_.end(), [](const PromiseReading& r) { return r.holds; });
}

bool LabProgress::PromiseOwed() const {
  // Owed only while the owner is the current instruction and some promise fails.
  if (!promiseOwner_ || Current() != *promiseOwner_ || PromisesHold()) return false;
  const std::size_t i = *promiseOwner_;
  // Its settings all hold and, where it asks the console to stand somewhere, it has stood there:
  // only the promises keep it open.
  return Holds(i) && (!goals_[i].place || stood_[i]);
}

// Needs promiseOwner_ set. The number said is one more than the index: owner 3 is said as
// "Instruction 4"; each failing promise carries its reading's reason in brackets.
std::string LabProgress::PromiseLacks(const NetworkConsole* console) const {
  std::vector<std::string> failing;
  for (std::size_t k = 0; k < promises_.size(); ++k)
    if (!readings_[k].holds) failing.push_back(PromiseText(promises_[k]) + " (" + readings_[k].instead + ")");
  std::string text = "Instruction " + std::to_string(*promiseOwner_ + 1) +
                     " is not done yet: every setting it asks for is in place, but the network does not do what "
                     "this sub-lab promises: " +
                     common::Join(failing, "; ") + ".";
  if (!console) return text;
  const auto block = PromiseBlocker(*console);
  if (!block) return text;
  // The mend's lines are brought on to where the instruction ends.
  return WithMend(text + " What stops it: " + block->setting + ".", Ended(*console, block->mend));
}

std::optional<LabProgress::PromiseBlock> LabProgress::PromiseBlocker(const NetworkConsole& console) const {
  const std::string& device = console.LabDevice();
  auto learned = learned_.find(device);
  if (learned == learned_.end()) return std::nullopt;
  const ConsolePlace here{console.Prompt(), console.Context()};
  auto made = made_.find(device);
  auto start = start_.find(device);
  // The latest line first; a line that changed only what instructions ask
  // for is the sublab's own work.
  for (auto h = learned->second.rbegin(); h != learned->second.rend(); ++h) {
    if (h->keys.empty() ||
        std::all_of(h->keys.begin(), h->keys.end(), [&](const FactKey& k) { return AskedOn(device, k); }))
      continue;
    std::vector<std::vector<std::string>> tries;
    // Each take-back form of the command, typed back inside the place where the line was typed.
    for (const auto& form : TakeBackForms(h->command)) tries.push_back(LinesFrom(here, {{h->at, h->entry, form}}));
    // A place the line made goes as a whole.
    if (made != made_.end() && start != start_.end())
      for (const auto& [place, command] : made->second)
        if (command == h->command && !PlaceIn(start->second, place))
          for (const auto& form : PlaceTakeBackForms(command))
            tries.push_back(LinesFrom(here, {{{"(config)#", ""}, "", form}}));
    for (const auto& lines : tries) {
      // The trial starts where the learner's console stands.
      if (!KeepsPromises(console.Where(), lines)) continue;
      // Named as the router's configuration shows it: inside the place it
      // was typed in.
      std::string setting = h->command;
      if (!h->at.context.empty()) {
        // The first fact the line changed on a place other than the whole device gives the place
        // named after the command.
        auto key = std::find_if(h->keys.begin(), h->keys.end(), [](const FactKey& k) { return !k.place.IsDevice(); });
        if (key != h->keys.end()) setting += " on " + key->place.Name();
      }
      return PromiseBlock{setting, {"To take it back, type", lines}};
    }
  }
  return std::nullopt;
}

// Empty lines never keep a promise. The lines are typed on a trial console inside `tried`, which
// lasts only for this call.
bool LabProgress::KeepsPromises(const NetworkConsole::Place& from, const std::vector<std::string>& lines) const {
  if (lines.empty()) return false;
  common::Transaction tried(*db_);
  NetworkConsole trial(*db_);
  trial.StandAt(from);
  for (const auto& text : lines) {
    auto line = trial.Type(text);
    const bool moved = ConsolePlace{trial.Prompt(), trial.Context()} != line.at;
    // A line fails the trial where the device refuses it, or where it wrote nothing, moved nowhere
    // and still answered something.
    if (!line.taken || (!line.wrote && !moved && !line.answer.empty())) return false;
  }
  // Nothing done is undone.
  const DeviceFacts now = trial.Facts();
  auto held = held_.find(from.labDevice);
  for (const auto& goal : goals_)
    if (goal.device == from.labDevice && held != held_.end())
      for (const auto& [key, fact] : goal.facts)
        if (FactIn(held->second, key, fact).Holds(fact) && !FactIn(now, key, fact).Holds(fact)) return false;
  for (const auto& promise : promises_) {
    auto plays = plays_.find(promise.device);
    // Every promise must hold on the trial's network; one whose lab device no network device plays
    // fails.
    if (plays == plays_.end() || !ReadPromise(trial.session(), plays->second, promise).holds) return false;
  }
  return true;
}

}  // namespace exam
