// Where the command line stands: the device at the console, the mode and its
// prompt, and what the configuration modes are in (interface, sub-interface,
// switch port, loopback, routing process). The commands read and move it;
// a telnet keeps the one it left.
#pragma once

#include <optional>
#include <string>

#include "store/ConsoleMode.h"
#include "store/DeviceKind.h"
#include "store/Protocol.h"

namespace store {

struct Position {
  // Current and home device.
  std::string CurHostName;
  std::string CurDeviceColumn;
  DeviceKind CurDeviceKind = DeviceKind::None;
  std::string HomeDeviceColumn;
  ConsoleMode Mode = ConsoleMode::None;
  std::string Prompt;

  // Configuration context.
  std::string CurIntContext;
  std::string CurIntName;
  std::string CurSwitchPort;
  long long CurSubIntNum = 0;
  long long CurPortNum = 0;
  long long LoopbackNum = 0;
  std::optional<Protocol> CurRouterProtocol;  // the process the router mode is in
};

}  // namespace store
