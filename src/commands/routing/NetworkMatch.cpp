#include "commands/routing/NetworkMatch.h"

#include <vector>

#include "common/Ipv4.h"
#include "common/Text.h"

namespace commands {

namespace {

// The four octet texts of a dotted address; empty for anything else.
std::vector<std::string> Octets(const std::string& address) {
  auto parts = common::Split(address, '.');
  return parts.size() == 4 ? parts : std::vector<std::string>{};
}

bool Number(const std::string& text, long long& v) { return common::ParseInt(common::Trim(text), v); }

}  // namespace

bool SubnetMatch(const std::string& address, const std::string& mask, const std::string& network) {
  if (Octets(address).empty() || Octets(mask).empty()) return false;
  std::string text = common::NetworkText(address, mask);
  return !text.empty() && text == network;
}

bool ClassfulMatch(const std::string& address, const std::string& network) {
  auto o = Octets(address);
  long long first = 0;
  if (o.empty() || !Number(o[0], first)) return false;
  std::string text;
  if (first >= 1 && first <= 126) text = o[0] + ".0.0.0";
  else if (first >= 128 && first <= 191) text = o[0] + "." + o[1] + ".0.0";
  else if (first >= 192 && first <= 223) text = o[0] + "." + o[1] + "." + o[2] + ".0";
  else return false;
  return text == network;
}

bool WildcardMatch(const std::string& address, const std::string& network, const std::string& wildcard) {
  auto a = Octets(address), n = Octets(network), w = Octets(wildcard);
  if (a.empty() || n.empty() || w.empty()) return false;
  for (int i = 0; i < 4; ++i) {
    long long bits = 0;
    if (Number(w[i], bits) && bits == 0 && a[i] != n[i]) return false;
  }
  return true;
}

}  // namespace commands
