#include "exam/LabProgress.h"

#include <algorithm>
#include <utility>

#include "common/Db.h"
#include "common/Text.h"
#include "exam/LabNotes.h"
#include "exam/SettingWords.h"

namespace exam {

namespace {

const std::string kLater = "Taken for ";

std::string Numbered(std::size_t i) { return "instruction " + std::to_string(i + 1); }

// The value differs from the one asked in letter case only.
bool CaseOnly(const Fact& now, const Fact& goal) {
  return (now.caseMatters || goal.caseMatters) && now.items.size() == goal.items.size() &&
         common::IEquals(now.Text(), goal.Text());
}

// The device as the console names it.
std::string DeviceWord(const NetworkConsole& console) {
  return console.Kind() == store::DeviceKind::Switch ? "switch" : "router";
}

// Why a value that differs only in letter case is another value.
std::string CaseReason(const FactKey& key, const NetworkConsole& console) {
  if (IsPassword(key)) return " A password is case-sensitive.";
  if (key.setting == "host name" && console.Kind() == store::DeviceKind::Switch)
    return " A switch keeps its name as typed, letter case included: its prompt shows it.";
  if (key.setting == "host name")
    return " A router keeps its name as typed, letter case included: its prompt shows it, and a peer that checks "
           "it (PPP CHAP, for one) reads it so.";
  if (key.setting == "vtp domain")
    return " Switches share VLANs only within a domain of exactly that name, letter case included.";
  return " Letter case counts here.";
}

// An access list is read from its top, and every entry typed goes to its end.
bool OutOfOrder(const FactKey& key, const Fact& now) {
  return now.shape == FactShape::Ordered && !now.items.empty() && key.place.kind == PlaceKind::AccessList;
}

// An access list applied to an interface, either way.
bool AppliesAList(const std::string& setting) { return AppliedListDirection(setting).has_value(); }

// The lines that save again from where `console` stands, as the
// instruction `goal` saves.
LineMend SaveAgain(const InstructionGoal& goal, const NetworkConsole& console) {
  ConsolePlace at{"#", ""};
  std::string save = "copy running-config startup-config";
  auto writer = goal.writers.find(SavedKey());
  if (writer != goal.writers.end() && !writer->second.lines.empty()) {
    at = writer->second.at;
    save = writer->second.lines.back();
  }
  return {kSaveAgain, SaveLines({console.Prompt(), console.Context()}, at, save)};
}

// A value that does nothing where it stands, or where the sublab's lines
// leave it: the settings that decide it are judged in its stead.
bool TakesNoEffect(const Fact& now, const Fact& asked) { return !now.idle.empty() || !asked.idle.empty(); }

// How closely a place an instruction configures holds `place`: 3 it is the
// place; 2 a sub-interface beside it, on the same interface; 1 a
// sub-interface of it; 0 not at all.
int Closeness(const Place& configured, const Place& place) {
  if (configured == place) return 3;
  const auto main = place.MainInterface();
  if (!main) return 0;
  if (const auto beside = configured.MainInterface()) return *beside == *main ? 2 : 0;
  return configured == *main ? 1 : 0;
}

}  // namespace

LabProgress::LabProgress(LabNetwork& network, std::vector<LabInstruction> instructions,
                         std::vector<LabPromise> promises)
    : db_(&network.db()),
      instructions_(std::move(instructions)),
      goals_(WorkOutGoals(network, instructions_)),
      stood_(instructions_.size(), false),
      complete_(instructions_.size(), false),
      promises_(std::move(promises)),
      readings_(promises_.size()) {
  for (const auto& ins : instructions_) {
    if (held_.count(ins.device)) continue;
    NetworkConsole look(network.db());
    if (look.MoveTo(ins.device, ">")) held_[ins.device] = look.Facts();
  }
  start_ = held_;
  for (const auto& goal : goals_)
    if (!goal.empty) left_[goal.device] = goal.after;  // the last instruction's on each device
  for (std::size_t i = 0; i < goals_.size(); ++i)
    if (!goals_[i].empty) promiseOwner_ = i;
  NetworkConsole look(network.db());
  for (const auto& promise : promises_)
    if (!plays_.count(promise.device) && look.MoveTo(promise.device, ">"))
      plays_[promise.device] = look.session().pos.CurDeviceColumn;
  ReadPromises(look.session());
  WorkOutOffs();
  for (std::size_t i = 0; i < goals_.size(); ++i)
    complete_[i] = goals_[i].empty || (Holds(i) && !goals_[i].place && (i != promiseOwner_ || PromisesHold()));
}

std::vector<FactKey> LabProgress::Missing(std::size_t i) const {
  const InstructionGoal& goal = goals_[i];
  auto held = held_.find(goal.device);
  std::vector<FactKey> out;
  for (const auto& [key, fact] : goal.facts)
    if (held == held_.end() || !FactIn(held->second, key, fact).Holds(fact)) out.push_back(key);
  return out;
}

bool LabProgress::AskedOn(const std::string& device, const FactKey& key) const {
  return std::any_of(goals_.begin(), goals_.end(),
                     [&](const InstructionGoal& g) { return g.device == device && g.facts.count(key); });
}

std::vector<LabProgress::Stray> LabProgress::Strays(std::size_t i) const {
  const InstructionGoal& goal = goals_[i];
  std::vector<Stray> out;
  auto held = held_.find(goal.device);
  if (held == held_.end()) return out;
  auto start = start_.find(goal.device);
  for (const auto& [asked, list] : goal.facts) {
    if (!AppliesAList(asked.setting) || list.items.empty()) continue;
    for (const auto& [key, fact] : held->second) {
      if (!AppliesAList(key.setting) || !fact.Same(list) || AskedOn(goal.device, key)) continue;
      if (start != start_.end() && FactIn(start->second, key, fact).Same(fact)) continue;
      out.push_back({key, asked});
    }
  }
  return out;
}

bool LabProgress::LeftByDefault(const std::string& device, const FactKey& key) const {
  return std::any_of(goals_.begin(), goals_.end(),
                     [&](const InstructionGoal& g) { return g.device == device && g.byDefault.count(key); });
}

const std::vector<std::size_t>& LabProgress::ConfiguredBy(const std::string& device, const Place& place) const {
  auto [found, fresh] = configuredBy_.try_emplace({device, place});
  if (!fresh) return found->second;
  std::vector<int> closeness(goals_.size(), 0);
  for (std::size_t i = 0; i < goals_.size(); ++i)
    if (goals_[i].device == device)
      for (const auto& [key, fact] : goals_[i].facts)
        if (!key.place.IsDevice()) closeness[i] = std::max(closeness[i], Closeness(key.place, place));
  const int best = goals_.empty() ? 0 : *std::max_element(closeness.begin(), closeness.end());
  for (std::size_t i = 0; i < goals_.size(); ++i)
    if (best > 0 && closeness[i] == best) found->second.push_back(i);
  return found->second;
}

Fact LabProgress::Left(const std::string& device, const FactKey& key, const Fact& like) const {
  auto left = left_.find(device);
  if (left != left_.end() && PlaceIn(left->second, key.place)) return FactIn(left->second, key, like);
  auto made = madeWith_.find(device);
  if (made != madeWith_.end()) {
    auto place = made->second.find(key.place);
    if (place != made->second.end()) return FactIn(place->second, key, like);
  }
  return FactIn({}, key, like);
}

void LabProgress::WorkOutOffs() {
  offs_.assign(goals_.size(), {});
  for (const auto& entry : held_) {
    // Named, not bound: a lambda may not capture a structured binding.
    const auto& device = entry.first;
    const auto& held = entry.second;
    // Each key held now or left by the sublab's lines, with a reading of it
    // for its shape.
    auto judge = [&](const FactKey& key, const Fact& like) {
      const auto by = HeldBy(device, key, like);
      if (by.empty() || AskedOn(device, key)) return;
      const Fact now = FactIn(held, key, like), asked = Left(device, key, like);
      if (!now.networkReads && !asked.networkReads) return;
      if (now.weighsRoutesOnly || asked.weighsRoutesOnly) return;
      // A place left out of service may be put into service. Whether a
      // value takes effect follows from the other settings, judged
      // themselves: where it takes none, as the learner left it or as the
      // sublab's lines leave it (an access VLAN on a trunk), it is no
      // slip.
      if (asked.OutOfService() || now.Same(asked) || TakesNoEffect(now, asked)) return;
      for (std::size_t i : by) offs_[i].push_back({key, asked});
    };
    for (const auto& [key, fact] : held) judge(key, fact);
    auto left = left_.find(device);
    if (left != left_.end())
      for (const auto& [key, fact] : left->second)
        if (!held.count(key)) judge(key, fact);
  }
}

std::vector<std::size_t> LabProgress::HeldBy(const std::string& device, const FactKey& key, const Fact& fact) const {
  if (!key.place.IsDevice()) return ConfiguredBy(device, key.place);
  if (!fact.wholeRouter) return {};
  for (std::size_t i = goals_.size(); i-- > 0;) {
    if (goals_[i].device != device) continue;
    for (const auto& [k, f] : goals_[i].facts)
      if (!k.place.IsDevice() && f.networkReads) return {i};
  }
  return {};
}

bool LabProgress::Judged(const std::string& device, const FactKey& key, const Fact& fact) const {
  if (key == SavedKey()) return false;
  if (AskedOn(device, key)) return true;
  return fact.networkReads && !fact.weighsRoutesOnly && fact.idle.empty() && !HeldBy(device, key, fact).empty();
}

void LabProgress::ReadSave(const std::string& device, DeviceFacts& facts) const {
  auto saved = saved_.find(device);
  if (saved != saved_.end()) ReadSaveAgainst(device, facts, saved->second);
}

void LabProgress::ReadSaveAgainst(const std::string& device, DeviceFacts& facts, const DeviceFacts& savedFacts) const {
  auto fact = facts.find(SavedKey());
  if (fact == facts.end() || !AskedOn(device, SavedKey())) return;
  auto same = [&](const DeviceFacts& one, const DeviceFacts& other) {
    return std::all_of(one.begin(), one.end(), [&](const auto& f) {
      return !Judged(device, f.first, f.second) || FactIn(other, f.first, f.second).Same(f.second);
    });
  };
  fact->second.items = {same(facts, savedFacts) && same(savedFacts, facts) ? kSaved : kChangedSinceSaved};
}

bool LabProgress::Holds(std::size_t i) const {
  const InstructionGoal& goal = goals_[i];
  if (!Missing(i).empty() || !Strays(i).empty() || !Offs(i).empty()) return false;
  auto typed = typed_.find(goal.device);
  for (const auto& line : goal.typedLines)
    if (typed == typed_.end() || !typed->second.count(line)) return false;
  return true;
}

void LabProgress::Judge(NetworkConsole& console) {
  ReadPromises(console.session());
  WorkOutOffs();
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
    complete_[i] = holds && (!goal.place || stood_[i]) && (i != promiseOwner_ || PromisesHold());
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

void LabProgress::FindWriters(const std::string& device, const FactKey& key, const Fact& now) {
  for (const auto& goal : goals_)
    if (goal.device == device && goal.facts.count(key)) return;
  if (unasked_[device].count(key) || LeftByDefault(device, key)) return;
  bool asked = false;
  for (std::size_t i = 0; i < goals_.size(); ++i) {
    InstructionGoal& goal = goals_[i];
    if (goal.empty || goal.device != device) continue;
    const Fact left = FactIn(goal.after, key, now);
    if (now.Same(left)) continue;
    FactWriter writer;
    std::string read;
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
                        writer.at = at;
                        read = line.command;
                        auto entry = entries.find(EntryKey(device, at.context));
                        if (!at.context.empty() && entry != entries.end()) writer.entry = entry->second;
                      });
    }
    if (writer.lines.empty()) continue;
    goal.facts[key] = left;
    configuredBy_.clear();
    goal.before[key] = left;
    goal.writers[key] = std::move(writer);
    goal.lines[read].push_back(key);
    asked = true;
  }
  if (!asked) unasked_[device].insert(key);
}

