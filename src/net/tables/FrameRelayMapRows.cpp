/*
 * Lists a device's frame-relay maps and sub-interfaces by joining frame_device, frame_ip and
 * frame_map, one FrameMapRow per frame_map row in storage order.
 */
#include "net/tables/FrameRelayMapRows.h"

#include "net/tables/StoredValues.h"

namespace net::tables {

using store::Tbl;

std::vector<FrameMapRow> FrameMaps(store::Session& s, const std::string& device) {
  std::vector<FrameMapRow> out;
  auto rs = s.db->Query(
      "SELECT i.int_name, m.subint_num, m.subint_ip, m.subint_mask, m.description, m.dest_ipadd, m.dlci_num, "
      "m.intDlciNum, m.broadcast, m.frame_type FROM " +
          s.T(Tbl::FrameDevice) + " d INNER JOIN " + s.T(Tbl::FrameIp) + " i ON d.dev_no = i.ref INNER JOIN " +
          s.T(Tbl::FrameMap) + " m ON i.\"index\" = m.ref WHERE d.dev_name = ? ORDER BY m.rowid",
      {device});
  for (const auto& r : rs.rows) {
    FrameMapRow row;
    row.interface = r[0].Text();
    // subint_num -1 marks a map of the main interface, which gets no sub-interface number.
    if (r[1].Int() != -1) row.subInterface = r[1].Int();
    row.subAddress = AssignedText(r[2]);
    row.subMask = AssignedText(r[3]);
    row.description = AssignedText(r[4]);
    row.destination = r[5].Text();
    row.dlci = r[6].Int();
    row.interfaceDlci = r[7].Int();
    row.broadcast = r[8].Flag();
    // kNotApplicableMarker is what a map without a type stores, so it reads back as no type.
    if (r[9].Text() != store::kNotApplicableMarker) row.type = r[9].Text();
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace net::tables
