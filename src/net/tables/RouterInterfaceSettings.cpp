/*
 * Reads the bandwidth typed on each router interface, joining int_device to int_det on the
 * device's index column. The result is a map keyed by lower-case device and interface names.
 */
#include "net/tables/RouterInterfaceSettings.h"

#include "common/Text.h"

namespace net::tables {

std::map<std::pair<std::string, std::string>, RouterInterfaceSettings> ReadRouterInterfaceSettings(store::Tables t) {
  std::map<std::pair<std::string, std::string>, RouterInterfaceSettings> out;
  for (const auto& r : t.db->Query("SELECT d.dev_name, i.int_name, i.bandwidth FROM int_device d INNER JOIN int_det i "
                                   "ON d.\"index\" = i.ref ORDER BY d.dev_name, i.int_name, i.rowid")
                           .rows) {
    long long kbit = 0;
    // Text that is not a whole number, or a value of zero or less, counts as no bandwidth typed.
    if (!common::ParseInt(common::Trim(r[2].Text()), kbit) || kbit <= 0) continue;
    auto& settings = out[std::pair(common::ToLower(r[0].Text()), common::ToLower(r[1].Text()))];
    // Rows arrive sorted by name and then rowid, so the first valid bandwidth of a name pair in
    // that order is kept and later ones are ignored.
    if (!settings.bandwidth) settings.bandwidth = kbit;
  }
  return out;
}

}  // namespace net::tables