std::vector<Step> LabProgress::WriterSteps(const FactWriter& writer) {
  std::vector<Step> steps;
  for (const auto& line : writer.lines) steps.push_back({writer.at, writer.entry, line});
  return steps;
}

FactsHold LabProgress::Puts(const std::string& device, const FactKey& key, const Fact& goal) const {
  // Every fact an instruction asks for that the device holds now.
  std::vector<std::pair<FactKey, Fact>> done;
  auto held = held_.find(device);
  for (const auto& g : goals_)
    if (g.device == device && held != held_.end())
      for (const auto& [k, fact] : g.facts)
        if (k != key && FactIn(held->second, k, fact).Holds(fact)) done.push_back({k, fact});
  return [key, goal, done](const DeviceFacts& f) {
    if (!FactIn(f, key, goal).Holds(goal)) return false;
    return std::all_of(done.begin(), done.end(),
                       [&](const auto& d) { return FactIn(f, d.first, d.second).Holds(d.second); });
  };
}

LineMend LabProgress::TakeBackAndWrite(const NetworkConsole& console, std::size_t i, const FactKey& key, bool& plain,
                                       bool& stuck) const {
  const InstructionGoal& goal = goals_[i];
  auto writer = goal.writers.find(key);
  plain = true;  // cannot tell without the instruction's lines
  stuck = false;
  if (writer == goal.writers.end() || console.LabDevice() != goal.device) return {};
  const ConsolePlace here{console.Prompt(), console.Context()};
  const std::vector<Step> steps = WriterSteps(writer->second);
  const FactsHold puts = Puts(goal.device, key, goal.facts.at(key));
  plain = Works(*db_, console.Where(), LinesFrom(here, steps), puts);
  // Nothing held there that the instruction does not ask for (a statement
  // taken back with a no line): its own lines, never a line of the
  // learner's typed back, which would type the learner's own form again.
  auto held = held_.find(goal.device);
  const Fact now = held == held_.end() ? Fact{} : FactIn(held->second, key, goal.facts.at(key));
  if (plain && (now.items.empty() || now.PartOf(goal.facts.at(key))))
    return {"To mend it, type", LinesFrom(here, steps)};
  // The learner's lines that changed the fact, or wrote where the
  // instruction's lines write it (a statement that changed nothing, as a
  // narrower one holds the interface), not the instruction's own.
  std::vector<std::vector<std::string>> tries, backs;
  std::vector<Step> all;
  std::set<std::string> seen;
  auto learned = learned_.find(goal.device);
  if (learned != learned_.end())
    for (auto h = learned->second.rbegin(); h != learned->second.rend(); ++h) {
      const bool changedIt = std::find(h->keys.begin(), h->keys.end(), key) != h->keys.end();
      if ((!changedIt && h->at != writer->second.at) || goal.lines.count(h->command) || !seen.insert(h->command).second)
        continue;
      const auto forms = TakeBackForms(h->command);
      for (const auto& form : forms) {
        std::vector<Step> then{{h->at, h->entry, form}};
        tries.push_back(LinesFrom(here, then));
        backs.push_back(tries.back());
        then.insert(then.end(), steps.begin(), steps.end());
        tries.push_back(LinesFrom(here, then));
      }
      if (!forms.empty()) all.push_back({h->at, h->entry, forms.front()});
    }
  // All of them taken back, then the instruction's lines.
  if (all.size() > 1) {
    tries.push_back(LinesFrom(here, all));
    all.insert(all.end(), steps.begin(), steps.end());
    tries.push_back(LinesFrom(here, all));
  }
  LineMend mend{"To mend it, type", FirstThatWorks(*db_, console.Where(), tries, puts)};
  // The value put on another place first, where the device then refuses it
  // on the place asked (an address that overlaps the one on a sub-interface
  // made by mistake): that line goes first. Tried last, so that work the
  // learner did elsewhere is never taken back where it stops nothing.
  if (!plain && mend.lines.empty() && learned != learned_.end()) {
    std::vector<std::vector<std::string>> elsewhere;
    std::set<std::pair<std::string, std::string>> tried;  // by the context typed in and command
    for (auto h = learned->second.rbegin(); h != learned->second.rend(); ++h) {
      const bool sameSetting = std::any_of(h->keys.begin(), h->keys.end(), [&](const FactKey& k) {
        return k.setting == key.setting && k.place != key.place;
      });
      if (!sameSetting || h->at == writer->second.at || !tried.insert({h->at.context, h->command}).second) continue;
      for (const auto& form : TakeBackForms(h->command)) {
        std::vector<Step> then{{h->at, h->entry, form}};
        then.insert(then.end(), steps.begin(), steps.end());
        elsewhere.push_back(LinesFrom(here, then));
      }
    }
    mend.lines = FirstThatWorks(*db_, console.Where(), elsewhere, puts);
  }
  // Stuck: a line of the learner's left the value, neither the
  // instruction's lines nor any mend put it right, and the device takes
  // none of the ways to take that line back.
  if (!plain && mend.lines.empty() && !backs.empty())
    stuck = FirstThatWorks(*db_, console.Where(), backs, [](const DeviceFacts&) { return true; }).empty();
  return mend;
}

