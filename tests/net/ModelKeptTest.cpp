// The model is read once and kept while the tables stay as they are: reads
// and transaction bookkeeping keep it, any write, a rollback or a switch of
// the table set builds it again.
#include <gtest/gtest.h>

#include "net/Current.h"
#include "support/TestDb.h"

namespace {

TEST(ModelKeptTest, KeptUntilTheTablesChange) {
  common::Db db = testsupport::ShippedDb();
  store::Session s(db);
  net::CurrentModel(s);
  // Held here, so that a new model cannot take the old one's place in memory.
  const auto first = s.network->model;
  db.Query("SELECT * FROM " + s.T(store::Tbl::RouteIp));
  db.Exec("SAVEPOINT probe");
  db.Exec("RELEASE probe");
  net::CurrentModel(s);
  EXPECT_EQ(s.network->model, first) << "reads and an empty savepoint change nothing";

  db.Exec("UPDATE " + s.T(store::Tbl::RouteIp) + " SET ip = '10.9.9.9', mask = '255.255.255.0' WHERE rowid = 1");
  const net::Model& changed = net::CurrentModel(s);
  EXPECT_NE(s.network->model, first);
  EXPECT_FALSE(changed.network.Holders(0x0A090909).empty()) << "the written address is in the new model";

  db.Exec("SAVEPOINT undo");
  db.Exec("UPDATE " + s.T(store::Tbl::RouteIp) + " SET ip = '10.8.8.8' WHERE rowid = 1");
  EXPECT_FALSE(net::CurrentModel(s).network.Holders(0x0A080808).empty());
  db.Exec("ROLLBACK TO undo");
  db.Exec("RELEASE undo");
  EXPECT_TRUE(net::CurrentModel(s).network.Holders(0x0A080808).empty()) << "a rolled back write is gone";
  EXPECT_FALSE(net::CurrentModel(s).network.Holders(0x0A090909).empty());

  net::CurrentModel(s);
  const auto kept = s.network->model;
  s.tables = s.tables == store::TableSet::Default ? store::TableSet::Live : store::TableSet::Default;
  net::CurrentModel(s);
  EXPECT_NE(s.network->model, kept) << "the other table set is another network";
}

}  // namespace
