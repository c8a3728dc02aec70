/*
 * Writes a device's setting back as the configuration line that sets it, or the "no" line that
 * clears it, with where it is typed. Routing processes, access lists, VLANs, NAT pools and several
 * interface settings each have their own shapes, and anything else falls to a generic "setting
 * value". The notes about asked, unasked and unsaved settings are built on that line. Save lines
 * come from LinesFrom, so they include the walk to the place where the save is typed.
 */
#include "exam/LabNotes.h"

#include <optional>

#include "common/Text.h"
#include "exam/LabMends.h"

namespace exam {

namespace {

// A setting turned on or off, as its device keeps it.
std::optional<bool> OnOff(const Fact& fact) {
  // Only a single-item fact can be on or off, and "Enabled" matches regardless of case.
  if (fact.shape != FactShape::Single || fact.items.size() != 1) return std::nullopt;
  const std::string& v = fact.items[0];
  if (common::IEquals(v, "enable") || common::IEquals(v, "enabled")) return true;
  if (common::IEquals(v, "disable") || common::IEquals(v, "disabled")) return false;
  return std::nullopt;
}

}  // namespace

std::string SettingLine(const FactKey& key, const Fact& value, bool texts) {
  const Place& place = key.place;
  const std::string& setting = key.setting;
  const bool unset = value.items.empty();
  // Ordered items are joined with "; " and others with ", ".
  const std::string items = common::Join(value.items, value.shape == FactShape::Ordered ? "; " : ", ");
  // Where the setting stands: on an interface, under the line that enters
  // any other place.
  std::string where = place.IsDevice()                      ? std::string()
                      : place.kind == PlaceKind::Interface  ? " on " + place.Name()
                      : place.kind == PlaceKind::AccessList ? std::string()
                      : place.kind == PlaceKind::Vlan       ? std::string()
                      : place.kind == PlaceKind::NatPool    ? std::string()
                                                            : " under " + place.Words();
  // The idle note goes in parentheses after the place, for example " on serial 0 (text)".
  if (!value.idle.empty()) where += " (" + value.idle + ")";
  // A value the learner writes freely (a description, a banner, a
  // password) is named with its line only where the value is what differs.
  auto with = [&](const std::string& words) {
    if (unset) return "no " + words + where;
    // With texts false, a case-sensitive free value is left out and the line alone is named.
    if (value.caseMatters && !texts) return words + where;
    return words + " " + items + where;
  };
  if (place.kind == PlaceKind::RoutingProcess) {
    // A network fact's items are already whole lines.
    if (setting == "network") return (unset ? "no network" : items) + where;
    if (setting == "runs on") return place.Words() + " runs on " + (unset ? "no interface" : items);
    if (setting == "virtual-link") {
      std::vector<std::string> links;
      for (const auto& link : value.items) {
        const auto words = common::Split(link, ' ');
        // A three-word link "a b c" is written as "a b virtual-link c".
        links.push_back(words.size() == 3 ? words[0] + " " + words[1] + " virtual-link " + words[2] : link);
      }
      return (unset ? "no area virtual-link" : common::Join(links, ", ")) + where;
    }
    if (setting.starts_with("area ")) return (unset ? "no " + setting + " stub" : setting + " " + items) + where;
  }
  if (place.kind == PlaceKind::AccessList) return unset ? "no " + place.Words() : place.Words() + " " + items;
  if (place.kind == PlaceKind::Vlan) {
    if (unset) return "no " + place.Words();
    return texts ? place.Words() + " " + setting + " " + items : place.Words();
  }
  if (place.kind == PlaceKind::NatPool) {
    if (setting == "addresses") return unset ? "no " + place.Words() : place.Words() + " " + items;
    const auto words = common::SplitWords(items);
    // Items "1 overload" for a pool named P give setting + " 1 pool P overload".
    if (unset || words.empty()) return "no " + setting + " pool " + place.name;
    std::string line = setting + " " + words[0] + " pool " + place.name;
    for (std::size_t w = 1; w < words.size(); ++w) line += " " + words[w];
    return line;
  }
  if (auto direction = AppliedListDirection(setting)) {
    const std::string in = DirectionWord(*direction);
    return (unset ? "no ip access-group " + in : "ip access-group " + items + " " + in) + where;
  }
  if (setting == "ip nat" && place.kind == PlaceKind::Interface)
    return (unset ? "no ip nat" : "ip nat " + items) + where;
  // The frame relay encapsulation's type is its line's last word; cisco's
  // goes without one.
  if (setting == "frame-relay encapsulation type" && place.kind == PlaceKind::Interface && !unset)
    return "encapsulation frame-relay" + (common::IEquals(items, "cisco") ? std::string() : " " + items) + where;
  // Sixteen characters skip "frame-relay map ", leaving what follows in the setting name.
  if (setting.starts_with("frame-relay map ") && !unset)
    return "frame-relay map ip " + setting.substr(16) + " " + items + where;
  // A value that names its line: "shutdown", "no login", "no ip routing".
  if ((setting == "shutdown" || setting == "login" || value.wholeRouter) && value.items.size() == 1)
    return value.items[0] + where;
  // An on/off value writes the bare setting, or the setting with "no " before it.
  if (auto state = OnOff(value)) return (*state ? "" : "no ") + setting + where;
  if (setting == "host name") return with("hostname");
  // A dialer list's protocol keyword is no value of its own.
  if (setting == "dialer-list" && value.items.size() == 1 && common::SplitWords(items).size() == 3) {
    const auto words = common::SplitWords(items);
    return setting + " " + words[0] + " protocol " + words[1] + " " + words[2] + where;
  }
  // The banner text sits between # delimiters.
  if (setting == "banner motd" && !unset && texts) return "banner motd #" + items + "#" + where;
  // Each item of a multi-valued fact becomes its own line, and the lines are joined with ", ".
  if (value.shape != FactShape::Single && !unset) {
    std::vector<std::string> lines;
    for (const auto& item : value.items) lines.push_back(setting + " " + item);
    return common::Join(lines, ", ") + where;
  }
  return with(setting);
}

std::string Says(const FactKey& key, const Fact& value) {
  // A router's routing as a whole keeps the words its own notes give it.
  if (value.wholeRouter) return FactName(key) + ": " + value.Text();
  return SettingLine(key, value, true);
}

std::string Asked(const Fact& goal, const Fact& now) {
  // An empty single-valued goal reads as "none".
  if (goal.shape == FactShape::Single && goal.items.empty()) return "none";
  std::string text = goal.Text();
  // The note on how the goal takes effect is added only when the setting is idle now and the goal
  // is not.
  if (!now.idle.empty() && goal.idle.empty() && !goal.takesEffect.empty()) text += " " + goal.takesEffect;
  return text;
}

std::string NotAskedNote(const FactKey& key, const Fact& now, const std::string& typedOn) {
  FactKey named = key;
  // A device-wide setting typed on an interface is named on that interface.
  if (key.place.IsDevice() && !typedOn.empty()) named.place = Place::InterfaceNamed(typedOn);
  return kNotAsked + SettingLine(named, now, false) + ".";
}

std::string SaveLacks(const Fact& now) {
  // No items means the device was never saved.
  return now.items.empty() ? "the configuration is not saved yet"
                           : "the configuration changed since it was saved, so the save is due again";
}

std::vector<std::string> SaveLines(const ConsolePlace& here, const ConsolePlace& at, const std::string& save) {
  return LinesFrom(here, {{at, "", save}});
}

}  // namespace exam