LineMend LabProgress::TakeBack(const NetworkConsole& console, const std::string& device, const FactKey& key,
                               const Fact& to) const {
  LineMend mend{"To take it back, type", {}};
  auto learned = learned_.find(device);
  if (learned == learned_.end() || console.LabDevice() != device) return mend;
  const ConsolePlace here{console.Prompt(), console.Context()};
  // Routing turned off took the router's processes: they are typed again.
  const ProcessesAgain again = to.wholeRouter ? ProcessesTaken(device) : ProcessesAgain{};
  std::vector<std::vector<std::string>> tries;
  for (auto h = learned->second.rbegin(); h != learned->second.rend(); ++h)
    if (std::find(h->keys.begin(), h->keys.end(), key) != h->keys.end())
      for (const auto& form : TakeBackForms(h->command)) tries.push_back(again.From(here, {{h->at, h->entry, form}}));
  // A place the learner made goes as a whole where none of its lines can be
  // taken back.
  auto made = made_.find(device);
  auto start = start_.find(device);
  if (made != made_.end() && made->second.count(key.place) && start != start_.end() &&
      !PlaceIn(start->second, key.place))
    for (const auto& form : PlaceTakeBackForms(made->second.at(key.place)))
      tries.push_back(LinesFrom(here, {{{"(config)#", ""}, "", form}}));
  const FactsHold puts = Puts(device, key, to);
  mend.lines =
      FirstThatWorks(*db_, console.Where(), tries, [&](const DeviceFacts& f) { return puts(f) && again.Hold(f); });
  if (!again.steps.empty() && !mend.lines.empty())
    mend.intro = "Turning ip routing off took the router's routing processes with it. To mend it, type";
  return mend;
}

std::optional<std::size_t> LabProgress::Blocked(const NetworkConsole& console, const std::string& device,
                                                const std::vector<std::string>& first) const {
  // Typed on the network as it stands, then undone.
  common::Transaction tried(*db_);
  NetworkConsole trial(*db_);
  trial.StandAt(console.Where());
  for (const auto& text : first) {
    auto line = trial.Type(text);
    if (!line.taken || (!line.wrote && line.answer.size())) return Current();
  }
  for (std::size_t j = Current(); j < goals_.size(); ++j) {
    const InstructionGoal& goal = goals_[j];
    if (goal.empty || goal.device != device || complete_[j]) continue;
    // The facts still to write, in the order of the lines that write them;
    // a list begun is left to the learner.
    const DeviceFacts facts = trial.Facts();
    std::vector<std::pair<std::size_t, FactKey>> order;
    for (const auto& [key, fact] : goal.facts) {
      const Fact now = FactIn(facts, key, fact);
      auto writer = goal.writers.find(key);
      if (now.Holds(fact) || (fact.shape != FactShape::Single && !now.items.empty()) || writer == goal.writers.end())
        continue;
      const auto& rows = instructions_[j].rows;
      auto row = std::find_if(rows.begin(), rows.end(),
                              [&](const ExpectedRow& r) { return r.command == writer->second.lines.front(); });
      order.push_back({static_cast<std::size_t>(row - rows.begin()), key});
    }
    std::sort(order.begin(), order.end());
    for (const auto& [n, key] : order) {
      for (const auto& step : WriterSteps(goal.writers.at(key))) TypeStep(trial, device, step);
      if (trial.LabDevice() != device) trial.MoveTo(device, ">");
      if (!FactIn(trial.Facts(), key, goal.facts.at(key)).Holds(goal.facts.at(key))) return j;
    }
  }
  return std::nullopt;
}

