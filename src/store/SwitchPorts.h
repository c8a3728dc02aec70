// The ports of a switch, named as its drawing, its console and its shows
// name them: a 2950's FastEthernet0/1 to 0/12, a 1912's Ethernet0/1 to
// 0/12 with its two uplinks FastEthernet0/26 and 0/27. Each port keeps its
// settings in the device variables named after it (Ethernet0/3_vlan), which
// the network model reads. The management interface is no port.
#pragma once

#include <string>
#include <vector>

#include "store/Session.h"

namespace store {

// The ports of a switch model, in the order its shows list them; a model of
// no switch has none.
std::vector<std::string> SwitchPortsOfModel(const std::string& model);

// The ports of a device of the network in force, by its model.
std::vector<std::string> SwitchPorts(Session& s, const std::string& device);

// The port of `device` that a type word and a number name ("ethernet" and
// "0/3" give "Ethernet0/3"), letter case ignored; empty when it has none.
std::string SwitchPortNamed(Session& s, const std::string& device, const std::string& type, const std::string& number);

// A port's name as the switch's tables shorten it: Fa0/3, Et0/3.
std::string ShortPortName(const std::string& port);

}  // namespace store
