// A file's records hold no column names: their lines are taken in the order
// of each table's saved columns (net/tables/SavedColumns.h), which only ever
// grows at its end. The schema and the list must agree, and a column put in
// the schema where the guide puts a new setting must leave older files
// loading as they did.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Text.h"
#include "configfiles/NetworkLoads.h"
#include "console/Terminal.h"
#include "net/tables/SavedColumns.h"
#include "store/NetworkReset.h"
#include "support/TypedConsole.h"

namespace {

namespace fs = std::filesystem;
using net::tables::SavedTables;

std::vector<std::string> SchemaColumns(common::Db& db, const std::string& table) {
  std::vector<std::string> out;
  for (auto& r : db.Query("SELECT name FROM pragma_table_info(?)", {table}).rows) out.push_back(r[0].Text());
  return out;
}

bool Holds(const auto& names, std::string_view name) {
  return std::any_of(names.begin(), names.end(), [&](const auto& n) { return common::IEquals(n, name); });
}

// Where the schema and the saved-column lists part, one line each.
std::vector<std::string> Disagreements(common::Db& db) {
  std::vector<std::string> out;
  for (const auto& saved : SavedTables()) {
    const std::string live(saved.table);
    for (const std::string& table : {live, live + "_def"}) {
      auto schema = SchemaColumns(db, table);
      if (table == live && schema.empty()) out.push_back(table + " is no table of the schema");
      if (schema.empty()) continue;  // a table without a default twin
      for (auto name : saved.columns)
        if (!Holds(schema, name))
          out.push_back("the saved column " + std::string(name) + " is no column of " + table +
                        ": older files hold a line for it, so it stays in the schema");
      for (const auto& name : schema)
        if (!Holds(saved.columns, name))
          out.push_back("the column " + name + " of " + table +
                        " is in no saved-column list: append it at the end of the list of " + live +
                        " in src/net/tables/SavedColumns.cpp, never between the columns there");
    }
    for (std::size_t k = 0; k < saved.columns.size(); ++k)
      if (std::count_if(saved.columns.begin(), saved.columns.end(),
                        [&](auto n) { return common::IEquals(n, saved.columns[k]); }) > 1)
        out.push_back("the saved column " + std::string(saved.columns[k]) + " stands twice in the list of " + live);
  }
  return out;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

TEST(SavedColumns, TheSchemaAndTheListsAgree) {
  common::Db db = testsupport::ShippedDb();
  EXPECT_EQ(Joined(Disagreements(db)), "");
}

TEST(SavedColumns, AColumnTheListLacksIsReportedWithWhatToDo) {
  common::Db db = testsupport::ShippedDb();
  db.Exec("ALTER TABLE int_det ADD COLUMN hold_queue TEXT DEFAULT 'Not Set'");
  EXPECT_EQ(Joined(Disagreements(db)),
            "the column hold_queue of int_det is in no saved-column list: append it at the end of the list of int_det "
            "in src/net/tables/SavedColumns.cpp, never between the columns there\n");
}

// `table` made again with `column` just before its ref column, where the
// guide puts a new interface setting; its rows and index come along.
void AddColumnBeforeRef(common::Db& db, const std::string& table, const std::string& column) {
  std::string create = db.Scalar("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {table})->Text();
  const std::string ref = ", ref INTEGER)";
  ASSERT_TRUE(create.ends_with(ref)) << create;
  create.replace(create.size() - ref.size(), ref.size(), ", " + column + ref);
  std::string columns;
  for (const auto& name : SchemaColumns(db, table)) columns += (columns.empty() ? "\"" : ", \"") + name + "\"";
  std::vector<std::string> indexes;
  for (auto& r :
       db.Query("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL", {table})
           .rows)
    indexes.push_back(r[0].Text());
  db.Exec("ALTER TABLE " + table + " RENAME TO old_layout");
  db.Exec(create);
  db.Exec("INSERT INTO " + table + " (" + columns + ") SELECT " + columns + " FROM old_layout ORDER BY rowid");
  db.Exec("DROP TABLE old_layout");
  for (const auto& sql : indexes) db.Exec(sql);
}

// What a learner sees who loads the file of one router, Edge, and looks at
// its Ethernet 0 and goes into it.
std::string LoadedAndTyped(common::Db& db, const fs::path& file) {
  store::Session s{db};
  store::NetworkReset::PutDefaultNetwork(s);
  console::FixedClock clock{10, 0};
  console::Terminal con{s, nullptr, nullptr, &clock};
  con.Open();
  configfiles::LoadConfig(s, file);
  testsupport::TypeLines(
      con, {"", "enable", "s3cret", "show interfaces ethernet 0", "configure terminal", "interface ethernet 0"});
  return testsupport::Screen(con);
}

TEST(SavedColumns, ASettingAddedBeforeRefKeepsAnOlderFileLoadingWithItsInterfaces) {
  const fs::path file = fs::path(SAVED_CORPUS_DIR) / "one-router.con";
  common::Db shipped = testsupport::ShippedDb();
  const std::string before = LoadedAndTyped(shipped, file);
  ASSERT_NE(before.find("Internet address: 10.1.1.1"), std::string::npos) << before;
  ASSERT_NE(before.find("Edge(config-if)#"), std::string::npos) << before;

  common::Db grown = testsupport::ShippedDb();
  for (const char* table : {"int_det", "int_det_def"})
    AddColumnBeforeRef(grown, table, "hold_queue TEXT COLLATE NOCASE DEFAULT 'Not Set'");
  ASSERT_EQ(SchemaColumns(grown, "int_det").end()[-2], "hold_queue");
  EXPECT_EQ(LoadedAndTyped(grown, file), before);
}

}  // namespace
