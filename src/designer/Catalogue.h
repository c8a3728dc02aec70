// The model catalogue as the designer reads it: kinds, icons, slots and
// the interfaces a placed device gets.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/Db.h"

namespace designer {

enum class DeviceKind { None, Router, Switch, Pc };

DeviceKind KindOfModel(const std::string& model);
// The icon file of the model's kind under the designer's data folder; empty for
// a model outside the catalogue's kinds.
std::string IconFile(const std::string& model);
// "R", "SW" or "PC".
std::string NamePrefix(DeviceKind kind);

// device_models.index of the model, nullopt when the catalogue has no such model.
std::optional<long long> ModelNumber(common::Db& db, const std::string& model);
// Whether the model has optional slots; nullopt when the catalogue has no such model.
std::optional<bool> ModelConfigurable(common::Db& db, const std::string& model);

// One optional slot as the slot dialog offers it: its label and its items
// ("2 Serial").
struct SlotOffer {
  std::string label;
  std::vector<std::string> items;
};
std::vector<SlotOffer> SlotOffers(common::Db& db, const std::string& model);

// The built-in interfaces of a model: one group per default_slot row.
struct InterfaceGroup {
  std::string type;
  long long count = 0;
};
std::vector<InterfaceGroup> DefaultSlotGroups(common::Db& db, const std::string& model);

// The ports a placed switch gets, its management interface last; none for
// a model that is no switch.
std::vector<std::string> SwitchInterfaceNames(const std::string& model);

// The interfaces a device of a model has: every one a placed device gets
// (a switch's ports, the built-in interfaces of the others), and every one
// it may have besides (those of the optional slots). Both empty for a model
// the catalogue lacks.
struct ModelInterfaces {
  std::string model;
  std::vector<std::string> builtIn, optional;
  static ModelInterfaces Of(common::Db& db, const std::string& model);
};

// A slot dialog entry ("WAN 1/2 Serial") read as the interfaces it gives:
// stem "WAN 1/Serial", count 2, category "Serial". nullopt for an entry that
// gives none (empty, no "/", no count and type, a count that is no number).
struct SlotGroup {
  std::string stem, category;
  long long count = 0;
};
std::optional<SlotGroup> ParseSlotChoice(const std::string& entry);

}  // namespace designer
