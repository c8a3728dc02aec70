// Which addresses a "network" command covers. Addresses compare as numbers;
// text that is no address (UA, empty) is covered by nothing.
#pragma once

#include <string>

namespace commands {

// RIP and EIGRP, an interface or pool address under its mask: the typed
// network is the address's subnet (address AND mask) or lies in the
// address's class A, B or C network. These protocols are classful, so
// "network 10.0.0.0" and "network 10.1.1.0" alike cover 10.1.1.1/24 and
// 10.2.2.1/24, as show ip protocols lists them under 10.0.0.0.
bool NetworkCovers(const std::string& address, const std::string& mask, const std::string& network);

// The subnet alone: the address ANDed with the mask is the typed network.
bool SubnetMatch(const std::string& address, const std::string& mask, const std::string& network);

// RIP and EIGRP, an address without a mask (a NAT global address): the
// typed network lies in the address's class A, B or C network; other
// classes never match.
bool ClassfulMatch(const std::string& address, const std::string& network);

// OSPF: the address equals the typed network in every bit the wildcard
// mask leaves at 0.
bool WildcardMatch(const std::string& address, const std::string& network, const std::string& wildcard);

}  // namespace commands
