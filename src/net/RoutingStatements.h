// The routing statements a router keeps as its configuration ("network" of
// RIP, EIGRP and OSPF, "area N stub [no-summary]", "area N virtual-link ID"),
// read from its device variables, and what they cover once the model knows
// every interface's address: the processes on each interface, its OSPF area
// and the area's type, the virtual links asked for. Nothing of this is
// stored: it follows from the statements and the addresses whenever the
// model is built, so the order the learner types them in does not matter.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "net/Network.h"
#include "store/Tables.h"

namespace net {

// The device variables the statements are kept in, one statement after
// another separated by ';' ("nill" or empty: none), in the order typed:
// "A.B.C.D" for RIP and EIGRP, "A.B.C.D W.X.Y.Z N" for OSPF, "N stub",
// "N stub no-summary" and "N virtual-link A.B.C.D" for OSPF's areas.
// Saved configurations and labs carry them as they are.
inline constexpr const char* kRipNetworks = "rip_networks";
inline constexpr const char* kEigrpNetworks = "eigrp_networks";
inline constexpr const char* kOspfNetworks = "ospf_networks";
inline constexpr const char* kOspfAreas = "ospf_areas";

struct OspfNetwork {
  Addr address = 0, wildcard = 0;
  long long area = 0;
  friend bool operator==(const OspfNetwork&, const OspfNetwork&) = default;
};

// "area N stub", "area N stub no-summary", "area N virtual-link ID".
struct AreaStatement {
  enum class Kind { Stub, NoSummary, VirtualLink };
  long long area = 0;
  Kind kind = Kind::Stub;
  Addr routerId = 0;  // a virtual link's far end
  friend bool operator==(const AreaStatement&, const AreaStatement&) = default;
};

// One router's routing statements, each list in the order kept.
struct RoutingStatements {
  std::vector<Addr> rip, eigrp;  // "network A.B.C.D"
  std::vector<OspfNetwork> ospf;
  std::vector<AreaStatement> areas;
  bool Any() const { return !rip.empty() || !eigrp.empty() || !ospf.empty() || !areas.empty(); }
  // The areas declared stub or totally stubby.
  std::map<long long, AreaType> AreaTypes() const;
  std::vector<VirtualLinkRequest> VirtualLinks() const;
  friend bool operator==(const RoutingStatements&, const RoutingStatements&) = default;
};

// The four variables, each holding one part of the statements.
enum class StatementPart { Rip, Eigrp, Ospf, Areas };
inline constexpr StatementPart kStatementParts[] = {StatementPart::Rip, StatementPart::Eigrp, StatementPart::Ospf,
                                                    StatementPart::Areas};
const char* VariableOf(StatementPart part);

// The reader: the four variables' texts read into statements; a statement
// that cannot be read is skipped.
RoutingStatements ParseRoutingStatements(const std::optional<std::string>& rip, const std::optional<std::string>& eigrp,
                                         const std::optional<std::string>& ospf,
                                         const std::optional<std::string>& areas);
// The statements a device keeps in the tables in force.
RoutingStatements KeptRoutingStatements(store::Tables t, const std::string& device);

// The writer: the text of one part of the statements, as its variable keeps
// it, and the parts given stored for the device.
std::string StatementsText(const RoutingStatements& st, StatementPart part);
void KeepRoutingStatements(store::Tables t, const std::string& device, const RoutingStatements& st,
                           std::initializer_list<StatementPart> parts);

// The devices that keep an OSPF network statement (lower-case names).
std::set<std::string> DevicesRunningOspf(store::Tables t);

// RIP and EIGRP are classful: a typed network covers an interface when it is
// the interface's subnet, or lies in the interface address's class A, B or C
// network ("network 10.1.1.0" stands for 10.0.0.0).
bool ClassfulCovers(Addr address, Addr mask, Addr network);

// A statement of process `p` covers the interface (OSPF: and gives it an
// area), whether or not its line is up: what the configuration shows list.
bool Covers(const Interface& f, Protocol p);
// Process `p` runs on the interface: a statement covers it and its line
// protocol is up, so it sends and hears the process's packets there.
bool RunsOn(const Network& n, const Interface& f, Protocol p);

// The area the router's OSPF statements put an address in: the first
// statement in its list that matches it decides, as a router adopts the
// first area of its network list.
std::optional<long long> OspfAreaOf(const RoutingStatements& st, Addr address);

// Marks, per interface of every router, the processes its statements run on
// it, its OSPF area and that area's type as the router declared it. The
// first OSPF statement in the router's list that matches an address decides
// its area, as a router adopts the first area of its network list; typing
// a statement again with another area moves it to the end of the list.
void ApplyRoutingStatements(Network& n, const std::vector<RoutingStatements>& byDevice);

// Everything the model derives from the routers' routing statements, on a
// network whose devices, interfaces (with the settings the routers read)
// and addresses are read: coverage, areas and their types, virtual-link
// requests, router ids.
void WorkOutRouting(store::Tables t, Network& n);

}  // namespace net
