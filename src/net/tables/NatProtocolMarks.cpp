/*
 * Records which routing process advertises each NAT global address and pool by writing
 * ProtocolLetter's letter into a mark column, and resets marks to 'd'. The list functions give the
 * candidates and the Mark functions tag them one at a time. The Clear functions undo only the
 * marks of the process they are given. Static translations are keyed by the nat_dev number and
 * pools by the router's number.
 */
#include "net/tables/NatProtocolMarks.h"

#include "net/tables/MarkerValues.h"
#include "net/tables/RoutingProtocolRows.h"

namespace net::tables {

using store::Tbl;

namespace {

// Each side has its own global column and its own mark column, so marking one side never touches
// the other side's columns.
const char* GlobalColumn(NatSide side) { return side == NatSide::Inside ? "inside_global" : "outside_global"; }
const char* MarkColumn(NatSide side) { return side == NatSide::Inside ? "in_gl_rprot" : "out_gl_rprot"; }

}  // namespace

std::vector<std::string> NatGlobalAddresses(store::Tables t, long long natNo, NatSide side) {
  std::vector<std::string> out;
  const std::string column = GlobalColumn(side);
  for (const auto& r :
       t.db->Query("SELECT DISTINCT " + column + " FROM " + t.T(Tbl::NatInout) + " WHERE ref = ? ORDER BY " + column,
                   {natNo})
           .rows)
    if (auto global = AssignedText(r[0])) out.push_back(*global);
  return out;
}

void MarkNatGlobalAddress(store::Tables t, long long natNo, NatSide side, const std::string& global, Protocol p) {
  t.db->Exec("UPDATE " + t.T(Tbl::NatInout) + " SET " + MarkColumn(side) + " = ? WHERE " + GlobalColumn(side) +
                 " = ? AND ref = ?",
             {ProtocolLetter(p), global, natNo});
}

void ClearNatGlobalMarks(store::Tables t, long long natNo, Protocol p) {
  for (NatSide side : {NatSide::Inside, NatSide::Outside})
    t.db->Exec("UPDATE " + t.T(Tbl::NatInout) + " SET " + MarkColumn(side) + " = 'd' WHERE ref = ? AND " +
                   MarkColumn(side) + " = ?",
               {natNo, ProtocolLetter(p)});
}

std::vector<NatPoolStart> NatPoolsOf(store::Tables t, long long no) {
  std::vector<NatPoolStart> out;
  for (const auto& r :
       t.db->Query("SELECT beg_in_global, subnet_mask FROM nat_pool WHERE dev_ref = ? ORDER BY rowid", {no}).rows)
    if (auto first = AssignedText(r[0])) out.push_back({*first, AssignedText(r[1])});
  return out;
}

void MarkNatPool(store::Tables t, long long no, const std::string& first, Protocol p) {
  t.db->Exec("UPDATE nat_pool SET glob_port = ? WHERE beg_in_global = ? AND dev_ref = ?",
             {ProtocolLetter(p), first, no});
}

void ClearNatPoolMarks(store::Tables t, long long no, Protocol p) {
  t.db->Exec("UPDATE nat_pool SET glob_port = 'd' WHERE dev_ref = ? AND glob_port = ?", {no, ProtocolLetter(p)});
}

}  // namespace net::tables