std::string LabProgress::BlockedBy(NetworkConsole& console, const std::string& device, const Place& place,
                                   const std::string& command) {
  const std::string what = place.Name();
  auto blocked = Blocked(console, device, {});
  if (!blocked) return "";
  std::string text = "Instruction " + std::to_string(*blocked + 1) + " cannot be done while " + what + " stays.";
  LineMend back{"To take it back, type", {}};
  bool removable = false;
  for (const auto& form : PlaceTakeBackForms(command)) {
    if (!Blocked(console, device, {form})) {
      back.lines = {form};
      break;
    }
    removable =
        removable || Works(*db_, console.Where(), {form}, [&](const DeviceFacts& f) { return !PlaceIn(f, place); });
  }
  // Taken away, it still stops nothing less: something else does.
  if (back.lines.empty() && removable) return "";
  if (back.lines.empty())
    text += " No line the console takes removes it. " + std::string(kStartAgain);
  else
    text = WithMend(text, back);
  blocked_ = text;
  blockedDevice_ = device;
  blockedSentence_ = back.lines.empty() ? std::string() : text.substr(0, text.find(" " + back.intro));
  blockedForm_ = back.lines.empty() ? std::string() : back.lines.front();
  return text;
}

std::string LabProgress::BlockedText(const NetworkConsole* console) const {
  // Said again out of configuration mode: the line goes there first.
  if (!console || blockedForm_.empty() || console->LabDevice() != blockedDevice_ || PromptDepth(console->Prompt()) >= 3)
    return blocked_;
  const ConsolePlace here{console->Prompt(), console->Context()};
  return WithMend(blockedSentence_,
                  {"To take it back, type", LinesFrom(here, {{{"(config)#", ""}, "", blockedForm_}})});
}

std::string LabProgress::WrongPlace(const Change& c, LineMend& mend) const {
  if (c.now.items.empty()) return "";
  const DeviceFacts& held = held_.at(c.device);
  for (std::size_t j = Current(); j < goals_.size(); ++j) {
    if (complete_[j] || goals_[j].device != c.device) continue;
    for (const auto& [other, goal] : goals_[j].facts) {
      if (other.setting != c.key.setting || other.place == c.key.place || other.place.IsDevice()) continue;
      if (!c.now.Same(goal) && !c.now.PartOf(goal)) continue;
      // Another place that holds the value already is no place to put it.
      if (FactIn(held, other, goal).Holds(goal)) continue;
      std::string text = (j == Current() ? std::string("This instruction") : "Instruction " + std::to_string(j + 1)) +
                         " asks for that on " + other.place.Name() + ", not on " + c.key.place.Name() + ".";
      if (other.place.kind == c.key.place.kind && common::IEquals(other.place.Name(), c.key.place.Name()))
        text +=
            " A " + DeviceWord(c.console) + "'s names are case-sensitive: " + c.key.place.Name() + " is another one.";
      auto writer = goals_[j].writers.find(other);
      if (writer == goals_[j].writers.end()) return text;
      std::vector<std::string> there;
      if (!writer->second.entry.empty()) there.push_back(writer->second.entry);
      there.insert(there.end(), writer->second.lines.begin(), writer->second.lines.end());
      // Names of their own: a lambda may not capture a structured binding everywhere we build.
      const FactKey& askedKey = other;
      const Fact& asked = goal;
      const FactsHold keeps = Puts(c.device, c.key, c.was);
      const FactsHold keepsElse = Puts(c.device, askedKey, asked);
      auto putThere = [&](const DeviceFacts& f) {
        Fact at = FactIn(f, askedKey, asked);
        return (at.Holds(asked) || at.PartOf(asked)) && keepsElse(f);
      };
      // What this place held comes back first: the line of the instruction
      // that asks for it, or the line taken back with "no", in its longest
      // form the device takes (a shorter one may take back more); a place
      // the learner made goes again.
      std::vector<std::vector<std::string>> tries;
      auto addTry = [&](std::vector<std::string> undo) {
        undo.insert(undo.end(), there.begin(), there.end());
        tries.push_back(std::move(undo));
      };
      // The value this place is asked for, which its own line puts back.
      std::optional<Fact> ownGoal;
      for (const auto& g : goals_)
        if (g.device == c.device && g.facts.count(c.key) && g.writers.count(c.key)) {
          addTry(g.writers.at(c.key).lines);
          ownGoal = g.facts.at(c.key);
        }
      for (const auto& form : TakeBackForms(c.line.command))
        if (!c.line.command.starts_with("no ")) addTry({form});
      auto made = made_.find(c.device);
      if (made != made_.end() && made->second.count(c.key.place))
        for (const auto& form : PlaceTakeBackForms(made->second.at(c.key.place))) addTry({form});
      mend.lines = FirstThatWorks(*db_, c.console.Where(), tries, [&](const DeviceFacts& f) {
        return putThere(f) && (keeps(f) || (ownGoal && FactIn(f, c.key, *ownGoal).Holds(*ownGoal)));
      });
      if (mend.lines.empty()) mend.lines = FirstThatWorks(*db_, c.console.Where(), {there}, putThere);
      mend.intro = "To put it there, type";
      return text;
    }
  }
  return "";
}

std::optional<std::string> LabProgress::OffNote(const Change& c, const std::vector<bool>& wasComplete,
                                                LineMend& mend) const {
  const Fact asked = Left(c.device, c.key, c.now);
  if ((!c.now.networkReads && !asked.networkReads) || asked.OutOfService()) return std::nullopt;
  std::optional<std::size_t> first;
  const std::vector<std::size_t> by = HeldBy(c.device, c.key, c.now);
  if (TakesNoEffect(c.now, asked) && !by.empty()) return "";
  for (std::size_t i = 0; i < goals_.size(); ++i) {
    if (goals_[i].device != c.device || goals_[i].empty || std::find(by.begin(), by.end(), i) == by.end()) continue;
    // Back to what the sublab leaves; or said with what the instruction
    // lacks, where the line undid it or it is the current one.
    if (c.now.Same(asked) || wasComplete[i] || i == Current()) return "";
    if (!first) first = i;
  }
  if (!first) return std::nullopt;
  mend = TakeBack(c.console, c.device, c.key, asked);
  return Says(c.key, c.now) + ", where " + Numbered(*first) + " asks for " + Asked(asked, c.now) + ".";
}

