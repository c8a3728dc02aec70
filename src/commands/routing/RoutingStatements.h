// The routing statements a router was given ("network" of RIP, EIGRP and
// OSPF, "area N stub", "area N virtual-link"), kept as the router's own
// configuration in its device variables. What they cover is the network
// model's to work out (net/RoutingStatements.h), from the addresses and
// links of the moment, so the result is the same in whatever order the
// learner types them. A saved configuration carries them with the other
// variables. Each change reads the router's statements, changes the typed
// value, and stores the parts it changed.
#pragma once

#include <optional>
#include <string>

#include "net/Network.h"
#include "store/Session.h"

namespace commands::routing {

// "network" of process `p` on `device`, as the interpreter read it:
// `wildcard` and `area` are OSPF's. A statement for the same network
// replaces the earlier one and goes to the end of the list.
void KeepNetworkStatement(store::Session& s, const std::string& device, net::Protocol p, const std::string& address,
                          const std::string& wildcard, long long area);

// "area N stub" (`noSummary` false) or "area N stub no-summary".
void KeepStubStatement(store::Session& s, const std::string& device, long long area, bool noSummary);

// "area N virtual-link ID".
void KeepVirtualLinkStatement(store::Session& s, const std::string& device, long long area,
                              const std::string& routerId);

// "no router ...": the statements of process `p` go.
void ForgetRoutingStatements(store::Session& s, const std::string& device, net::Protocol p);

// "no ip routing": every process's statements go, OSPF's areas with them.
void ForgetEveryRoutingStatement(store::Session& s, const std::string& device);

// "no network" of process `p`: OSPF's statement of that network, wildcard
// and area goes; under RIP and EIGRP, which hold a network by its class,
// every statement within the typed network's class A, B or C network goes
// ("no network 10.1.1.0" takes "network 10.0.0.0" too). A statement that is
// not kept changes nothing.
void ForgetNetworkStatement(store::Session& s, const std::string& device, net::Protocol p, const std::string& address,
                            const std::string& wildcard, long long area);

// "no area N stub" takes the area's stub statement back, "no area N stub
// no-summary" only its no-summary (the area stays a stub).
void ForgetStubStatement(store::Session& s, const std::string& device, long long area, bool noSummaryOnly);

// "no area N virtual-link ID".
void ForgetVirtualLinkStatement(store::Session& s, const std::string& device, long long area,
                                const std::string& routerId);

}  // namespace commands::routing
