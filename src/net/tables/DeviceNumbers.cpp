/*
 * Looks up a device's number in the session's routing device table and its index in int_device by
 * name, taking the earliest row when a name repeats.
 */
#include "net/tables/DeviceNumbers.h"

namespace net::tables {

using store::Tbl;

std::optional<long long> RoutingDeviceNumber(store::Session& s, const std::string& device) {
  // A stored dev_no of 0 comes back as 0 here, not as nullopt.
  auto no = s.db->Scalar("SELECT dev_no FROM " + s.T(Tbl::RoutDev) + " WHERE dev_name = ? ORDER BY rowid", {device});
  if (!no) return std::nullopt;
  return no->Int();
}

std::optional<long long> InterfaceDeviceIndex(store::Session& s, const std::string& device) {
  auto no = s.db->Scalar("SELECT \"index\" FROM int_device WHERE dev_name = ? ORDER BY rowid", {device});
  if (!no) return std::nullopt;
  return no->Int();
}

}  // namespace net::tables