std::string LabProgress::TypedOn(const Change& c) const {
  // A switch keeps one description for all its ports: it is named with the
  // port it was typed on, the interface the console's place names.
  if (!c.key.place.IsDevice() || c.line.at.prompt != "(config-if)#" ||
      !SettingWords::Of(*db_)->TypedOnAPort(c.key.setting))
    return "";
  const auto fields = common::Split(c.line.at.context, '|');
  if (fields.size() < 2) return "";
  // A VLAN's interface is typed "vlan 1" and named Vlan1.
  auto joined = [](std::string name) {
    std::erase(name, ' ');
    return name;
  };
  // A VLAN's interface is kept by its place alone ("vlan1||1|...").
  const std::string typed = joined(fields[1].empty() ? fields[0] : fields[1]);
  for (const auto& [key, fact] : held_.at(c.device))
    if (key.place.kind == PlaceKind::Interface && common::IEquals(joined(key.place.Name()), typed))
      return key.place.Name();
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
    // Back to what the device held when the sublab opened: a setting
    // taken back (as often as not by a line the console offered).
    auto start = start_.find(c.device);
    if (start != start_.end() && c.now.Same(FactIn(start->second, c.key, c.now))) return "";
    // A value the instruction's own lines leave, chosen otherwise.
    if (LeftByDefault(c.device, c.key)) return "";
    std::string wrongPlace = WrongPlace(c, there);
    if (!wrongPlace.empty()) return WithMend(wrongPlace, there);
    // It weighs routes only, and no instruction asks for it.
    if (c.now.weighsRoutesOnly || c.was.weighsRoutesOnly) return "";
    if (auto off = OffNote(c, wasComplete, there)) return WithMend(*off, there);
    return NotAskedNote(c.key, c.now, TypedOn(c));
  }
  const std::size_t i = *owner;
  const Fact& goal = goals_[i].facts.at(c.key);
  if (c.now.Holds(goal) || c.now.PartOf(goal))
    return i > Current() ? kLater + Numbered(i) + ", which comes later." : std::string();
  // What follows from a line whose value is named instead.
  if (FollowsFrom(i, c.key) && std::any_of(goals_[i].writers.begin(), goals_[i].writers.end(), [&](const auto& w) {
        const Fact& asked = goals_[i].facts.at(w.first);
        return w.first != c.key && WrittenBySameLines(goals_[i], w.first, c.key) &&
               !FactIn(held_.at(c.device), w.first, asked).Holds(asked);
      }))
    return "";
  // Taking back a value that was not the one asked for starts it again.
  if (c.now.Same(goals_[i].before.at(c.key)) && !c.was.Same(goal) && !c.was.PartOf(goal)) return "";
  // A save due again is said with the lines that save.
  if (c.key == SavedKey())
    return WithMend(
        wasComplete[i] && !complete_[i] && undidWork_
            ? "This undoes " + Numbered(i) + ": " + SaveLacks(c.now) + "."
            : "For " + (i == Current() ? std::string("this instruction") : Numbered(i)) + ", " + SaveLacks(c.now) + ".",
        Ended(c.console, SaveAgain(goals_[i], c.console)));
  std::string note;
  if (wasComplete[i] && !complete_[i])
    note = "This undoes " + Numbered(i) + ": " + Says(c.key, c.now) + ", where it asks for " + Asked(goal, c.now) + ".";
  else
    note = Says(c.key, c.now) + ", where " + (i == Current() ? std::string("this instruction") : Numbered(i)) +
           " asks for " + Asked(goal, c.now) + ".";
  auto writer = goals_[i].writers.find(c.key);
  auto asked = Puts(c.device, c.key, goal);
  if (CaseOnly(c.now, goal)) {
    note += CaseReason(c.key, c.console);
    if (writer != goals_[i].writers.end()) {
      std::vector<std::string> entered = writer->second.lines;
      if (!writer->second.entry.empty()) entered.insert(entered.begin(), writer->second.entry);
      mend = {"To mend it, type", FirstThatWorks(*db_, c.console.Where(), {writer->second.lines, entered}, asked)};
    }
  } else if (OutOfOrder(c.key, c.now)) {
    note += " Each entry typed goes to the end of the list.";
    if (writer != goals_[i].writers.end()) {
      std::vector<std::string> again{"no " + c.key.place.Words()};
      again.insert(again.end(), writer->second.lines.begin(), writer->second.lines.end());
      mend = {"To write it again in the order asked, type", FirstThatWorks(*db_, c.console.Where(), {again}, asked)};
    }
  } else if (i <= Current() || wasComplete[i]) {
    // Its own line again does it where a value replaces the last; where
    // statements or entries add up, the wrong one is taken back first.
    bool plain = false, stuck = false;
    LineMend back = TakeBackAndWrite(c.console, i, c.key, plain, stuck);
    if (!back.lines.empty() && (!plain || c.now.shape != FactShape::Single))
      mend = back;
    else if (stuck)
      note += " No line the console takes can put it right now. " + std::string(kStartAgain);
  }
  std::string wrongPlace = WrongPlace(c, there);
  if (!wrongPlace.empty()) note += " " + wrongPlace;
  return WithMend(note, Ended(c.console, mend.lines.empty() ? there : mend));
}

