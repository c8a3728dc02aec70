// What ping, traceroute and telnet print and do once the probe is answered.
#pragma once

#include <string>

#include "store/Session.h"

namespace reach {

// Moves the console to the device `target` names as typed (an address or a
// host name); false when no device owns it.
bool OpenTelnetSession(store::Session& s, const std::string& target);
std::string GetDeviceByHostname(store::Session& s, const std::string& hostName);
// The text printed for one successful echo of `address`.
std::string EchoBlock(const std::string& address);

}  // namespace reach
