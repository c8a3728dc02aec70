#include <gtest/gtest.h>
#include <sqlite3.h>

#include "common/Db.h"

using common::Db;
using common::DbError;
using common::Value;

namespace {

Db Sample() {
  Db db;
  db.ExecScript("CREATE TABLE t (name TEXT COLLATE NOCASE, n INTEGER, flag INTEGER);");
  return db;
}

// Runs one statement in a unit of work left without Commit.
void Undone(Db& db, std::string_view sql) {
  common::Transaction work(db);
  db.Exec(sql);
}

}  // namespace

TEST(Db, BoundValuesAreStoredAndFoundExactly) {
  Db db = Sample();
  for (const char* v : {"O'Brien", "50%", "a_b", "'; DROP TABLE t; --", "back\\slash"})
    db.Exec("INSERT INTO t (name, n) VALUES (?, ?)", {v, 1});
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM t")->Int(), 5);
  EXPECT_EQ(db.Scalar("SELECT name FROM t WHERE name = ?", {"o'brien"})->Text(), "O'Brien");
  // A LIKE pattern built from typed text matches the text literally.
  auto like = [&](const std::string& typed) {
    return db.Scalar("SELECT count(*) FROM t WHERE name LIKE ? ESCAPE '\\'", {common::LikeEscape(typed) + "%"})->Int();
  };
  EXPECT_EQ(like("50%"), 1);
  EXPECT_EQ(like("a_"), 1);
  EXPECT_EQ(like("a%"), 0);
  EXPECT_EQ(like("back\\"), 1);
}

TEST(Db, RecordsetByPositionAndByName) {
  Db db = Sample();
  db.Exec("INSERT INTO t VALUES ('x', 7, NULL)");
  auto rs = db.Query("SELECT * FROM t");
  ASSERT_EQ(rs.size(), 1u);
  EXPECT_EQ(rs.At(0, 1).Int(), 7);
  EXPECT_EQ(rs.At(0, "NAME").Text(), "x");
  EXPECT_FALSE(rs.At(0, "flag").Flag());  // NULL reads as No
  EXPECT_EQ(rs.ColumnIndex("missing"), -1);
  EXPECT_THROW(rs.At(0, "missing"), DbError);
}

TEST(Db, WrongParameterCountAndBadSqlRaise) {
  Db db = Sample();
  EXPECT_THROW(db.Exec("INSERT INTO t (name) VALUES (?)", {}), DbError);
  EXPECT_THROW(db.Exec("INSERT INTO nowhere VALUES (1)"), DbError);
}

TEST(Db, TransactionsNestAndRollBackWhenLeft) {
  Db db = Sample();
  {
    common::Transaction outer(db);
    db.Exec("INSERT INTO t (name) VALUES ('kept')");
    {
      common::Transaction inner(db);
      db.Exec("INSERT INTO t (name) VALUES ('undone')");
    }  // left without Commit
    outer.Commit();
  }
  EXPECT_EQ(db.Scalar("SELECT group_concat(name) FROM t")->Text(), "kept");
  EXPECT_FALSE(db.InTransaction());
}

TEST(Db, NestedUnitsEachUndoOnlyTheirOwnWork) {
  Db db = Sample();
  auto names = [&] { return db.Scalar("SELECT coalesce(group_concat(name, ','), '') FROM t")->Text(); };
  {
    common::Transaction outer(db);
    db.Exec("INSERT INTO t (name) VALUES ('outer')");
    {
      common::Transaction middle(db);
      db.Exec("INSERT INTO t (name) VALUES ('middle')");
      {
        common::Transaction inner(db);
        db.Exec("INSERT INTO t (name) VALUES ('inner')");
        inner.Commit();
      }
      EXPECT_EQ(names(), "outer,middle,inner");
    }  // the middle unit left: its work and the inner unit's kept work go
    EXPECT_EQ(names(), "outer");
    {
      common::Transaction again(db);
      db.Exec("INSERT INTO t (name) VALUES ('again')");
      again.Commit();
    }
    outer.Commit();
  }
  EXPECT_EQ(names(), "outer,again");
  {
    common::Transaction undone(db);
    {
      common::Transaction kept(db);
      db.Exec("DELETE FROM t");
      kept.Commit();
    }
  }  // an outer unit undone takes the kept inner work with it
  EXPECT_EQ(names(), "outer,again");
  EXPECT_FALSE(db.InTransaction());
}