std::string LabProgress::Lacks(std::size_t i, const NetworkConsole* console, bool saidBlocked, bool undone) const {
  const InstructionGoal& goal = goals_[i];
  auto held = held_.find(goal.device);
  std::vector<std::string> missing;
  const std::vector<FactKey> keys = Missing(i);
  auto isMissing = [&](const FactKey& k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); };
  // An interface not made yet is named once, with all it is asked to hold.
  std::map<Place, std::vector<std::string>> unmade;
  for (const auto& key : keys) {
    const Fact& fact = goal.facts.at(key);
    if (key.place.kind == PlaceKind::Interface && (held == held_.end() || !PlaceIn(held->second, key.place))) {
      const bool valueSaysIt = key.setting == "shutdown";
      unmade[key.place].push_back(valueSaysIt ? fact.Text() : key.setting + " " + fact.Text());
      continue;
    }
    Fact now = held == held_.end() ? Fact{} : FactIn(held->second, key, fact);
    if (key == SavedKey()) {
      missing.push_back(SaveLacks(now));
      continue;
    }
    // A line missing is named as the line, once, beside the value it
    // spells out; not by the values that follow from it.
    auto writer = goal.writers.find(key);
    auto missingBeside = [&](bool follows) {
      return writer != goal.writers.end() && std::any_of(goal.writers.begin(), goal.writers.end(), [&](const auto& w) {
               return w.first != key && isMissing(w.first) && FollowsFrom(i, w.first) == follows &&
                      WrittenBySameLines(goal, w.first, key);
             });
    };
    if (FollowsFrom(i, key) && missingBeside(false)) continue;
    missing.push_back(Says(key, now) + ", where it asks for " + Asked(fact, now) +
                      (missingBeside(true) ? " (" + common::Join(writer->second.lines, ", ") + ")" : std::string()));
  }
  const std::vector<Stray> strays = Strays(i);
  for (const auto& stray : strays) {
    const Fact& list = goal.facts.at(stray.asked);
    missing.push_back(Says(stray.key, list) + ", where it asks for list " + list.Text() + " on " +
                      stray.asked.place.Name() + " " + DirectionWord(*AppliedListDirection(stray.asked.setting)) +
                      " alone");
  }
  // Another setting the network reads where the instruction works.
  const std::vector<Off>& offs = Offs(i);
  auto stray = [&](const FactKey& key) {
    return std::any_of(strays.begin(), strays.end(), [&](const Stray& s) { return s.key == key; });
  };
  for (const auto& off : offs) {
    if (stray(off.key)) continue;
    const Fact now = FactIn(held->second, off.key, off.asked);
    missing.push_back(Says(off.key, now) + ", where it asks for " + Asked(off.asked, now));
  }
  for (const auto& [place, asked] : unmade)
    missing.push_back(place.Name() + ": not made yet, where it asks for " + common::Join(asked, ", "));
  auto typed = typed_.find(goal.device);
  for (const auto& line : goal.typedLines)
    if (typed == typed_.end() || !typed->second.count(line)) missing.push_back("it asks for " + line);
  if (missing.empty() && goal.place && !stood_[i])
    missing.push_back("it ends at the " + goal.place->prompt + " prompt");
  if (missing.empty() && i == promiseOwner_ && !PromisesHold()) return PromiseLacks(console);
  if (missing.empty()) return "";
  std::string text =
      (undone ? "This undoes " + Numbered(i) + ": " : "Instruction " + std::to_string(i + 1) + " is not done yet: ") +
      common::Join(missing, "; ") + ".";
  if (!blocked_.empty() && blockedDevice_ == goal.device) return saidBlocked ? text : text + " " + BlockedText(console);
  if (!console) return text;
  for (const auto& stray : strays) {
    LineMend back = TakeBack(*console, goal.device, stray.key, Fact{});
    if (!back.lines.empty()) return WithMend(text, Finished(*console, i, back));
  }
  for (const auto& off : offs) {
    LineMend back = TakeBack(*console, goal.device, off.key, off.asked);
    if (!back.lines.empty()) return WithMend(text, Finished(*console, i, back));
  }
  // Processes a router's routing turned off took, with routing on again.
  const ProcessesAgain again = ProcessesTaken(goal.device);
  if (!again.steps.empty() && console->LabDevice() == goal.device) {
    const std::vector<std::string> lines =
        FirstThatWorks(*db_, console->Where(), {again.From({console->Prompt(), console->Context()}, {})},
                       [&](const DeviceFacts& f) { return again.Hold(f); });
    if (!lines.empty())
      return WithMend(text + " Turning ip routing off took the router's routing processes with it.",
                      {"To type them again, type", lines});
  }
  if (keys.size() == 1 && keys.front() == SavedKey() && strays.empty() && offs.empty() &&
      console->LabDevice() == goal.device)
    return WithMend(text, Ended(*console, SaveAgain(goal, *console)));
  bool stuck = false;
  for (const auto& key : keys) {
    const Fact& fact = goal.facts.at(key);
    if (held == held_.end() || FactIn(held->second, key, fact).PartOf(fact)) continue;  // begun: the rest is to type
    // A list in another order is written again in the order asked.
    auto writer = goal.writers.find(key);
    if (OutOfOrder(key, FactIn(held->second, key, fact)) && writer != goal.writers.end() &&
        console->LabDevice() == goal.device) {
      std::vector<Step> again{{writer->second.at, writer->second.entry, "no " + key.place.Words()}};
      for (const auto& step : WriterSteps(writer->second)) again.push_back(step);
      const ConsolePlace here{console->Prompt(), console->Context()};
      LineMend rewrite{"To write it again in the order asked, type",
                       FirstThatWorks(*db_, console->Where(), {LinesFrom(here, again)}, Puts(goal.device, key, fact))};
      if (!rewrite.lines.empty()) return WithMend(text, Ended(*console, rewrite));
    }
    // Only where the instruction's own lines no longer do it.
    bool plain = false, stuckHere = false;
    LineMend back = TakeBackAndWrite(*console, i, key, plain, stuckHere);
    if (!back.lines.empty() && !plain) return WithMend(text, Ended(*console, back));
    stuck = stuck || stuckHere;
  }
  if (stuck) text += " No line the console takes can finish it now. " + std::string(kStartAgain);
  return text;
}

LineMend LabProgress::Ended(const NetworkConsole& console, LineMend mend) const {
  if (mend.lines.empty()) return mend;
  return Completed(console, std::move(mend), Current());
}

