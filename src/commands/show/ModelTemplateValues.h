// The values of the interface and OSPF show templates that the network model
// holds (router id, the virtual link, the interface's bandwidth and delay,
// the access lists applied to it, its NAT side, a LAN port's and a
// loopback's encapsulation, and its MTU), in place of what the tables hold.
#pragma once

#include <optional>
#include <string>

#include "commands/show/TemplateFields.h"
#include "store/Session.h"

namespace commands::show {

// The names the model gives a value for, wherever a block names them.
inline constexpr const char* kModelFields[] = {"device_id",         "virtual_link", "transit_area", "vlink_to_router",
                                               kBandwidthField,     "in_acl",       "out_acl",      "nat_state",
                                               kEncapsulationField, kMtuField,      kIpMtuField};

// The value of template variable `name` for interface `intName` of
// `device`; none when the model does not decide `name` (the
// encapsulation of a serial or BRI interface is its typed setting).
std::optional<std::string> ModelTemplateValue(store::Session& s, const std::string& device, const std::string& intName,
                                              const std::string& name);

}  // namespace commands::show
