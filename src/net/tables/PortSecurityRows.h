// The MAC addresses port security has learnt as secure on the switch's
// ports (port_security).
#pragma once

#include <string>
#include <vector>

#include "store/Tables.h"

namespace net::tables {

// The port's maximum is not checked.
void AddStickyMacAddress(store::Tables t, const std::string& port, const std::string& mac);
// The port forgets that secure address (each time it was given).
void DeleteStickyMacAddress(store::Tables t, const std::string& port, const std::string& mac);

struct StickyMacRow {
  std::string port;  // as typed: "0/3" or "3"
  std::string mac;
};
// In table order.
std::vector<StickyMacRow> StickyMacAddresses(store::Tables t);

// The port forgets every secure address it holds.
void DeletePortSecurityOfPort(store::Tables t, const std::string& port);

}  // namespace net::tables
