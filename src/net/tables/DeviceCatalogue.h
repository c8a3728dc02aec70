// The `device` rows: each device's kind and model under its name.
#pragma once

#include <string>
#include <unordered_map>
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

// Each listed name's model, that of the first row listing it, by lower-case
// name.
std::unordered_map<std::string, std::string> CatalogueModels(store::Tables t);

}  // namespace net::tables