LineMend LabProgress::Completed(const NetworkConsole& console, LineMend mend, std::size_t writeUpTo) const {
  const std::size_t current = Current();
  if (current >= goals_.size()) return mend;
  // Typed on the network as it stands, then undone.
  common::Transaction tried(*db_);
  NetworkConsole trial(*db_);
  trial.StandAt(console.Where());
  std::optional<DeviceFacts> savedHere;
  auto type = [&](const std::vector<std::string>& lines) {
    for (const auto& text : lines)
      if (trial.Type(text).startup == StartupChange::Saved) savedHere = trial.Facts();
    mend.lines.insert(mend.lines.end(), lines.begin(), lines.end());
  };
  const std::vector<std::string> first = std::exchange(mend.lines, {});
  type(first);
  // Each instruction from the current one on the device, in turn: what
  // it lacks written as its own lines do (up to instruction `writeUpTo`),
  // and the console brought where it ends.
  for (std::size_t j = current; j < goals_.size(); ++j) {
    const InstructionGoal& goal = goals_[j];
    if (goal.empty) continue;
    if (goal.device != trial.LabDevice()) {
      if (complete_[j]) continue;
      break;
    }
    DeviceFacts facts = trial.Facts();
    // A save judged by the settings it saved, as the learner's are.
    if (savedHere)
      ReadSaveAgainst(goal.device, facts, *savedHere);
    else
      ReadSave(goal.device, facts);
    std::vector<std::pair<std::size_t, Step>> steps;
    const auto& listed = instructions_[j].rows;
    for (const auto& [key, fact] : goal.facts) {
      if (FactIn(facts, key, fact).Holds(fact)) continue;
      auto writer = goal.writers.find(key);
      if (j >= writeUpTo || writer == goal.writers.end()) return mend;
      for (const auto& step : WriterSteps(writer->second)) {
        auto row =
            std::find_if(listed.begin(), listed.end(), [&](const ExpectedRow& r) { return r.command == step.line; });
        const std::size_t n = static_cast<std::size_t>(row - listed.begin());
        if (std::none_of(steps.begin(), steps.end(), [&](const auto& s) { return s.first == n; }))
          steps.push_back({n, step});
      }
    }
    std::sort(steps.begin(), steps.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Step> ordered;
    for (const auto& [n, step] : steps) ordered.push_back(step);
    if (!ordered.empty()) type(LinesFrom({trial.Prompt(), trial.Context()}, ordered));
    const ConsolePlace there{trial.Prompt(), trial.Context()};
    if (!goal.place || there == *goal.place || (j != current && complete_[j] && ordered.empty())) continue;
    std::vector<std::string> moves = LinesFrom(there, {{*goal.place, "", ""}});
    moves.pop_back();
    type(moves);
  }
  return mend;
}

LineMend LabProgress::Finished(const NetworkConsole& console, std::size_t i, LineMend mend) const {
  if (mend.lines.empty() || console.LabDevice() != goals_[i].device) return Ended(console, std::move(mend));
  LineMend whole = Completed(console, mend, i + 1);
  auto holds = [&](const DeviceFacts& f) {
    return std::all_of(goals_[i].facts.begin(), goals_[i].facts.end(),
                       [&](const auto& g) { return FactIn(f, g.first, g.second).Holds(g.second); });
  };
  if (Works(*db_, console.Where(), whole.lines, holds)) return whole;
  return Ended(console, std::move(mend));
}

LineMend LabProgress::OwnLines(const NetworkConsole& console, std::size_t i) const {
  if (console.LabDevice() != goals_[i].device) return {};
  LineMend mend = Completed(console, {"To do it, type", {}}, goals_.size());
  auto holds = [&](const DeviceFacts& f) {
    return std::all_of(goals_[i].facts.begin(), goals_[i].facts.end(),
                       [&](const auto& g) { return FactIn(f, g.first, g.second).Holds(g.second); });
  };
  if (mend.lines.empty() || !Works(*db_, console.Where(), mend.lines, holds)) return {};
  return mend;
}

bool LabProgress::LastLineOfTheSublab(const NetworkConsole::Line& line) const {
  if (!promiseOwner_) return false;
  const InstructionGoal& last = goals_[*promiseOwner_];
  // In any configuration mode alike: an end leaves each.
  const int depth = PromptDepth(line.at.prompt), lastDepth = PromptDepth(last.lastAt.prompt);
  return last.device == lastDevice_ && !line.command.empty() && line.command == last.lastLine &&
         (depth == lastDepth || (depth >= 3 && lastDepth >= 3));
}

bool LabProgress::OwnLineOfADoneInstruction(const NetworkConsole::Line& line) const {
  for (std::size_t j = 0; j < goals_.size(); ++j) {
    if (!complete_[j] || goals_[j].device != lastDevice_) continue;
    auto at = goals_[j].typedAt.find(line.command);
    if (at != goals_[j].typedAt.end() && std::find(at->second.begin(), at->second.end(), line.at) != at->second.end())
      return true;
  }
  return false;
}

std::string LabProgress::CurrentLacks() const {
  const std::size_t current = Current();
  return current < goals_.size() ? Lacks(current, nullptr, false) : std::string();
}

bool LabProgress::LeftUndone(std::size_t i, const NetworkConsole::Line& line, const ConsolePlace& here,
                             const std::vector<FactKey>& changed, const std::vector<std::string>& notes,
                             bool unasked) const {
  // A later instruction took the line.
  if (std::any_of(notes.begin(), notes.end(), [](const std::string& n) { return n.starts_with(kLater); })) return true;
  const InstructionGoal& goal = goals_[i];
  if (goal.device != lastDevice_) return false;
  // Routing on again, without the processes turning it off took.
  const auto routing = RoutingKey(goal.device);
  if (routing && std::find(changed.begin(), changed.end(), *routing) != changed.end()) {
    const Fact now = held_.at(goal.device).at(*routing);
    if (now.Same(Left(goal.device, *routing, now)) && !ProcessesTaken(goal.device).steps.empty()) return true;
  }
  // What it lacks is said already.
  const std::string undoneNote = "This undoes " + Numbered(i) + ":";
  if (std::any_of(notes.begin(), notes.end(), [&](const std::string& n) { return n.starts_with(undoneNote); }))
    return false;
  // Something the lab does not ask for.
  if (unasked) return true;
  // The instruction's own work, done while a list it applies stands where
  // it should not, or another setting the network reads stands where it
  // works; or the line left such a setting there.
  const std::vector<Off>& offs = Offs(i);
  auto held = held_.find(goal.device);
  if ((!Strays(i).empty() || !offs.empty()) && std::any_of(changed.begin(), changed.end(), [&](const FactKey& k) {
        return goal.facts.count(k) && held != held_.end() &&
               FactIn(held->second, k, goal.facts.at(k)).Holds(goal.facts.at(k));
      }))
    return true;
  if (notes.empty() && std::any_of(offs.begin(), offs.end(), [&](const Off& off) {
        return std::find(changed.begin(), changed.end(), off.key) != changed.end();
      }))
    return true;
  const bool moved = here != line.at;
  const std::vector<FactKey> missing = Missing(i);
  // A configuration line that changed nothing (a "no" of what was not
  // there, a value held already, a line the device answered with a refusal
  // of its own) is no step of the instruction unless it is one of its own.
  // One of its own typed again leaves what it left once: a list begun is
  // still only begun; and a line of an instruction done, typed where that
  // one types it, is that one's. So is a global line typed in a sub-mode,
  // which the device took in global configuration: it wrote there and left
  // the sub-mode, and changed nothing.
  const bool tookInGlobal = line.wrote && moved && here.prompt == "(config)#" && PromptDepth(line.at.prompt) > 3;
  if ((line.wrote || PromptDepth(here.prompt) >= 3) && !line.command.empty() && changed.empty() &&
      (!moved || tookInGlobal)) {
    auto own = goal.lines.find(line.command);
    auto ownAt = goal.typedAt.find(line.command);
    const bool ownHere = ownAt != goal.typedAt.end() &&
                         std::find(ownAt->second.begin(), ownAt->second.end(), line.at) != ownAt->second.end();
    if (!ownHere && OwnLineOfADoneInstruction(line)) return false;
    if (own == goal.lines.end()) return true;
    for (const auto& key : own->second) {
      if (std::find(missing.begin(), missing.end(), key) == missing.end()) continue;
      const Fact& asked = goal.facts.at(key);
      if (held == held_.end() || !FactIn(held->second, key, asked).PartOf(asked)) return true;
    }
  }
  if (!moved) return false;
  // It left the place where the instruction's work is still missing.
  for (const auto& key : missing) {
    auto writer = goal.writers.find(key);
    if (writer != goal.writers.end() && writer->second.at == line.at) return true;
  }
  // It brought the console where the instruction ends, its work missing.
  return notes.empty() && goal.place && *goal.place == here;
}

std::string LabProgress::AfterLine(NetworkConsole& console, const NetworkConsole::Line& line) {
  const std::vector<bool> wasComplete = complete_;
  const bool wasOwed = PromiseOwed();
  const std::string device = console.LabDevice();
  lastDevice_ = device;
  const ConsolePlace here{console.Prompt(), console.Context()};
  const bool moved = here != line.at;
  std::vector<FactKey> changed;
  DeviceFacts old;
  if (line.wrote || line.startup != StartupChange::None) {
    DeviceFacts now = console.Facts();
    if (line.startup == StartupChange::Saved) saved_[device] = now;
    if (line.startup == StartupChange::Erased) saved_.erase(device);
    ReadSave(device, now);
    changed = ChangedFacts(held_[device], now);
    old = std::exchange(held_[device], std::move(now));
  }
  if (!line.command.empty()) typed_[device].insert(line.command);
  if (!line.command.empty() && moved && !here.context.empty()) entered_[EntryKey(device, here.context)] = line.command;
  auto entry = entered_.find(EntryKey(device, line.at.context));
  const std::string entryLine = line.at.context.empty() || entry == entered_.end() ? "" : entry->second;
  // Places the line made: a place it entered that the lab asks nothing of
  // is spoken of as a whole, not by the settings it starts with.
  std::set<Place> madeHere;
  for (const auto& key : changed) {
    if (key.place.IsDevice() || PlaceIn(old, key.place) || !PlaceIn(held_[device], key.place)) continue;
    made_[device][key.place] = line.command;
    DeviceFacts& with = madeWith_[device][key.place];
    with.clear();
    for (const auto& [k, fact] : held_[device])
      if (k.place == key.place) with[k] = fact;
    bool asked = std::any_of(goals_.begin(), goals_.end(), [&](const InstructionGoal& g) {
      return g.device == device && PlaceIn(g.facts, key.place);
    });
    if (moved && !asked) madeHere.insert(key.place);
  }
  if (line.wrote) learned_[device].push_back({line.command, line.at, entryLine, changed});
  auto like = [&](const FactKey& key) -> const Fact& {
    return held_[device].count(key) ? held_[device].at(key) : old.at(key);
  };
  for (const auto& key : changed) FindWriters(device, key, FactIn(held_[device], key, like(key)));
  Judge(console);
  undidWork_ = false;
  for (std::size_t i = 0; i < goals_.size(); ++i)
    if (wasComplete[i] && !complete_[i] && !goals_[i].facts.count(SavedKey())) undidWork_ = true;

  std::vector<std::string> notes;
  auto add = [&](const std::string& note) {
    if (!note.empty() && std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
  };
  for (const auto& place : madeHere) add(kNotAsked + place.Name() + ".");
  // A router's routing turned off stops every process on it: the setting
  // is named, not what follows from it.
  std::vector<FactKey> said = changed;
  auto routingOff = std::find_if(changed.begin(), changed.end(), [&](const FactKey& k) {
    const Fact now = FactIn(held_[device], k, like(k));
    return now.wholeRouter && !now.Same(Left(device, k, now));
  });
  if (routingOff != changed.end()) said = {*routingOff};
  for (const auto& key : said) {
    if (madeHere.count(key.place)) continue;
    const Fact was = FactIn(old, key, like(key)), now = FactIn(held_[device], key, like(key));
    add(NoteOnChange({console, line, device, key, was, now}, wasComplete));
  }
  // An instruction undone though the line changed none of its values: one
  // no longer takes effect, or a list it applies stands elsewhere too.
  for (std::size_t i = 0; i < goals_.size(); ++i) {
    if (!wasComplete[i] || complete_[i] || goals_[i].device != device ||
        std::any_of(said.begin(), said.end(), [&](const FactKey& k) { return goals_[i].facts.count(k) > 0; }))
      continue;
    const bool mended = std::any_of(notes.begin(), notes.end(),
                                    [](const std::string& n) { return n.find("type:\r\n") != std::string::npos; });
    const std::string undone = Lacks(i, mended ? nullptr : &console, false, true);
    if (!undone.empty()) notes.insert(notes.begin(), undone);
  }
  // Only what the lab does not ask for: nothing said names the instruction.
  // Work on a place of the learner's own, which no instruction configures
  // (a test loopback, a link the sublab leaves alone), is no attempt at the
  // current instruction: what that one lacks is not said for it.
  const std::size_t now = Current();
  const bool holdsNothingOpen = now >= goals_.size() || (Strays(now).empty() && Offs(now).empty());
  const bool ownPlace =
      holdsNothingOpen && !changed.empty() && std::all_of(changed.begin(), changed.end(), [&](const FactKey& k) {
        return !k.place.IsDevice() && k.place.kind == PlaceKind::Interface && ConfiguredBy(device, k.place).empty();
      });
  const bool unasked = !ownPlace && !notes.empty() && std::all_of(notes.begin(), notes.end(), [](const std::string& n) {
    return n.starts_with(kNotAsked);
  });

  // A change the lab does not ask for may stop an instruction being done
  // (a sub-interface made by mistake takes its interface's address away):
  // it is said with the line that takes it back, while it lasts.
  if (line.wrote && !blocked_.empty() && blockedDevice_ == device && !Blocked(console, device, {})) blocked_.clear();
  if (line.wrote && !madeHere.empty() && blocked_.empty())
    add(BlockedBy(console, device, *madeHere.begin(), made_[device][*madeHere.begin()]));
  bool saidBlocked = !blocked_.empty() && std::find(notes.begin(), notes.end(), blocked_) != notes.end();

  // Where the line leaves the current instruction undone, what it lacks.
  const std::size_t current = Current();
  if (current < goals_.size() && !complete_[current] &&
      LeftUndone(current, line, here, changed, notes, unasked && !saidBlocked)) {
    const bool onDevice = goals_[current].device == device;
    add(Lacks(current, onDevice ? &console : nullptr, saidBlocked));
    saidBlocked = saidBlocked || blockedDevice_ == goals_[current].device;
  }
  // Every setting in place, and the network still short of a promise:
  // said as it comes to that, and after each line that changes something.
  if (PromiseOwed() && (line.wrote || moved || !wasOwed)) {
    const bool onDevice = goals_[*promiseOwner_].device == device;
    add(Lacks(*promiseOwner_, onDevice ? &console : nullptr, saidBlocked));
  }
  // The sublab's last line typed while an instruction is still open: what
  // it lacks, with the lines that do it from where the learner stands.
  // So does a note on the last instruction, typed where its last line is.
  const std::string open = "Instruction " + std::to_string(current + 1) + " is not done yet",
                    undone = "This undoes " + Numbered(current) + ":";
  auto openNote = std::find_if(notes.begin(), notes.end(), [&](const std::string& n) {
    return n.find(open) != std::string::npos || n.starts_with(undone);
  });
  const bool lastLine = LastLineOfTheSublab(line);
  const bool lastPlace = promiseOwner_ && current == *promiseOwner_ && openNote != notes.end() &&
                         PromptDepth(line.at.prompt) == PromptDepth(goals_[current].lastAt.prompt);
  if (current < goals_.size() && !complete_[current] && (lastLine || lastPlace)) {
    const bool onDevice = goals_[current].device == device;
    if (openNote == notes.end()) {
      notes.push_back(Lacks(current, onDevice ? &console : nullptr, saidBlocked));
      if (notes.back().empty()) notes.back() = open + ".";
      openNote = notes.end() - 1;
    }
    const std::string lead = ":\r\n    ";
    const auto cut = openNote->find(lead);
    if (onDevice && cut == std::string::npos && openNote->find(kStartAgain) == std::string::npos) {
      *openNote = WithMend(*openNote, OwnLines(console, current));
    } else if (onDevice && cut != std::string::npos) {
      // Lines that take back what holds it open: then the lines that do
      // what it and the later instructions there still lack.
      std::vector<std::string> given;
      for (std::size_t at = cut + lead.size(); at <= openNote->size();) {
        const auto end = std::min(openNote->find("\r\n    ", at), openNote->size());
        given.push_back(openNote->substr(at, end - at));
        at = end + 6;
      }
      const LineMend whole = Completed(console, {"", given}, goals_.size());
      const InstructionGoal& goal = goals_[current];
      auto holds = [&](const DeviceFacts& f) {
        return std::all_of(goal.facts.begin(), goal.facts.end(),
                           [&](const auto& g) { return FactIn(f, g.first, g.second).Holds(g.second); });
      };
      if (whole.lines.size() > given.size() && Works(*db_, console.Where(), whole.lines, holds)) {
        std::string text = openNote->substr(0, cut) + ":";
        for (const auto& typed : whole.lines) text += "\r\n    " + typed;
        *openNote = text;
      }
    }
  }
  // The device refused a line in its own words while the change lasts.
  if (!saidBlocked && !blocked_.empty() && blockedDevice_ == device && !line.wrote && !moved && !line.answer.empty())
    add(BlockedText(&console));
  return common::Join(notes, "\r\n");
}

}  // namespace exam
