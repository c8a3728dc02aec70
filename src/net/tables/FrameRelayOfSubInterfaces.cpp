#include "net/tables/FrameRelayOfSubInterfaces.h"

#include "store/Markers.h"

namespace net::tables {

using store::Tbl;

void EncapsulateMainsOfFrameRelaySubInterfaces(store::Tables t) {
  // The sub-interface rows in the order they were saved: the first one that
  // names a type gives it.
  auto rows = t.db->Query("SELECT i.ref, i.int_name, m.frame_type FROM " + t.T(Tbl::FrameIp) + " i INNER JOIN " +
                          t.T(Tbl::FrameMap) +
                          " m ON i.\"index\" = m.ref WHERE m.subint_num <> -1 AND m.encap_short = 'framerelay' "
                          "COLLATE BINARY ORDER BY m.rowid");
  for (const auto& r : rows.rows) {
    const std::string type = r[2].Text();
    const bool typed = type == "cisco" || type == "ietf";
    t.db->Exec(
        "UPDATE int_det SET encap_short = 'framerelay', frame_type = CASE WHEN ? AND frame_type = ? THEN ? "
        "ELSE frame_type END WHERE ref = ? AND int_name = ?",
        {typed ? 1 : 0, store::kNotSetMarker, type, r[0], r[1]});
  }
}

}  // namespace net::tables
