// The addresses a router will not put on an interface, refused with its own
// words before anything is stored: an address that names no single host
// (0.0.0.0/8, multicast, the loopback range, class E), a mask whose one bits
// are not all at the front, the subnet's own network or broadcast address as
// a host address, a /32 on an Ethernet interface, and a subnet that overlaps
// one of the device's other interfaces.
#pragma once

#include <optional>
#include <string>

#include "store/LineTarget.h"
#include "store/Session.h"

namespace commands {

// The console's refusal of `address` and `mask` (both dotted quads) on the
// interface `intName` of the device of `at`, the line's place, as the
// routing tables name it (a sub-interface as "Serial0.1"); nullopt when the
// router takes them. On a switch the place's VLAN interface is the one the
// others may not overlap.
std::optional<std::string> AddressRefusal(store::Session& s, const store::LineTarget& at, const std::string& address,
                                          const std::string& mask, const std::string& intName);

}  // namespace commands
