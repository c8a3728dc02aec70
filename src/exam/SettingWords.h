// The words a device's configuration shows for a setting that its tables
// keep under a name of their own (a device's variable, a column of a
// router interface's row): the command that writes it, as the command tree
// spells it, up to its first value. "cdp_enable" reads "cdp enable",
// "isdn_spid1" "isdn spid1".
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "common/Db.h"

namespace exam {

// A value a command writes beside the one it is named by ("ip route"
// writes the route's mask and next hop beside its network): the variable it
// is named by, and its place among the command's values (2 to 4).
struct CommandPart {
  std::string main;
  int position = 0;
};

class SettingWords {
 public:
  // Read once for each database, which keeps them.
  static std::shared_ptr<const SettingWords> Of(common::Db& db);

  // Empty when no command of the tree writes `stored`.
  std::string Words(const std::string& stored) const;
  std::optional<CommandPart> PartOfCommand(const std::string& stored) const;
  // The device keeps the setting of those words as its own, though a
  // port's command writes it: a switch keeps one description for all its
  // ports.
  bool TypedOnAPort(const std::string& words) const;

 private:
  std::map<std::string, std::string> byName_;  // by the stored name, lower case
  std::set<std::string> ownOnPorts_;           // words, lower case
  std::map<std::string, CommandPart> parts_;   // by the stored name, lower case
};

}  // namespace exam
