// The `device` rows: each device's kind and model under its name.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/DeviceKind.h"
#include "store/Tables.h"

namespace net::tables {

void InsertCatalogueDevice(store::Tables t, store::DeviceKind kind, const std::string& model, const std::string& name);

// Every listed device's name and kind, in the order they were listed.
std::vector<std::pair<std::string, store::DeviceKind>> CatalogueKinds(store::Tables t);

// The same by name, then kind: a name listed twice reads the same whatever
// order its rows were stored in.
std::vector<std::pair<std::string, store::DeviceKind>> CatalogueKindsByName(store::Tables t);

// The model of the first row listing that name; nothing for a name not listed.
std::optional<std::string> CatalogueModel(store::Tables t, const std::string& name);

}  // namespace net::tables
