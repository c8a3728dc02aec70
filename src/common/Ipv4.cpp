#include "common/Ipv4.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "common/Text.h"

namespace common {

std::optional<std::uint32_t> ParseIpv4(std::string_view text) {
  // Read in place: a model build parses an address for every interface and
  // router id, and splitting into strings cost more than the rest of it.
  std::uint32_t v = 0;
  int parts = 0;
  std::size_t at = 0;
  while (true) {
    const std::size_t end = std::min(text.find('.', at), text.size());
    const std::string_view p = text.substr(at, end - at);
    // A leading zero ("010", "01") is refused: the same address would
    // otherwise have several spellings and slip past every equality test.
    if (p.empty() || p.size() > 3 || (p.size() > 1 && p[0] == '0')) return std::nullopt;
    unsigned n = 0;
    auto [e, ec] = std::from_chars(p.data(), p.data() + p.size(), n);
    if (ec != std::errc() || e != p.data() + p.size() || n > 255) return std::nullopt;
    v = (v << 8) | n;
    if (++parts > 4) return std::nullopt;
    if (end == text.size()) break;
    at = end + 1;
  }
  if (parts != 4) return std::nullopt;
  return v;
}

std::string FormatIpv4(std::uint32_t a) {
  return std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 255) + "." + std::to_string((a >> 8) & 255) + "." +
         std::to_string(a & 255);
}

bool IsIpv4(std::string_view text) { return ParseIpv4(text).has_value(); }

std::string NetworkText(std::string_view address, std::string_view mask) {
  auto a = Split(address, '.');
  auto m = Split(mask, '.');
  if (a.size() < 4 || m.size() < 4) return {};
  std::string out;
  for (int i = 0; i < 4; ++i) {
    long long x = 0, y = 0;
    if (!ParseInt(Trim(a[i]), x) || !ParseInt(Trim(m[i]), y)) return {};
    if (i) out += '.';
    out += std::to_string(x & y);
  }
  return out;
}

bool MatchWildcard(std::uint32_t address, std::uint32_t pattern, std::uint32_t wildcard) {
  return ((address ^ pattern) & ~wildcard) == 0;
}

bool Ipv4Less(std::string_view a, std::string_view b) {
  auto x = ParseIpv4(a), y = ParseIpv4(b);
  if (x && y) return *x < *y;
  if (x != y) return x.has_value();  // addresses before anything else
  return a < b;
}

}  // namespace common
