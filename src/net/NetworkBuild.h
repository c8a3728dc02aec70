// The network model read from the tables in force.
#pragma once

#include "net/Network.h"
#include "store/Session.h"

namespace net {

Network BuildNetwork(store::Session& s);

}  // namespace net
