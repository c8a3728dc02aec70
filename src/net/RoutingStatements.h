// The routing statements a router keeps as its configuration ("network" of
// RIP, EIGRP and OSPF, "area N stub [no-summary]", "area N virtual-link ID")
// in its device variables, as a typed value: read from the variables' text
// and written back to it. This file alone reads and writes that text. What
// the statements cover once the model knows every interface's address is
// worked out in StatementCoverage.h.
#pragma once

#include <initializer_list>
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
  // The type the router declares for `area`: its last stub statement's.
  AreaType AreaTypeOf(long long area) const;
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
// Every device's kept statements, each of the four variables read once for
// the whole network; keyed by the lower-case device name, as the variables'
// device names compare without case.
std::map<std::string, RoutingStatements> KeptRoutingStatementsOfAll(store::Tables t);

// The writer: the text of one part of the statements, as its variable keeps
// it, and the parts given stored for the device.
std::string StatementsText(const RoutingStatements& st, StatementPart part);
void KeepRoutingStatements(store::Tables t, const std::string& device, const RoutingStatements& st,
                           std::initializer_list<StatementPart> parts);

// The area the router's OSPF statements put an address in: the first
// statement in its list that matches it decides, as a router adopts the
// first area of its network list.
std::optional<long long> OspfAreaOf(const RoutingStatements& st, Addr address);

// The devices that keep an OSPF network statement (lower-case names).
std::set<std::string> DevicesRunningOspf(store::Tables t);

}  // namespace net
