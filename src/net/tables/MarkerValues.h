// The markers the network tables hold in place of "nothing" end here: a
// text stored as "UA", "NA", "Unassigned" or empty (NULL reads as empty)
// reads as no value at all, and a list number stored as -1 as no list.
#pragma once

#include <optional>
#include <string>

#include "common/Db.h"

namespace net::tables {

bool IsUnassigned(const std::string& text);

// The stored text, or nothing when it is a marker.
std::optional<std::string> AssignedText(const common::Value& v);

// A list number column holds -1 (or nothing) when no list is applied.
std::optional<long long> AppliedNumber(const common::Value& v);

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
