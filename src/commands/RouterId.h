// A router's OSPF router id as every command and show uses it.
#pragma once

#include <string>

#include "store/Session.h"

namespace commands {

// The id the device holds; when it holds none (a network loaded without
// ids), its highest interface address by the router-id rule. Empty when
// the device has no address at all.
std::string RouterIdOf(store::Session& s, const std::string& device);

}  // namespace commands
