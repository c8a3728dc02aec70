/*
 * Decides whether an address falls under a typed network, by mask, by class or by OSPF wildcard.
 * Text that fails to parse as an address never matches.
 */
#include "commands/routing/NetworkMatch.h"

#include "common/Ipv4.h"

namespace commands {

bool SubnetMatch(const std::string& address, const std::string& mask, const std::string& network) {
  auto a = common::ParseIpv4(address), m = common::ParseIpv4(mask), n = common::ParseIpv4(network);
  return a && m && n && (*a & *m) == *n;
}

bool ClassfulMatch(const std::string& address, const std::string& network) {
  auto a = common::ParseIpv4(address), n = common::ParseIpv4(network);
  if (!a || !n) return false;
  // The router takes the typed address's class, whatever host bits it
  // carries: "network 10.1.1.0" stands for 10.0.0.0.
  auto classful = common::ClassfulNetwork(*a), typed = common::ClassfulNetwork(*n);
  // A class D or E address yields no classful network, so it matches nothing.
  return classful && typed && *classful == *typed;
}

bool NetworkCovers(const std::string& address, const std::string& mask, const std::string& network) {
  // The class test is used only when the mask parses, so an interface with no usable mask is
  // covered by nothing.
  return SubnetMatch(address, mask, network) || (common::IsIpv4(mask) && ClassfulMatch(address, network));
}

bool WildcardMatch(const std::string& address, const std::string& network, const std::string& wildcard) {
  auto a = common::ParseIpv4(address), n = common::ParseIpv4(network), w = common::ParseIpv4(wildcard);
  return a && n && w && common::MatchWildcard(*a, *n, *w);
}

}  // namespace commands
