// What ping, traceroute and telnet print and do once the probe is answered.
#pragma once

#include <string>

#include "store/Session.h"

namespace reach {

// Moves the console to `device`, the device that answered a telnet to
// `target` as typed (an address, a global address it is translated behind,
// or a host name); false when the device has no configuration of its own.
bool OpenTelnetSession(store::Session& s, const std::string& target, const std::string& device);
std::string GetDeviceByHostname(store::Session& s, const std::string& hostName);
// The text printed for one successful echo of `address`.
std::string EchoBlock(const std::string& address);
// The same echo, never answered.
std::string UnansweredEchoBlock(const std::string& address);

}  // namespace reach
