#include "exam/LabNotes.h"

#include <optional>

#include "common/Text.h"
#include "exam/LabMends.h"

namespace exam {

namespace {

// A setting turned on or off, as its device keeps it.
std::optional<bool> OnOff(const Fact& fact) {
  if (fact.shape != FactShape::Single || fact.items.size() != 1) return std::nullopt;
  const std::string& v = fact.items[0];
  if (common::IEquals(v, "enable") || common::IEquals(v, "enabled")) return true;
  if (common::IEquals(v, "disable") || common::IEquals(v, "disabled")) return false;
  return std::nullopt;
}

}  // namespace

std::string Says(const FactKey& key, const Fact& value) { return FactName(key) + ": " + value.Text(); }

std::string Asked(const Fact& goal, const Fact& now) {
  if (goal.shape == FactShape::Single && goal.items.empty()) return "none";
  std::string text = goal.Text();
  if (!now.idle.empty() && goal.idle.empty() && !goal.takesEffect.empty()) text += " " + goal.takesEffect;
  return text;
}

std::string NotAskedNote(const FactKey& key, const Fact& now, const std::string& typedOn) {
  FactKey named = key;
  if (key.place.IsDevice() && !typedOn.empty()) named.place = Place::InterfaceNamed(typedOn);
  const Place& place = named.place;
  const std::string name = FactName(named), on = place.IsDevice() ? std::string() : " on " + place.Name();
  const bool valueNamesIt = !place.IsDevice() && now.shape == FactShape::Single && now.items.size() == 1 &&
                            (name == place.Name() || name == place.Words());
  std::string said = name;
  if (auto state = OnOff(now))
    said = (*state ? "" : "no ") + key.setting + on;
  else if (valueNamesIt)
    said = now.items[0] + on;
  return kNotAsked + said + ".";
}

std::string SaveLacks(const Fact& now) {
  return now.items.empty() ? "the configuration is not saved yet"
                           : "the configuration changed since it was saved, so the save is due again";
}

std::vector<std::string> SaveLines(const ConsolePlace& here, const ConsolePlace& at, const std::string& save) {
  return LinesFrom(here, {{at, "", save}});
}

}  // namespace exam
