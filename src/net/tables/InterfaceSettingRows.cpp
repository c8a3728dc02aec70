/*
 * Reads and writes the per-interface settings in int_det, each interface tied to its device where
 * ref equals int_device."index". The SQL names int_det and int_device directly, not through t.T,
 * so every table set reads the same settings. Rows are taken in rowid order, and readers that
 * return one row take the first. Unassigned address, mask and description cells reach callers as
 * nullopt through AssignedText, while the other columns pass as stored text.
 */
#include "net/tables/InterfaceSettingRows.h"

#include "common/Text.h"
#include "net/tables/InterfaceKinds.h"
#include "net/tables/MarkerValues.h"
#include "net/tables/SettingColumns.h"
#include "store/Markers.h"

namespace net::tables {

namespace {

// Copies every column of the first row, each value as text. An empty recordset gives an empty row,
// which is how a missing interface shows.
NamedColumns FirstRow(const common::Recordset& rs) {
  NamedColumns row;
  if (rs.Empty()) return row;
  for (std::size_t c = 0; c < rs.columns.size(); ++c) row.columns.emplace_back(rs.columns[c], rs.At(0, c).Text());
  return row;
}

}  // namespace

std::optional<std::string> NamedColumns::Get(const std::string& name) const {
  // A linear scan with names compared without letter case; the first matching column wins.
  for (const auto& [column, value] : columns)
    if (common::IEquals(column, name)) return value;
  return std::nullopt;
}

NamedColumns InterfaceSettings(store::Tables t, const std::string& device, const std::string& intName) {
  // LIMIT 1 with ORDER BY rowid keeps only the first stored row when an interface name repeats.
  return FirstRow(
      t.db->Query("SELECT i.* FROM int_device d INNER JOIN int_det i ON d.\"index\" = i.ref "
                  "WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid LIMIT 1",
                  {device, intName}));
}

std::vector<InterfaceSettingRow> DeviceInterfaceSettings(store::Tables t, const std::string& device) {
  std::vector<InterfaceSettingRow> out;
  // Rows are ordered by the int_device row first and the int_det row second, so if the name
  // matches several device rows, their interfaces stay grouped.
  auto rs = t.db->Query(
      "SELECT i.int_name, i.ip_address, i.mask_address, i.description, i.line, i.prot, i.encap_short "
      "FROM int_device d INNER JOIN int_det i ON d.\"index\" = i.ref WHERE d.dev_name = ? "
      "ORDER BY d.rowid, i.rowid",
      {device});
  // Address, mask and description lose their unassigned markers; line, protocol and encapsulation
  // pass through as stored.
  for (const auto& r : rs.rows)
    out.push_back({r[0].Text(), AssignedText(r[1]), AssignedText(r[2]), AssignedText(r[3]), r[4].Text(), r[5].Text(),
                   r[6].Text()});
  return out;
}

std::vector<std::string> InterfaceNames(store::Tables t, const std::string& device) {
  std::vector<std::string> names;
  for (auto& r : t.db->Query("SELECT int_det.int_name FROM int_device INNER JOIN int_det ON int_device.\"index\" = "
                             "int_det.ref WHERE int_device.dev_name = ? ORDER BY int_det.rowid",
                             {device})
                     .rows)
    names.push_back(r[0].Text());
  return names;
}

bool HasInterfaceSettings(store::Tables t, long long index, const std::string& intName) {
  return t.db->Scalar("SELECT 1 FROM int_det WHERE int_name = ? AND ref = ?", {intName, index}).has_value();
}

std::optional<std::string> InterfaceSetting(store::Tables t, const std::string& device, const std::string& intName,
                                            const char* column) {
  // column is spliced into the SQL as text. Only a missing row gives nullopt; a present row
  // answers with its cell's text.
  auto v = t.db->Scalar(std::string("SELECT i.") + column +
                            " FROM int_device d INNER JOIN int_det i ON d.\"index\" = i.ref "
                            "WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid",
                        {device, intName});
  if (!v) return std::nullopt;
  return v->Text();
}

void WriteInterfaceSetting(store::Tables t, long long index, const std::string& intName, const std::string& name,
                           const std::string& value) {
  // SettingColumn resolves name against the columns of int_det before it reaches the SQL. The
  // update changes every row with that name under the index.
  t.db->Exec("UPDATE int_det SET " + SettingColumn(*t.db, "int_det", name) + " = ? WHERE int_name = ? AND ref = ?",
             {value, intName, index});
}

void ClearInterfaceSettingsAddress(store::Tables t, long long index, const std::string& intName) {
  // Both columns take the unassigned marker, which DeviceInterfaceSettings reads back as nullopt.
  t.db->Exec("UPDATE int_det SET ip_address = ?, mask_address = ? WHERE int_name = ? AND ref = ?",
             {store::kUnassignedMarker, store::kUnassignedMarker, intName, index});
}

bool HasLoopbackInterface(store::Tables t, const std::string& device) {
  // Builds the catalogue for this one device, judges each interface name with its KindOf, and
  // stops at the first loopback.
  const InterfaceCatalogue catalogue(t, device);
  for (const auto& r : t.db->Query("SELECT i.int_name FROM int_device d INNER JOIN int_det i ON d.\"index\" = i.ref "
                                   "WHERE d.dev_name = ? ORDER BY i.rowid",
                                   {device})
                           .rows)
    if (catalogue.KindOf(device, r[0].Text()) == InterfaceKind::Loopback) return true;
  return false;
}

void InsertInterfaceSettings(store::Tables t, long long index, const std::string& intName) {
  // shutdown, line and prot all start at 'up'; every other column takes its default.
  t.db->Exec("INSERT INTO int_det (int_name, shutdown, line, prot, ref) VALUES (?, 'up', 'up', 'up', ?)",
             {intName, index});
}

void RemoveInterfaceSettings(store::Tables t, long long index, const std::string& intName) {
  t.db->Exec("DELETE FROM int_det WHERE int_name = ? AND ref = ?", {intName, index});
}

bool DeviceHasInterface(common::Db& db, const std::string& device, const std::string& interfaceName) {
  // Only existence matters here, so the query needs no order.
  return db
      .Scalar(
          "SELECT 1 FROM int_device INNER JOIN int_det ON int_device.\"index\" = int_det.ref "
          "WHERE int_device.dev_name = ? AND int_det.int_name = ?",
          {device, interfaceName})
      .has_value();
}

// Clears int_det for every device; the int_device rows stay.
void EmptyInterfaceSettings(store::Tables t) { t.db->Exec("DELETE FROM int_det"); }

}  // namespace net::tables
