// An interface address lives in the interface's rows of the three routing
// tables (and, for a router, its int_det row); what follows from it, the
// router id and what the link peer sees, the network model works out. These
// operations act for the device they are handed; the check of a taken
// address, for the interface the line's place configures.
#pragma once

#include <string>

#include "store/LineTarget.h"
#include "store/Session.h"

namespace commands {

// True when another interface, another switch's management address (the
// shipped values of the default network included) or a frame-relay
// sub-interface already holds `address`. Text that is no address is never
// "held": the callers check addresses before they ask.
bool IsAddressAssigned(store::Session& s, const store::LineTarget& at, const std::string& address);

// Writes the address and mask into the rows of the device's interface
// `intName`. False, with nothing written, when the address or mask is not
// four numbers 0 to 255, or the tables know neither the device nor the
// interface.
bool SetInterfaceAddress(store::Session& s, const std::string& device, const std::string& intName,
                         const std::string& address, const std::string& mask);

// Marks the device's interface `intName` unaddressed (routing tables and
// int_det). False, with nothing written, when the tables do not know the
// device.
bool RemoveIpAddress(store::Session& s, const std::string& device, const std::string& intName);

// The same for the interface the place `at` configures on its device.
bool SetInterfaceAddress(store::Session& s, const store::LineTarget& at, const std::string& address,
                         const std::string& mask);
bool RemoveIpAddress(store::Session& s, const store::LineTarget& at);

}  // namespace commands
