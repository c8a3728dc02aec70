/*
 * Turns the protocol marks stored in the route_ip, eigrp_ip, ospf_ip and ospf_dev rows into
 * routing statements kept in each router's variables, then resets those marks.
 * TakeRoutingOfStoredMarks builds statements from the marks only when no router already keeps a
 * parsable statement, and clears the marks either way. Statements are gathered per stored device
 * name into one RoutingStatements, without duplicates. Each part is then written only where the
 * marks give it, so a router's other variables stay as stored.
 */
#include "net/tables/StoredCoverage.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/Classful.h"
#include "net/RoutingStatements.h"
#include "store/RouterVariables.h"

namespace net::tables {

using store::Tbl;

namespace {

// Appends only when absent, keeping first-seen order, so two interfaces giving the same statement
// yield it once.
template <typename T>
void Add(std::vector<T>& list, const T& statement) {
  if (std::find(list.begin(), list.end(), statement) == list.end()) list.push_back(statement);
}

// Some router of the tables keeps a routing statement.
bool AnyRouterKeepsStatements(store::Tables t) {
  store::RouterVariables vars(*t.db, t.set);
  const char* variables[] = {kRipNetworks, kEigrpNetworks, kOspfNetworks, kOspfAreas};
  for (std::size_t v = 0; v < std::size(variables); ++v)
    for (auto& cell : vars.Row(variables[v])) {
      if (cell.pristine) continue;
      // Only the slot of the variable being read is filled, so a cell is parsed as that one
      // statement kind alone, e.g. an EIGRP cell at v = 1 sets texts[1] and leaves the other three
      // empty.
      std::optional<std::string> texts[4];
      texts[v] = cell.value;
      if (ParseRoutingStatements(texts[0], texts[1], texts[2], texts[3]).Any()) return true;
    }
  return false;
}

// The statements of each router's marks, kept in its variables.
void KeepStatementsOfStoredMarks(store::Tables t) {
  std::map<std::string, RoutingStatements> byDevice;  // device name as stored
  for (auto [table, letter] : {std::pair(Tbl::RouteIp, "r"), std::pair(Tbl::EigrpIp, "e")})
    for (const auto& r : t.db->Query("SELECT d.dev_name, i.ip FROM " + t.T(Tbl::RoutDev) + " d INNER JOIN " +
                                         t.T(table) + " i ON d.dev_no = i.ref WHERE i.nw_protocol = ? ORDER BY i.rowid",
                                     {std::string(letter)})
                             .rows) {
      // An address that fails to parse or has no major network is skipped; interfaces sharing a
      // major network add one statement through Add.
      auto ip = common::ParseIpv4(r[1].Text());
      auto classful = ip ? MajorNetwork(*ip) : std::nullopt;
      if (!classful) continue;
      RoutingStatements& m = byDevice[r[0].Text()];
      Add(table == Tbl::RouteIp ? m.rip : m.eigrp, classful->network);
    }
  for (const auto& r : t.db->Query("SELECT d.dev_name, i.ip, i.int_area_num, i.int_area_type FROM " +
                                   t.T(Tbl::RoutDev) + " d INNER JOIN " + t.T(Tbl::OspfIp) +
                                   " i ON d.dev_no = i.ref WHERE i.nw_protocol = 'o' AND i.int_area_num >= 0 "
                                   "ORDER BY i.rowid")
                           .rows) {
    auto ip = common::ParseIpv4(r[1].Text());
    if (!ip) continue;
    RoutingStatements& m = byDevice[r[0].Text()];
    // Each marked interface in an area of 0 or above gives a statement for its own address in that
    // area; a non-zero area typed T adds a no-summary statement and one typed S a stub statement,
    // while area 0 adds none.
    const long long area = r[2].Int();
    Add(m.ospf, OspfNetwork{*ip, 0, area});
    const std::string type = r[3].Text();
    if (area != 0 && (type == "S" || type == "T"))
      Add(m.areas, AreaStatement{area, type == "T" ? AreaStatement::Kind::NoSummary : AreaStatement::Kind::Stub, 0});
  }
  // A virtual link counts only when its router id parses and its transit area is not null.
  for (const auto& r : t.db->Query("SELECT dev_name, transit_area, vlink_to_router FROM " + t.T(Tbl::OspfDev) +
                                   " WHERE virtual_link = 1 ORDER BY rowid")
                           .rows)
    if (auto id = common::ParseIpv4(r[2].Text()); id && !r[1].IsNull())
      Add(byDevice[r[0].Text()].areas, AreaStatement{r[1].Int(), AreaStatement::Kind::VirtualLink, *id});

  // Adds, before anything is written, each statement variable the set lacks, names matched through
  // IEquals.
  store::RouterVariables vars(*t.db, t.set);
  const auto variables = vars.Variables();
  for (StatementPart part : kStatementParts)
    if (std::none_of(variables.begin(), variables.end(),
                     [&](const std::string& x) { return common::IEquals(x, VariableOf(part)); }))
      vars.AddVariable(VariableOf(part));
  for (const auto& [device, marks] : byDevice) {
    // A device named by marks but absent from the variables is skipped.
    if (!vars.HasDevice(device)) continue;
    // Only the parts the marks give: a router's other variables stay as stored.
    for (auto [part, held] :
         {std::pair(StatementPart::Rip, !marks.rip.empty()), std::pair(StatementPart::Eigrp, !marks.eigrp.empty()),
          std::pair(StatementPart::Ospf, !marks.ospf.empty()), std::pair(StatementPart::Areas, !marks.areas.empty())})
      if (held) KeepRoutingStatements(t, device, marks, {part});
  }
}

// Every mark at the value a new row takes.
void ClearStoredMarks(store::Tables t) {
  // The marks are reset to no protocol, area -1 of type N, no backbone link, and no virtual link
  // with a UA router.
  const std::string unmarked = "nw_protocol = 'd'";
  t.db->Exec("UPDATE " + t.T(Tbl::RouteIp) + " SET " + unmarked);
  t.db->Exec("UPDATE " + t.T(Tbl::EigrpIp) + " SET " + unmarked);
  t.db->Exec("UPDATE " + t.T(Tbl::OspfIp) + " SET " + unmarked +
             ", int_area_num = -1, int_area_type = 'N', con_to_backbone = 0, nxt_int_area_num = -1, "
             "nxt_int_area_type = 'N', nxt_con_to_backbone = 0");
  t.db->Exec("UPDATE " + t.T(Tbl::OspfDev) + " SET virtual_link = 0, transit_area = 0, vlink_to_router = 'UA'");
}

}  // namespace

void TakeRoutingOfStoredMarks(store::Tables t) {
  // This runs before the clear, which wipes the columns it reads; routers that already keep
  // statements leave the marks unconverted.
  if (!AnyRouterKeepsStatements(t)) KeepStatementsOfStoredMarks(t);
  ClearStoredMarks(t);
}

}  // namespace net::tables
