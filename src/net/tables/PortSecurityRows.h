// The MAC addresses a switch port has learnt as secure, in port_security.
#pragma once

#include <string>

#include "store/Session.h"

namespace net::tables {

// The port forgets every secure address it holds.
void DeletePortSecurityOfPort(store::Session& s, const std::string& port);

}  // namespace net::tables
