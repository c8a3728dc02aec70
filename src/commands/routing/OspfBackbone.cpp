/*
 * Flags every OSPF row inside `area`, and every row whose peer is inside it, as joined to the
 * backbone.
 */
#include "commands/routing/OspfBackbone.h"

namespace commands {

void MarkAreaJoined(store::Session& s, long long area) {
  const std::string& ospf = s.T(store::Tbl::OspfIp);
  s.db->Exec("UPDATE " + ospf + " SET con_to_backbone = 1 WHERE int_area_num = ?", {area});
  s.db->Exec("UPDATE " + ospf + " SET nxt_con_to_backbone = 1 WHERE nxt_int_area_num = ?", {area});
}

}  // namespace commands
