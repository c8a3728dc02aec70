// Which addresses a "network" command covers. The rules compare the
// octets as text, as the simulated routers always have: "010" is not "10",
// and an OSPF wildcard octet other than 0 leaves its octet uncompared.
#pragma once

#include <string>

namespace commands {

// RIP and EIGRP, an interface or pool address under its mask: the address
// ANDed with the mask, octet by octet, is the typed network.
bool SubnetMatch(const std::string& address, const std::string& mask, const std::string& network);

// RIP and EIGRP, an address without a mask (a NAT global address): the
// typed network is the address's class A, B or C network; other classes
// never match.
bool ClassfulMatch(const std::string& address, const std::string& network);

// OSPF: every octet whose wildcard octet is 0 equals the typed octet.
bool WildcardMatch(const std::string& address, const std::string& network, const std::string& wildcard);

}  // namespace commands
