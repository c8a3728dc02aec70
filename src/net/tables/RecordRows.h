// The network rows a file's record sections copy column by column: the
// columns of a table in the order its records hold them (SavedColumns.h),
// and the rows written and read in record order. The table names come from
// the fixed list of tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/Db.h"
#include "net/Network.h"
#include "net/tables/SavedColumns.h"
#include "store/Tables.h"

namespace net::tables {

struct TableColumns {
  std::string table;
  std::vector<std::string> names;
  std::vector<std::string> quoted;    // the names as SQL takes them
  std::vector<bool> numeric;          // INTEGER columns: numbers and Yes/No flags
  std::vector<bool> nullDefault;      // columns a new row leaves Null
  std::vector<std::size_t> position;  // where each stands in the table's own layout ("SELECT *")

  // The saved columns of `table`, in record order; a column of the table
  // that the list lacks is neither written nor read.
  static TableColumns Of(common::Db& db, const std::string& table);
  std::size_t size() const { return names.size(); }
  int Index(const std::string& name) const;  // -1 when absent (names compared without case)
};

// The tables the record sections of a configuration file copy row by row,
// besides the protocols' interface tables.
enum class RecordTable {
  Vlans,
  MacEntries,
  PortSecurity,
  FrameMaps,
  InterfaceDevices,
  InterfaceSettings,
  OspfDevices,
  NatDevices,
  NatStatics,
  AccessLists,
  NatPools,
};
TableColumns RecordColumns(store::Tables s, RecordTable t);
// The lines a record of the table holds in a file: its saved columns (a
// device-keyed record's two key lines among them), fewer in an older file.
RecordWidths RecordWidth(RecordTable t);
// The table's saved columns, in the order a record's value lines hold them.
const std::vector<std::string_view>& SavedColumns(RecordTable t);
// Where `column` stands among the table's saved columns: the value line of
// a record that holds it.
std::optional<std::size_t> SavedPosition(RecordTable t, std::string_view column);
// The value lines of a routing, OSPF or EIGRP record, after its two key lines.
RecordWidths InterfaceRecordWidth(Protocol p);

// The columns of the protocol's interface table in force.
TableColumns InterfaceColumns(store::Tables s, Protocol p);

// The column of table `t` that names a row's device, for the record tables
// that have one; -1 for the others.
int RowDeviceColumn(const TableColumns& cols, RecordTable t);

// One row holding the given cells; a cell left empty keeps its column's default.
void InsertRecordRow(common::Db& db, const TableColumns& cols, const std::vector<std::optional<common::Value>>& cells);

// Sets the given cells of one row; empty cells stay as they are.
void UpdateRecordRow(common::Db& db, const TableColumns& cols, long long rowid,
                     const std::vector<std::optional<common::Value>>& cells);

// Every row of the table, its saved columns, in the order the rows were made;
// by the column at `firstBy` first when it is given.
std::vector<std::vector<common::Value>> RecordRowsInOrder(common::Db& db, const TableColumns& cols, int firstBy = -1);

// The rows of a table with a dev_name column, by lower-case device name, each
// device's rows in the order they were made.
std::unordered_map<std::string, std::vector<long long>> RecordRowsByDeviceName(common::Db& db,
                                                                               const TableColumns& cols);

}  // namespace net::tables
