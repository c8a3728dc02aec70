// The one reader of interface kinds: each interface's kind comes from the
// device catalogue (device_models, slot_info, interface_info) for the
// device's model in `device`. No other code tells a kind from a name.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "net/InterfaceKind.h"
#include "store/Tables.h"

namespace net::tables {

// The catalogue read once, for a whole network.
class InterfaceCatalogue {
 public:
  explicit InterfaceCatalogue(store::Tables t);
  // Only `device`'s model, for a look at one device.
  InterfaceCatalogue(store::Tables t, const std::string& device);
  // The kind of `intName` on `device`; a sub-interface ("Serial0.1") takes
  // its main interface's.
  InterfaceKind KindOf(const std::string& device, const std::string& intName) const;

 private:
  std::unordered_map<std::string, std::string> modelOf_;                      // device, lower case
  std::unordered_map<std::string, std::unordered_set<std::string>> typesOf_;  // model -> its types, lower case
  std::unordered_set<std::string> types_;                                     // every type of the catalogue
};

// The same for one interface, reading the catalogue for it.
InterfaceKind InterfaceKindOf(store::Tables t, const std::string& device, const std::string& intName);

}  // namespace net::tables
