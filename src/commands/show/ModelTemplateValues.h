// The values of the interface and OSPF show templates that the network model
// works out (router id, the virtual link, the interface's bandwidth and
// delay), in place of what the tables hold.
#pragma once

#include <optional>
#include <string>

#include "store/Session.h"

namespace commands::show {

// The value of template variable `name` for interface `intName` of the
// console's device; none when the model does not decide `name`.
std::optional<std::string> RoutingTemplateValue(store::Session& s, const std::string& intName, const std::string& name);

}  // namespace commands::show
