// Ping, traceroute and telnet over the simulated network, and the path
// search they share. Every routine works on the command's path search
// (PathSearch) and on the tables in force.
#pragma once

#include <string>
#include <vector>

#include "reach/PathSearch.h"
#include "store/Session.h"

namespace reach::ModRoutSim {

// --- the walk and its record
// Searches from PathSrcDevice towards PathDestIp; appends at most one path
// to PathHops/PathStarts.
void FindPath(store::Session& s, PathSearch& p);
// Empties the record for a new search series.
void ResetPathRecord(PathSearch& p);
// Number of paths recorded in the series.
long long PathCount(const PathSearch& p);

// --- ping, traceroute, telnet
bool PingAddress(store::Session& s, PathSearch& p, const std::string& address);
bool TraceRoute(store::Session& s, PathSearch& p, const std::string& address, const std::string& userTarget);
// The cheapest way from PathSrcDevice to PathDestIp by the walk's rules, as
// exits and far ends of links; false when there is none.
bool FindCheapestPath(store::Session& s, PathSearch& p, std::vector<std::string>& path);
// Index of the first entry of the lowest-metric path; BestPathEnd its last. 0 and 0: none.
long long GetBestPathIndex(store::Session& s, PathSearch& p);
bool TelnetToAddress(store::Session& s, PathSearch& p, const std::string& address);
// Moves the console to the device the typed target names; false when no device owns it.
bool OpenTelnetSession(store::Session& s, PathSearch& p);
std::string GetDeviceByHostname(store::Session& s, const std::string& hostName);
// The text printed for one successful echo of `address`.
std::string EchoBlock(const std::string& address);

// --- tests of one interface, named by its address
bool IsLinkOnSameSubnet(store::Session& s, PathSearch& p, const std::string& address);
bool IsProtocolOnInterface(store::Session& s, PathSearch& p, const std::string& letter, const std::string& address);
bool GetInterfaceStatus(store::Session& s, PathSearch& p, const std::string& address);
bool CheckAccessList(store::Session& s, PathSearch& p, const std::string& address, const std::string& checkKind);
bool MatchWildcard(const PathSearch& p, const std::string& entryAddress, const std::string& wildcard);

// --- NAT
bool IsNatEnabled(store::Session& s, PathSearch& p);
std::vector<std::string> GetNatSourceAddresses(store::Session& s, PathSearch& p, const std::string& router);
bool FindNatOutsideEntry(store::Session& s, PathSearch& p, const std::string& device);
bool GetOutsideLocalAddress(store::Session& s, PathSearch& p, const std::string& address, const std::string& mask,
                            const std::string& destination, const std::string& device);
bool IsInsideGlobalAddress(store::Session& s, PathSearch& p);

// --- sources and switched segments; the lists hold an empty entry 0
std::string GetPingSourceAddress(store::Session& s, PathSearch& p);
std::vector<std::string> GetMasterIps(store::Session& s, PathSearch& p, const std::string& target);
std::vector<std::string> GetSwitchMasters(store::Session& s);
// A switch or PC console reaches `target` through `router` only with an
// address on the router's segment, and a target off its own subnet only
// through the router as its default gateway.
bool ConsoleReachesThrough(store::Session& s, PathSearch& p, const std::string& router, const std::string& target);
// The address of the router's interface on the console's segment; empty
// when the console does not hang off the router.
std::string ConsoleUplinkAddress(store::Session& s, PathSearch& p, const std::string& router);
void FindActiveProtocol(store::Session& s, PathSearch& p);

}  // namespace reach::ModRoutSim