TEST(Db, UnitsOfWorkLeaveTheStatementsPreparedAsTheyWere) {
  // A program runs a unit of work for every typed line and every load: the
  // statements it prepared once stay prepared however many units it runs.
  Db db = Sample();
  const std::string sql = "SELECT count(*) FROM t";
  EXPECT_EQ(db.Scalar(sql)->Int(), 0);
  for (int i = 0; i < 1000; ++i) {
    common::Transaction unit(db);
    db.Exec("INSERT INTO t (name) VALUES ('x')");
    if (i % 2) unit.Commit();
  }
  EXPECT_EQ(db.Scalar(sql)->Int(), 500);
  // The same statement ran both reads: one prepared afresh would have run once.
  EXPECT_EQ(sqlite3_stmt_status(db.Cached(sql), SQLITE_STMTSTATUS_RUN, 0), 2);
}

TEST(Db, IdentifiersMustBeInTheSchema) {
  Db db = Sample();
  EXPECT_EQ(db.Ident("FLAG"), "\"FLAG\"");
  EXPECT_THROW(db.Ident("nope"), DbError);
  EXPECT_THROW(db.Ident("t; DROP TABLE t"), DbError);
  db.ExecScript("CREATE TABLE later (col2 TEXT);");
  EXPECT_TRUE(db.IsIdent("col2"));  // the list follows schema changes
}

TEST(Db, OpenCopyNamesTheFileItCannotRead) {
  try {
    Db::OpenCopy("/nonexistent/commandsbackup.db");
    FAIL();
  } catch (const DbError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/commandsbackup.db"), std::string::npos);
  }
}

TEST(Value, LegacyReadings) {
  EXPECT_EQ(Value().Text(), "");
  EXPECT_EQ(Value(" 12").Int(), 12);
  EXPECT_EQ(Value("True").Int(), 1);
  EXPECT_EQ(Value("junk").Int(), 0);
  EXPECT_EQ(Value(3.0).Text(), "3");
}

TEST(Db, ReusedStatementsHoldNoValuesOrLocksBetweenUses) {
  Db db = Sample();
  for (int i = 0; i < 3; ++i) db.Exec("INSERT INTO t (name, n) VALUES (?, ?)", {"row", i});
  // A read that stops at its first row must not keep the transaction from closing.
  {
    common::Transaction unit(db);
    EXPECT_EQ(db.Scalar("SELECT n FROM t ORDER BY n", {})->Int(), 0);
    db.Exec("DELETE FROM t WHERE n = ?", {2});
    unit.Commit();
  }
  EXPECT_FALSE(db.InTransaction());
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM t WHERE n = ?", {1})->Int(), 1);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM t WHERE n = ?", {7})->Int(), 0);
  // A statement prepared before a schema change follows the new schema.
  EXPECT_EQ(db.Query("SELECT * FROM t ORDER BY n").columns.size(), 3u);
  db.ExecScript("ALTER TABLE t ADD COLUMN extra TEXT DEFAULT 'x';");
  auto rs = db.Query("SELECT * FROM t ORDER BY n");
  EXPECT_EQ(rs.columns.size(), 4u);
  EXPECT_EQ(rs.At(0, "extra").Text(), "x");
}

// A kept read is read again once a statement may have changed what it read:
// one that names its table, a rolled-back unit of work, a script; a moved
// connection keeps its reads.
TEST(Db, KeptReadsFollowWritesAndRollbacks) {
  Db db = Sample();
  db.ExecScript("CREATE TABLE other (x INTEGER);");
  db.Exec("INSERT INTO t (name, n) VALUES ('a', 1)");
  auto count = [&](Db& d) { return d.QueryKept("T", "SELECT name FROM t WHERE n = ?", {1}).size(); };
  EXPECT_EQ(count(db), 1u);
  db.Exec("INSERT INTO t (name, n) VALUES ('b', 1)");
  EXPECT_EQ(count(db), 2u);
  db.Exec("INSERT INTO other (x) VALUES (1)");
  EXPECT_EQ(count(db), 2u);
  {
    common::Transaction work(db);
    db.Exec("INSERT INTO t (name, n) VALUES ('c', 1)");
    EXPECT_EQ(count(db), 3u);
  }  // left without Commit: undone
  EXPECT_EQ(count(db), 2u);
  EXPECT_EQ(db.QueryKept("t", "SELECT name FROM t WHERE n = ?", {"1"}).size(), 2u);  // text 1 compares as the number
  Db moved = std::move(db);
  EXPECT_EQ(count(moved), 2u);
  moved.Exec("DELETE FROM t");
  EXPECT_EQ(count(moved), 0u);
  moved.ExecScript("INSERT INTO t (name, n) VALUES ('d', 1);");
  EXPECT_EQ(count(moved), 1u);
}

