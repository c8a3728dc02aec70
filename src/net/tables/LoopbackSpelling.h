// A loopback is spelled as the router prints it, Loopback0, however the
// learner typed "interface loopback 0". Earlier builds stored it under the
// letters of the command (loopback0); a file saved then keeps that name, and
// a load puts the router's spelling back.
#pragma once

#include <string>

#include "store/Tables.h"

namespace net::tables {

// The name of loopback `number`, as its rows are stored and every show
// prints it.
std::string LoopbackName(long long number);

// Every loopback row of the three routing tables and of int_det takes the
// router's spelling.
void SpellLoopbacksAsRoutersDo(store::Tables t);

}  // namespace net::tables
