// The one IPv4 helper: dotted text in, numbers and dotted text out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Four numbers 0 to 255 separated by points, nothing else; a number written
// with a leading zero (010, 01) is no part of an address.
std::optional<std::uint32_t> ParseIpv4(std::string_view text);
std::string FormatIpv4(std::uint32_t addr);
bool IsIpv4(std::string_view text);

// The legacy "network text": the first four dotted parts of address and mask
// read as whole numbers and ANDed. Empty when either side has fewer than four
// parts or a part that is no number.
std::string NetworkText(std::string_view address, std::string_view mask);

// Address matches `pattern` under a wildcard mask (1 bits are "don't care").
bool MatchWildcard(std::uint32_t address, std::uint32_t pattern, std::uint32_t wildcard);

// Numeric order, so that 9.1.1.1 sorts before 10.1.1.1.
bool Ipv4Less(std::string_view a, std::string_view b);

}  // namespace common
