// The routing statements a router was given ("network" of RIP, EIGRP and
// OSPF, "area N stub", "area N virtual-link"), kept as the router's own
// configuration in its device variables. What they cover is the network
// model's to work out (net/RoutingStatements.h), from the addresses and
// links of the moment, so the result is the same in whatever order the
// learner types them. A saved configuration carries them with the other
// variables.
#pragma once

#include <optional>
#include <string>

#include "net/Network.h"
#include "store/Session.h"

namespace commands::routing {

// "network" under CurRouterProtocol, as the interpreter read it: `wildcard`
// and `area` are OSPF's. A statement for the same network replaces the
// earlier one.
void KeepNetworkStatement(store::Session& s, const std::string& address, const std::string& wildcard, long long area);

// "area N stub" (`noSummary` false) or "area N stub no-summary".
void KeepStubStatement(store::Session& s, long long area, bool noSummary);

// "area N virtual-link ID".
void KeepVirtualLinkStatement(store::Session& s, long long area, const std::string& routerId);

// "no router ...": the statements of process `p` go.
void ForgetRoutingStatements(store::Session& s, std::optional<net::Protocol> p);

}  // namespace commands::routing
