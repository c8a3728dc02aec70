/*
 * Reads and writes interface settings in int_det through a store::Session's database, each
 * interface tied to its device where int_det.ref equals int_device."index". Reads ordered by rowid
 * answer with the first stored row when names repeat, and existence checks need no order. New
 * interfaces enter up, and clearing an address stores the unassigned marker rather than deleting
 * the row.
 */
#include "net/tables/InterfaceSettings.h"

#include "net/tables/SettingColumns.h"
#include "store/Markers.h"

namespace net::tables {

std::vector<std::string> InterfaceNames(store::Session& s, const std::string& device) {
  std::vector<std::string> names;
  // Names come in int_det rowid order, the order the interfaces were stored.
  for (auto& r : s.db->Query("SELECT int_det.int_name FROM int_device INNER JOIN int_det ON int_device.\"index\" = "
                             "int_det.ref WHERE int_device.dev_name = ? ORDER BY int_det.rowid",
                             {device})
                     .rows)
    names.push_back(r[0].Text());
  return names;
}

bool HasInterfaceSettings(store::Session& s, long long index, const std::string& intName) {
  return s.db->Scalar("SELECT 1 FROM int_det WHERE int_name = ? AND ref = ?", {intName, index}).has_value();
}

std::optional<std::string> InterfaceSetting(store::Session& s, const std::string& device, const std::string& intName,
                                            const char* column) {
  // column is spliced into the SQL as text. nullopt means no row; a present row answers with its
  // cell's text.
  auto v = s.db->Scalar(std::string("SELECT i.") + column +
                            " FROM int_device d INNER JOIN int_det i ON d.\"index\" = i.ref "
                            "WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid",
                        {device, intName});
  if (!v) return std::nullopt;
  return v->Text();
}

void WriteInterfaceSetting(store::Session& s, long long index, const std::string& intName, const std::string& name,
                           const std::string& value) {
  // The column name comes from SettingColumn, checked against int_det; every row with that name
  // and index changes.
  s.db->Exec("UPDATE int_det SET " + SettingColumn(*s.db, "int_det", name) + " = ? WHERE int_name = ? AND ref = ?",
             {value, intName, index});
}

void ClearInterfaceSettingsAddress(store::Session& s, long long index, const std::string& intName) {
  // The marker, not NULL, marks both the address and the mask as unassigned.
  s.db->Exec("UPDATE int_det SET ip_address = ?, mask_address = ? WHERE int_name = ? AND ref = ?",
             {store::kUnassignedMarker, store::kUnassignedMarker, intName, index});
}

bool HasLoopbackInterface(store::Session& s, const std::string& device) {
  // The test goes by name alone: any interface whose name matches the prefix 'loopback' under LIKE
  // counts, with no catalogue lookup.
  return s.db
      ->Scalar(
          "SELECT 1 FROM int_device d INNER JOIN int_det i ON d.\"index\" = i.ref "
          "WHERE d.dev_name = ? AND i.int_name LIKE 'loopback%'",
          {device})
      .has_value();
}

void InsertInterfaceSettings(store::Session& s, long long index, const std::string& intName) {
  // shutdown, line and prot all start at 'up'.
  s.db->Exec("INSERT INTO int_det (int_name, shutdown, line, prot, ref) VALUES (?, 'up', 'up', 'up', ?)",
             {intName, index});
}

bool DeviceHasInterface(common::Db& db, const std::string& device, const std::string& interfaceName) {
  return db
      .Scalar(
          "SELECT 1 FROM int_device INNER JOIN int_det ON int_device.\"index\" = int_det.ref "
          "WHERE int_device.dev_name = ? AND int_det.int_name = ?",
          {device, interfaceName})
      .has_value();
}

}  // namespace net::tables
