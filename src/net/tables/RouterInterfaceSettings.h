// The bandwidths typed on router interfaces (`bandwidth N` in kbit/s), which
// the routing processes' costs follow.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "store/Tables.h"

namespace net::tables {

// Device and interface names in lower case -> kbit/s; interfaces whose
// bandwidth was never typed are left out.
std::map<std::pair<std::string, std::string>, long long> TypedBandwidths(store::Tables t);

}  // namespace net::tables
