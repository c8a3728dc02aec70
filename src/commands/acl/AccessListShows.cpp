// show access-lists: the entries the access-list commands stored.
#include "commands/DeviceRows.h"
#include "commands/show/ShowOutputs.h"

namespace commands::show {

using store::Session;

void AccessLists(Session& s, Scratch& out) {
  long long n = RoutingDeviceNumber(s);
  auto rows = s.db->Query(
      "SELECT accesslist_num, ip, wildcard_mask, deny FROM access_list WHERE ref_devce = ? "
      "ORDER BY accesslist_num, rowid",
      {n});
  std::string list;
  for (const auto& r : rows.rows) {
    if (r[0].Text() != list) {
      list = r[0].Text();
      out.push_back("Standard IP access list " + list);
    }
    std::string entry = std::string("    ") + (r[3].Flag() ? "deny   " : "permit ");
    const std::string address = r[1].Text(), wildcard = r[2].Text();
    if (address == "any")
      entry += "any";
    else if (wildcard == "0.0.0.0" || wildcard.empty())
      entry += address;
    else
      entry += address + ", wildcard bits " + wildcard;
    out.push_back(entry);
  }
}

}  // namespace commands::show