// The reading calls refuse a statement that writes, before it runs: it
// would change a table behind the reads kept of it. Run through Exec, the
// same write is taken and the kept read follows it.
TEST(Db, AReadRefusesAStatementThatWrites) {
  Db db = Sample();
  db.Exec("INSERT INTO t (name, n) VALUES ('a', 1)");
  auto kept = [&] { return db.QueryKept("t", "SELECT name || n FROM t ORDER BY rowid").rows.size(); };
  auto held = [&] { return db.Scalar("SELECT group_concat(name || n) FROM t")->Text(); };
  ASSERT_EQ(kept(), 1u);
  const auto writes = db.WriteCount();
  for (const char* sql : {"INSERT INTO t (name, n) VALUES ('b', 2)", "UPDATE t SET n = 5", "DELETE FROM t",
                          "INSERT INTO t (name, n) VALUES ('c', 3) RETURNING rowid", "CREATE TABLE u (x INTEGER)",
                          "DROP TABLE t", "PRAGMA user_version = 3"}) {
    EXPECT_THROW(db.Query(sql), DbError) << sql;
    EXPECT_THROW(db.Scalar(sql), DbError) << sql;
    EXPECT_THROW(db.Each(sql, {}, [](const common::Row&) {}), DbError) << sql;
    EXPECT_THROW(db.QueryKept("t", sql), DbError) << sql;
  }
  EXPECT_EQ(held(), "a1");
  EXPECT_EQ(db.Scalar("PRAGMA user_version")->Int(), 0);
  EXPECT_FALSE(db.IsIdent("u"));
  EXPECT_EQ(db.WriteCount(), writes);
  EXPECT_EQ(kept(), 1u);

  // Nor does a read undo a unit of work's writes behind the kept read.
  common::Transaction work(db);
  db.Exec("INSERT INTO t (name, n) VALUES ('b', 2)");
  EXPECT_EQ(kept(), 2u);
  EXPECT_THROW(db.Query("ROLLBACK TO unit"), DbError);
  EXPECT_EQ(held(), "a1,b2");
  EXPECT_EQ(kept(), 2u);
  work.Commit();
  EXPECT_EQ(kept(), 2u);
}

