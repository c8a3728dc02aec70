// The markers the network tables hold in place of "nothing" end here: an
// address, mask or link peer stored as "UA", "NA", "Unassigned" or empty
// reads as no value at all.
#pragma once

#include <optional>
#include <string>

#include "common/Db.h"

namespace net::tables {

bool IsUnassigned(const std::string& text);

// The stored text, or nothing when it is a marker.
std::optional<std::string> AssignedText(const common::Value& v);

// The text to store for an optional value: the value, or "UA".
std::string TextOrUnassigned(const std::optional<std::string>& v);

// An interface's address with its mask, as stored.
struct AddressAndMask {
  std::string address, mask;
};

// The far end of an interface's cable.
struct LinkPeer {
  std::string device, interface;
};

// A link peer from its two stored columns; nothing when either is a marker.
std::optional<LinkPeer> PeerOf(const common::Value& device, const common::Value& interface);

}  // namespace net::tables
