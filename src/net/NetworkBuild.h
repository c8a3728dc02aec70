// The network model read from the tables in force.
#pragma once

#include "net/Network.h"
#include "store/Tables.h"

namespace net {

Network BuildNetwork(store::Tables t);

}  // namespace net
