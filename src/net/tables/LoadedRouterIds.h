// The router ids a loaded configuration file brought with it: the
// device_id of each OSPF device row, which the file's own values fill. The
// console's commands never write it; the model keeps what follows from
// them, and a file writes each router's id from the model.
#pragma once

#include <map>
#include <string>

#include "net/Network.h"
#include "store/Tables.h"

namespace net::tables {

// By lower-case device name; a row that holds no dotted address ("UA") gives none.
std::map<std::string, Addr> LoadedRouterIds(store::Tables t);

}  // namespace net::tables
