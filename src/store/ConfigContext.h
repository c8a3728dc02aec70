// What a configuration mode is in on a device: the interface, sub-interface,
// switch port, loopback or line it configures, and the routing process. The
// console's position holds it for the device the console is on; a telnet
// session keeps it for the device it left.
#pragma once

#include <optional>
#include <string>

#include "store/Position.h"
#include "store/Protocol.h"

namespace store {

struct ConfigContext {
  std::string intContext, intName, switchPort;
  std::optional<Protocol> routerProtocol;
  long long subIntNum = 0, portNum = 0, loopbackNum = 0;
  static ConfigContext Of(const Position& at);
  void RestoreTo(Position& at) const;
  friend bool operator==(const ConfigContext&, const ConfigContext&) = default;
};

}  // namespace store
