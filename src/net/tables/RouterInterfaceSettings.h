// The settings typed on router interfaces that the routing processes read:
// `bandwidth N` in kbit/s, which their costs follow. A setting the routers
// come to read is added here, named in InterfaceColumnReads.cpp with what it
// is read for, and set on the model's interface where the network's
// interfaces are read (NetworkBuild.cpp).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "store/Tables.h"

namespace net::tables {

struct RouterInterfaceSettings {
  std::optional<long long> bandwidth;  // kbit/s, where `bandwidth` was typed
};

// Device and interface names in lower case -> the settings typed there;
// interfaces with none are left out.
std::map<std::pair<std::string, std::string>, RouterInterfaceSettings> ReadRouterInterfaceSettings(store::Tables t);

}  // namespace net::tables