// A value made from a kept read is made once, made again whenever the read
// would be, and stays whole for a holder after it is forgotten.
TEST(Db, KeptValuesAreForgottenWithTheirRead) {
  Db db = Sample();
  db.Exec("INSERT INTO t (name, n) VALUES ('a', 1)");
  int made = 0;
  auto names = [&] {
    return db.KeptValue<std::vector<std::string>>("t", "SELECT name FROM t WHERE n = ?", {1},
                                                  [&](const common::Recordset& rs) {
                                                    ++made;
                                                    std::vector<std::string> out;
                                                    for (const auto& r : rs.rows) out.push_back(r[0].Text());
                                                    return out;
                                                  });
  };
  auto held = names();
  EXPECT_EQ(names(), held);
  EXPECT_EQ(made, 1);
  db.Exec("INSERT INTO t (name, n) VALUES ('b', 1)");
  EXPECT_EQ(*names(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(*held, (std::vector<std::string>{"a"}));
  {
    common::Transaction work(db);
    db.Exec("INSERT INTO t (name, n) VALUES ('c', 1)");
    EXPECT_EQ(names()->size(), 3u);
  }
  EXPECT_EQ(names()->size(), 2u);
  EXPECT_EQ(made, 4);
}

// A kept read of a table that nothing has written since the database was
// opened (the shipped tables a load only reads) outlives units of work
// undone on other tables, and a statement that reads it beside a write
// elsewhere; once the table is written, every undone unit forgets it.
TEST(Db, KeptReadsOfTablesNeverWrittenOutliveRollbacks) {
  const std::string file = ::testing::TempDir() + "kept-reads.db";
  {
    Db shipped = Sample();
    shipped.ExecScript("CREATE TABLE other (x INTEGER);");
    shipped.Exec("INSERT INTO t (name, n) VALUES ('a', 1)");
    shipped.SaveTo(file);
  }
  Db db = Db::OpenCopy(file);
  int made = 0;
  auto rows = [&] {
    return *db.KeptValue<std::size_t>("t", "SELECT name FROM t", {}, [&](const common::Recordset& rs) {
      ++made;
      return rs.size();
    });
  };
  EXPECT_EQ(rows(), 1u);
  Undone(db, "INSERT INTO other (x) SELECT n FROM t");
  EXPECT_EQ(rows(), 1u);
  EXPECT_EQ(made, 1);
  db.Exec("UPDATE t SET n = 2");
  EXPECT_EQ(rows(), 1u);
  EXPECT_EQ(made, 2);
  {
    common::Transaction work(db);
    db.Exec("INSERT INTO t (name, n) VALUES ('b', 1)");
    EXPECT_EQ(rows(), 2u);
  }
  EXPECT_EQ(rows(), 1u);
  Undone(db, "INSERT INTO other (x) VALUES (1)");
  EXPECT_EQ(rows(), 1u);
  EXPECT_EQ(made, 5);
}

// What is built from the schema alone, and the names SQL may be given, hold
// until the schema changes, also when a unit of work that changed it is undone.
TEST(Db, SchemaKeptValuesFollowTheSchema) {
  Db db = Sample();
  int made = 0;
  auto columns = [&] {
    return *db.SchemaKeptValue<std::size_t>("columns of t", [&] {
      ++made;
      return db.Query("PRAGMA table_info(t)").size();
    });
  };
  EXPECT_EQ(columns(), 3u);
  db.Exec("INSERT INTO t (name) VALUES ('a')");
  Undone(db, "INSERT INTO t (name) VALUES ('b')");
  EXPECT_EQ(columns(), 3u);
  EXPECT_EQ(made, 1);
  {
    common::Transaction work(db);
    db.Exec("ALTER TABLE t ADD COLUMN extra TEXT");
    EXPECT_EQ(columns(), 4u);
    EXPECT_TRUE(db.IsIdent("extra"));
  }
  EXPECT_EQ(columns(), 3u);
  EXPECT_FALSE(db.IsIdent("extra"));
  EXPECT_EQ(made, 3);
}

// Each hands every row in order, its cells as Query reads them.
TEST(Db, EachReadsTheRowsInPlace) {
  Db db = Sample();
  db.Exec("INSERT INTO t (name, n) VALUES ('a', 1), (NULL, 2), ('c', NULL)");
  std::vector<std::string> seen;
  db.Each("SELECT name, n FROM t WHERE n IS NOT ? ORDER BY rowid", {7}, [&](const common::Row& r) {
    seen.push_back(r.Text(0) + "|" + r.Text(1) + "|" + (r.View(0) ? "text" : "other") + "|" +
                   (r.Get(1).IsNull() ? "null" : "set"));
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a|1|text|set", "|2|other|set", "c||text|null"}));
}

// What a reader read stays stamped alike until one of its columns is
// written: another column, another table, or rows of another key (a
// KeyScope) leave it; the same column, a row added or removed, the same
// key, an unkeyed write, a rollback or a script change it. Reads and writes
// are told apart by what the statement does, not by its text.
TEST(Db, AStampFollowsOnlyTheColumnsRead) {
  Db db = Sample();
  db.ExecScript("CREATE TABLE other (x INTEGER); CREATE TABLE vars (var TEXT, value TEXT);");
  db.Exec("INSERT INTO t (name, n) VALUES ('a', 1)");
  db.Exec("INSERT INTO vars (var, value) VALUES ('gateway', '10.0.0.1'), ('hostname', 'R1')");
  std::vector<std::size_t> watched;
  {
    Db::ReadLog log(db);
    db.Query("SELECT name FROM t WHERE n = ?", {1});
    Db::KeyScope key(db, "Gateway");
    db.Scalar("SELECT value FROM vars WHERE var = ?", {"gateway"});
    EXPECT_EQ(log.Columns(), (std::vector<std::string>{"t.n", "t.name", "vars.value#gateway", "vars.var#gateway"}));
    watched = db.Watch(log.Columns());
  }
  auto stamp = db.StampOf(watched);
  auto changes = [&](const std::string& what, auto write) {
    write();
    const bool changed = !(db.StampOf(watched) == stamp);
    stamp = db.StampOf(watched);
    return changed ? what + " changes" : what + " keeps";
  };
  auto keyed = [&](const std::string& var) {
    Db::KeyScope key(db, var);
    db.Exec("UPDATE vars SET value = ? WHERE var = ?", {"x", var});
  };
  EXPECT_EQ(changes("another column", [&] { db.Exec("UPDATE t SET flag = 1"); }), "another column keeps");
  EXPECT_EQ(changes("another table", [&] { db.Exec("INSERT INTO other (x) VALUES (1)"); }), "another table keeps");
  EXPECT_EQ(changes("another key", [&] { keyed("hostname"); }), "another key keeps");
  EXPECT_EQ(changes("a read of it", [&] { db.Query("SELECT name, n FROM t"); }), "a read of it keeps");
  EXPECT_EQ(changes("the column read", [&] { db.Exec("UPDATE t SET name = 'b'"); }), "the column read changes");
  EXPECT_EQ(changes("a row", [&] { db.Exec("INSERT INTO t (name, n) VALUES ('c', 2)"); }), "a row changes");
  EXPECT_EQ(changes("the key read", [&] { keyed("gateway"); }), "the key read changes");
  EXPECT_EQ(changes("unkeyed", [&] { db.Exec("UPDATE vars SET value = 'y'"); }), "unkeyed changes");
  EXPECT_EQ(changes("a rollback",
                    [&] {
                      common::Transaction undone(db);
                      db.Exec("INSERT INTO other (x) VALUES (2)");
                    }),
            "a rollback changes");
  EXPECT_EQ(changes("a script", [&] { db.ExecScript("CREATE TABLE more (y INTEGER);"); }), "a script changes");
}
