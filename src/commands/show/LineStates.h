// An interface's line and line protocol as the shows print them, read from
// the network model: the same worked-out state that ping follows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/Current.h"
#include "store/Session.h"

namespace commands::show {

struct ShownLine {
  std::string status;    // "up", "down" or "administratively down"
  std::string protocol;  // "up" or "down"
};

std::string StatusWord(net::LineStatus status);

// The device's interface of that name in the model; nullptr when the model
// does not know it. A switch's management interface answers to the name its
// settings are kept under (FastEthernet1) as well as Vlan1.
const net::Interface* ModelInterface(store::Session& s, const std::string& device, const std::string& intName);

// The line of the device's interface; nothing when the model does not know
// it, but for a switch port without a cable, which is up unless shut.
std::optional<ShownLine> LineOf(store::Session& s, const std::string& device, const std::string& intName);

// The sub-interfaces of a device's interface, in name order.
std::vector<const net::Interface*> SubInterfacesOf(store::Session& s, const std::string& device,
                                                   const std::string& intName);

// Whether the circuits of that interface or sub-interface (a main
// interface's maps, a sub-interface's DLCI) are active: the interface is up
// and the cloud reports both access lines up.
bool CircuitEndActive(store::Session& s, const std::string& device, const std::string& intName);

}  // namespace commands::show
