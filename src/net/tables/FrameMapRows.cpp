/*
 * Session-level queries and updates on frame_device, frame_ip and frame_map. Lookups by device and
 * interface name go through one shared join. Writes address a sub-interface row by its frame_ip
 * index (ref) and its sub-interface number.
 */
#include "net/tables/FrameMapRows.h"

#include "net/tables/SettingColumns.h"

namespace net::tables {

using store::Tbl;

namespace {

// Ends in two placeholders, device name then interface name; callers append further conditions and
// bind those values after these two.
std::string MapsOfInterface(store::Session& s) {
  return " FROM " + s.T(Tbl::FrameDevice) + " d INNER JOIN " + s.T(Tbl::FrameIp) +
         " i ON d.dev_no = i.ref INNER JOIN " + s.T(Tbl::FrameMap) +
         " m ON i.\"index\" = m.ref WHERE d.dev_name = ? AND i.int_name = ?";
}

}  // namespace

bool SubInterfaceHoldsAddress(store::Session& s, const std::string& address) {
  // COLLATE BINARY makes the match exact and case-sensitive.
  return s.db->Scalar("SELECT 1 FROM " + s.T(Tbl::FrameMap) + " WHERE subint_ip = ? COLLATE BINARY", {address})
      .has_value();
}

bool InterfaceHasFrameMap(store::Session& s, const std::string& device, const std::string& intName) {
  return s.db->Scalar("SELECT 1" + MapsOfInterface(s), {device, intName}).has_value();
}

bool HasSubInterfaceRow(store::Session& s, long long frameIndex, long long subNum) {
  return s.db->Scalar("SELECT 1 FROM " + s.T(Tbl::FrameMap) + " WHERE ref = ? AND subint_num = ?", {frameIndex, subNum})
      .has_value();
}

std::optional<std::string> SubInterfaceEncapsulation(store::Session& s, const std::string& device,
                                                     const std::string& intName, long long subNum) {
  auto encap = s.db->Scalar("SELECT m.encap_short" + MapsOfInterface(s) + " AND m.subint_num = ? ORDER BY m.rowid",
                            {device, intName, subNum});
  if (!encap) return std::nullopt;
  return encap->Text();
}

void WriteSubInterfaceSetting(store::Session& s, long long frameIndex, long long subNum, const std::string& name,
                              const std::string& value) {
  const std::string& map = s.T(Tbl::FrameMap);
  // Only the column name is spliced in, from SettingColumn; the value is bound. Every frame_map
  // row with that ref and number is updated.
  s.db->Exec("UPDATE " + map + " SET " + SettingColumn(*s.db, map, name) + " = ? WHERE ref = ? AND subint_num = ?",
             {value, frameIndex, subNum});
}

void WriteSubInterfaceEnabled(store::Session& s, long long frameIndex, long long subNum, bool up) {
  // Stores 1 for up and 0 for down, the reading SubInterfaceMapsOf gives the shutdown column.
  s.db->Exec("UPDATE " + s.T(Tbl::FrameMap) + " SET shutdown = ? WHERE ref = ? AND subint_num = ?",
             {up ? 1 : 0, frameIndex, subNum});
}

}  // namespace net::tables
