// Ping, traceroute and telnet over the simulated network, and the path
// search they share. Every routine works on the session's path-search record
// (Session, "path search") and on the tables in force.
#pragma once

#include <string>
#include <vector>

#include "shell/Session.h"

namespace reach::ModRoutSim {

// --- the walk and its record
// Searches from PathSrcDevice towards PathDestIp; appends at most one path
// to PathHops/PathStarts.
void FindPath(shell::Session& s);
// Empties the record for a new search series.
void ResetPathRecord(shell::Session& s);
// Number of paths recorded in the series.
long long PathCount(const shell::Session& s);

// --- ping, traceroute, telnet
bool PingAddress(shell::Session& s, const std::string& address);
bool TraceRoute(shell::Session& s, const std::string& address, const std::string& userTarget);
// The cheapest way from PathSrcDevice to PathDestIp by the walk's rules, as
// exits and far ends of links; false when there is none.
bool FindCheapestPath(shell::Session& s, std::vector<std::string>& path);
// Index of the first entry of the lowest-metric path; BestPathEnd its last. 0 and 0: none.
long long GetBestPathIndex(shell::Session& s);
bool TelnetToAddress(shell::Session& s, const std::string& address);
// Moves the console to the device the typed target names; false when no device owns it.
bool OpenTelnetSession(shell::Session& s);
std::string GetDeviceByHostname(shell::Session& s, const std::string& hostName);
// The text printed for one successful echo of `address`.
std::string EchoBlock(const std::string& address);

// --- tests of one interface, named by its address
bool IsLinkOnSameSubnet(shell::Session& s, const std::string& address);
bool IsProtocolOnInterface(shell::Session& s, const std::string& letter, const std::string& address);
bool GetInterfaceStatus(shell::Session& s, const std::string& address);
bool CheckAccessList(shell::Session& s, const std::string& address, const std::string& checkKind);
bool MatchWildcard(shell::Session& s, const std::string& entryAddress, const std::string& wildcard);

// --- NAT
bool IsNatEnabled(shell::Session& s);
std::vector<std::string> GetNatSourceAddresses(shell::Session& s, const std::string& router);
bool FindNatOutsideEntry(shell::Session& s, const std::string& device);
bool GetOutsideLocalAddress(shell::Session& s, const std::string& address, const std::string& mask,
                            const std::string& destination, const std::string& device);
bool IsInsideGlobalAddress(shell::Session& s);

// --- sources and switched segments; the lists hold an empty entry 0
std::string GetPingSourceAddress(shell::Session& s);
std::vector<std::string> GetMasterIps(shell::Session& s, const std::string& target);
std::vector<std::string> GetSwitchMasters(shell::Session& s);
// A switch or PC console reaches `target` through `router` only with an
// address on the router's segment, and a target off its own subnet only
// through the router as its default gateway.
bool ConsoleReachesThrough(shell::Session& s, const std::string& router, const std::string& target);
// The address of the router's interface on the console's segment; empty
// when the console does not hang off the router.
std::string ConsoleUplinkAddress(shell::Session& s, const std::string& router);
void FindActiveProtocol(shell::Session& s);

}  // namespace reach::ModRoutSim
