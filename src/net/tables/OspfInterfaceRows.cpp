/*
 * Reads a router's interface rows for the OSPF shows and its stored areas, each with one joined
 * query keyed by device name; neither function writes. OspfInterfaceRows joins through ospf_dev
 * and InterfaceAreasOfRouter through rout_dev, so a device missing from that device table gives an
 * empty list.
 */
#include "net/tables/OspfInterfaceRows.h"

#include "net/tables/MarkerValues.h"

namespace net::tables {

using store::Tbl;

std::vector<OspfInterfaceRow> OspfInterfaceRows(store::Session& s, const std::string& device) {
  std::vector<OspfInterfaceRow> out;
  // Both comparisons in the select list come back as 1 or 0, which the loop tests against 1. Rows
  // are ordered by device row and then interface row, so a device name held twice gives its rows
  // one device at a time.
  auto rs = s.db->Query(
      "SELECT i.int_name, i.ip, i.mask, i.next_hopip, i.next_hop_devname, i.next_hop_intname, i.nw_protocol = 'o', "
      "i.int_status = 1, i.int_area_num, i.int_area_type, i.con_to_backbone, d.virtual_link FROM " +
          s.T(Tbl::OspfDev) + " d INNER JOIN " + s.T(Tbl::OspfIp) +
          " i ON d.dev_no = i.ref WHERE d.dev_name = ? ORDER BY d.rowid, i.rowid",
      {device});
  for (const auto& r : rs.rows) {
    OspfInterfaceRow row;
    row.name = r[0].Text();
    row.address = AssignedText(r[1]);
    row.mask = AssignedText(r[2]);
    row.nextHop = AssignedText(r[3]);
    row.peerDevice = r[4].Text();
    row.peerInterface = r[5].Text();
    row.ospf = r[6].Int() == 1;
    row.up = r[7].Int() == 1;
    // A Null area and an area of -1 both mean the interface is in no area, and both leave `area`
    // empty.
    if (!r[8].IsNull() && r[8].Int() != -1) row.area = r[8].Int();
    row.areaType = r[9].Text();
    row.joinedToBackbone = r[10].Flag();
    row.virtualLink = r[11].Flag();
    out.push_back(std::move(row));
  }
  return out;
}

std::vector<AreaOfInterface> InterfaceAreasOfRouter(store::Session& s, const std::string& device) {
  std::vector<AreaOfInterface> out;
  // Comparing a Null area with -1 yields Null, so `<> -1` drops Null areas as well, and every row
  // returned has a numbered area.
  auto rs = s.db->Query("SELECT i.int_area_num, i.int_area_type FROM " + s.T(Tbl::RoutDev) + " d INNER JOIN " +
                            s.T(Tbl::OspfIp) +
                            " i ON d.dev_no = i.ref WHERE d.dev_name = ? AND i.int_area_num <> -1 "
                            "ORDER BY d.rowid, i.rowid",
                        {device});
  for (const auto& r : rs.rows) out.push_back({r[0].Int(), r[1].Text()});
  return out;
}

}  // namespace net::tables
