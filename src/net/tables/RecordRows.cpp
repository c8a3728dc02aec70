#include "net/tables/RecordRows.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "common/Text.h"
#include "net/tables/RoutingProtocolRows.h"
#include "net/tables/SavedColumns.h"

namespace net::tables {

namespace {

TableColumns Read(common::Db& db, const std::string& table) {
  const auto* saved = SavedColumnsOf(table);
  // A table with no saved-column list throws before any query is run.
  if (!saved) throw std::logic_error("no record of a file carries the table " + table);
  // Ident refuses any name outside the fixed list of tables.
  auto layout = db.Query("PRAGMA table_info(" + db.Ident(table) + ")").rows;
  TableColumns cols;
  cols.table = table;
  // The layout follows the saved list's order, not the table's, so cell k of a record always
  // belongs to saved column k; `position` keeps where each column stands for SELECT * results.
  for (std::string_view name : *saved) {
    auto at = std::find_if(layout.begin(), layout.end(), [&](auto& r) { return common::IEquals(r[1].Text(), name); });
    if (at == layout.end())
      throw std::logic_error("the saved column " + std::string(name) + " is no column of " + table);
    auto& r = *at;
    cols.names.push_back(r[1].Text());
    cols.quoted.push_back(db.Ident(cols.names.back()));
    // Column 2 of table_info is the declared type, so INT, INTEGER and BIGINT all count as
    // numeric.
    cols.numeric.push_back(common::IStartsWith(r[2].Text(), "INT"));
    // Column 4 is the default expression: a missing default or a literal NULL means a new row
    // leaves the column Null.
    cols.nullDefault.push_back(r[4].IsNull() || common::IEquals(r[4].Text(), "NULL"));
    cols.position.push_back(static_cast<std::size_t>(at - layout.begin()));
  }
  return cols;
}

}  // namespace

// The cache key carries the table name, so the live twin and the default twin are cached
// separately.
TableColumns TableColumns::Of(common::Db& db, const std::string& table) {
  // Every load and save asks for the same few layouts many times over.
  return *db.SchemaKeptValue<TableColumns>("columns of " + table, [&] { return Read(db, table); });
}

// The search is linear and ignores case.
int TableColumns::Index(const std::string& name) const {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (common::IEquals(names[i], name)) return static_cast<int>(i);
  return -1;
}

namespace {

// The table a record section fills: by its name, or by the twin in force
// where the default network keeps one of its own (the saved columns are the
// same in both).
struct RecordSource {
  const char* name;
  std::optional<store::Tbl> twin;
};

// NatPools breaks out of the switch to the return after it, so any value not handled above also
// resolves to nat_pool.
RecordSource SourceOf(RecordTable t) {
  switch (t) {
    case RecordTable::Vlans:
      return {"vlan_info", {}};
    case RecordTable::MacEntries:
      return {"mac_addr", {}};
    case RecordTable::PortSecurity:
      return {"port_security", {}};
    case RecordTable::FrameMaps:
      return {"frame_map", store::Tbl::FrameMap};
    case RecordTable::InterfaceDevices:
      return {"int_device", {}};
    case RecordTable::InterfaceSettings:
      return {"int_det", {}};
    case RecordTable::OspfDevices:
      return {"ospf_dev", store::Tbl::OspfDev};
    case RecordTable::NatDevices:
      return {"nat_dev", store::Tbl::NatDev};
    case RecordTable::NatStatics:
      return {"nat_inout", store::Tbl::NatInout};
    case RecordTable::AccessLists:
      return {"access_list", {}};
    case RecordTable::NatPools:
      break;
  }
  return {"nat_pool", {}};
}

}  // namespace

// A twinned table resolves to the name in force in `s`; the other tables are shared by both table
// sets.
TableColumns RecordColumns(store::Tables s, RecordTable t) {
  const RecordSource source = SourceOf(t);
  return TableColumns::Of(*s.db, source.twin ? s.T(*source.twin) : std::string(source.name));
}

// Widths and saved columns are looked up by the plain table name, never by the twin, because both
// twins save the same columns.
RecordWidths RecordWidth(RecordTable t) { return *SavedWidthsOf(SourceOf(t).name); }

const std::vector<std::string_view>& SavedColumns(RecordTable t) { return *SavedColumnsOf(SourceOf(t).name); }

std::optional<std::size_t> SavedPosition(RecordTable t, std::string_view column) {
  const auto& columns = SavedColumns(t);
  for (std::size_t k = 0; k < columns.size(); ++k)
    if (common::IEquals(columns[k], column)) return k;
  return std::nullopt;
}

RecordWidths InterfaceRecordWidth(Protocol p) {
  // Widths are keyed by the live set's table name, whichever table set is in force.
  return *SavedWidthsOf(store::TableName(store::TableSet::Live, InterfaceTable(p)));
}

TableColumns InterfaceColumns(store::Tables s, Protocol p) { return TableColumns::Of(*s.db, s.T(InterfaceTable(p))); }

int RowDeviceColumn(const TableColumns& cols, RecordTable t) {
  // ref_devce is tried before dev_ref, and the first one the layout holds is returned.
  for (const char* name : {"ref_devce", "dev_ref"})
    if (int i = cols.Index(name); i >= 0) return i;
  // Either table set's static translations: its name alone would miss the default set's.
  if (t == RecordTable::InterfaceSettings || t == RecordTable::NatStatics) return cols.Index("ref");
  return -1;
}

void InsertRecordRow(common::Db& db, const TableColumns& cols, const std::vector<std::optional<common::Value>>& cells) {
  std::string names, marks;
  common::Params params;
  // Cells beyond the layout are ignored, and so are layout columns beyond the cells. An empty cell
  // leaves its column out of the statement, so the table's default fills it.
  for (std::size_t i = 0; i < cells.size() && i < cols.size(); ++i) {
    if (!cells[i]) continue;
    if (!names.empty()) {
      names += ',';
      marks += ',';
    }
    names += cols.quoted[i];
    marks += '?';
    params.push_back(*cells[i]);
  }
  // When every cell is empty the column list would be empty, which INSERT does not accept, so
  // DEFAULT VALUES makes a row of defaults instead.
  if (names.empty()) {
    db.Exec("INSERT INTO " + db.Ident(cols.table) + " DEFAULT VALUES");
    return;
  }
  db.Exec("INSERT INTO " + db.Ident(cols.table) + " (" + names + ") VALUES (" + marks + ")", params);
}

void UpdateRecordRow(common::Db& db, const TableColumns& cols, long long rowid,
                     const std::vector<std::optional<common::Value>>& cells) {
  std::string sets;
  common::Params params;
  for (std::size_t k = 0; k < cells.size() && k < cols.size(); ++k) {
    if (!cells[k]) continue;
    sets += (sets.empty() ? "" : ", ") + cols.quoted[k] + " = ?";
    params.push_back(*cells[k]);
  }
  // With no cell given, no statement runs and the row is untouched.
  if (sets.empty()) return;
  // The rowid goes last to fill the WHERE placeholder, which follows the SET placeholders.
  params.emplace_back(rowid);
  db.Exec("UPDATE " + db.Ident(cols.table) + " SET " + sets + " WHERE rowid = ?", params);
}

std::vector<std::vector<common::Value>> RecordRowsInOrder(common::Db& db, const TableColumns& cols, int firstBy) {
  // A firstBy outside the layout is ignored. For example, firstBy 2 orders rows by the third saved
  // column, and rows equal there fall back to rowid.
  std::string order = firstBy >= 0 && firstBy < static_cast<int>(cols.size()) ? cols.quoted[firstBy] + ", " : "";
  std::string columns;
  for (auto& q : cols.quoted) columns += (columns.empty() ? "" : ", ") + q;
  return db.Query("SELECT " + columns + " FROM " + db.Ident(cols.table) + " ORDER BY " + order + "rowid").rows;
}

std::unordered_map<std::string, std::vector<long long>> RecordRowsByDeviceName(common::Db& db,
                                                                               const TableColumns& cols) {
  std::unordered_map<std::string, std::vector<long long>> rows;
  // dev_name is named directly rather than taken from the layout, so the table must have that
  // column. Lower-casing puts "R1" and "r1" in one list.
  for (auto& r : db.Query("SELECT dev_name, rowid FROM " + db.Ident(cols.table) + " ORDER BY rowid").rows)
    rows[common::ToLower(r[0].Text())].push_back(r[1].Int());
  return rows;
}

}  // namespace net::tables
