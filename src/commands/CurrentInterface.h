// The interface an interface-mode command of the table commands works on, and
// the check that the routing tables hold it for the device.
#pragma once

#include <optional>
#include <string>

#include "commands/DeviceRows.h"
#include "net/InterfaceKind.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/InterfaceKinds.h"
#include "net/tables/InterfaceRows.h"
#include "store/LineTarget.h"
#include "store/Session.h"

namespace commands {

// The interface the mode configures, with a pending loopback completed by its
// number: "interface loopback N" names the interface before the number is
// known to be taken.
inline std::string CurrentInterface(const store::ConfigContext& at) {
  return at.intName == "loopback" ? "loopback" + std::to_string(at.loopbackNum) : at.intName;
}

// The kind of the interface the place `at` configures on its device (a
// sub-interface's is its main interface's), from the device catalogue.
inline net::InterfaceKind CurrentInterfaceKind(store::Session& s, const store::LineTarget& at) {
  return net::tables::InterfaceKindOf(s.Tables(), at.device, CurrentInterface(at));
}

// The number of `device` in rout_dev when the device is known and the
// route_ip in force holds `intName` for it; otherwise nothing, with the
// refusal already in CmdResponse.
inline std::optional<long long> DeviceWithInterface(store::Session& s, const std::string& device,
                                                    const std::string& intName) {
  auto n = net::tables::RoutingDeviceNumber(s.Tables(), device);
  if (!n) {
    RefuseUnknownDevice(s, device);
    return std::nullopt;
  }
  if (!net::tables::HasInterfaceRow(s.Tables(), *n, intName)) {
    RefuseUnknownInterface(s, intName);
    return std::nullopt;
  }
  return n;
}

}  // namespace commands
