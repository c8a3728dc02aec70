/*
 * Rewrites stored sub-interface names in each routing table to the spelling of the main
 * interface's row on the same router. It then respells the link far ends to match the rows they
 * name.
 */
#include "net/tables/SubInterfaceSpelling.h"

namespace net::tables {

using store::Tbl;

void SpellSubInterfacesAfterTheirMains(store::Tables t) {
  const std::string& devices = t.T(Tbl::RoutDev);
  for (Tbl tbl : {Tbl::RouteIp, Tbl::OspfIp, Tbl::EigrpIp}) {
    const std::string& table = t.T(tbl);
    // Names compare without case, so the main interface's row is found
    // whatever letters the sub-interface's row holds.
    const std::string main = "(SELECT m.int_name FROM " + table + " m WHERE m.ref = " + table +
                             ".ref AND m.int_name = substr(" + table + ".int_name, 1, instr(" + table +
                             ".int_name, '.') - 1) ORDER BY m.rowid LIMIT 1)";
    // Only the part before the first dot is replaced: with a main row "Serial0", "serial0.3"
    // becomes "Serial0.3". A row whose main interface is absent keeps its name.
    t.db->Exec("UPDATE " + table + " SET int_name = " + main + " || substr(int_name, instr(int_name, '.')) " +
               "WHERE instr(int_name, '.') > 0 AND " + main + " IS NOT NULL");
    const std::string far = "(SELECT f.int_name FROM " + table + " f JOIN " + devices +
                            " d ON d.dev_no = f.ref WHERE d.dev_name = " + table +
                            ".next_hop_devname AND f.int_name = " + table +
                            ".next_hop_intname ORDER BY f.rowid LIMIT 1)";
    // This runs after the names are respelled, so the far-end row it copies from already holds the
    // new spelling. It looks only within the same table.
    t.db->Exec("UPDATE " + table + " SET next_hop_intname = " + far + " WHERE instr(next_hop_intname, '.') > 0 AND " +
               far + " IS NOT NULL");
  }
}

}  // namespace net::tables
