/*
 * Reads every router's interfaces from one protocol's interface table, joined to rout_dev, in a
 * single query, and turns each row's markers and flags into a ProcessInterface.
 */
#include "net/tables/ProcessRows.h"

#include "net/tables/RoutingProtocolRows.h"

namespace net::tables {

using store::Tbl;

std::vector<ProcessInterface> ProcessInterfaces(store::Session& s, Protocol p) {
  const bool ospf = p == Protocol::Ospf;
  auto rs = s.db->Query(
      "SELECT d.dev_name, i.int_name, i.ip, i.mask, i.nw_protocol, i.next_hop_devname, "
      "i.next_hop_intname, i.int_status" +
      std::string(ospf ? ", i.int_area_num" : "") + " FROM " + s.T(Tbl::RoutDev) + " d INNER JOIN " +
      s.T(InterfaceTable(p)) + " i ON d.dev_no = i.ref ORDER BY d.rowid, i.rowid");
  std::vector<ProcessInterface> out;
  out.reserve(rs.size());
  for (const auto& r : rs.rows) {
    ProcessInterface f;
    f.device = r[0].Text();
    f.name = r[1].Text();
    f.address = AssignedText(r[2]);
    f.mask = AssignedText(r[3]);
    // An interface taken by another protocol's network statement reads as not covered.
    f.covered = ProtocolOfLetter(r[4].Text()) == p;
    f.peer = PeerOf(r[5], r[6]);
    f.up = r[7].Int() == 1;
    // Null and negative areas such as -1 leave `area` empty.
    if (ospf && !r[8].IsNull() && r[8].Int() >= 0) f.area = r[8].Int();
    out.push_back(std::move(f));
  }
  return out;
}

}  // namespace net::tables
