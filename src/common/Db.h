// The one database connection of a program: an in-memory copy of the shipped
// database, reached only through bound statements.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace common {

class DbError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One value read from or bound into a statement. Text is what the legacy
// engine mostly held; numbers and Yes/No flags are integers.
class Value {
 public:
  enum class Kind { Null, Int, Real, Text };
  Value() = default;
  Value(std::nullptr_t) {}
  Value(int v) : kind_(Kind::Int), int_(v) {}
  Value(long v) : kind_(Kind::Int), int_(v) {}
  Value(long long v) : kind_(Kind::Int), int_(v) {}
  Value(bool v) : kind_(Kind::Int), int_(v ? 1 : 0) {}
  Value(double v) : kind_(Kind::Real), real_(v) {}
  Value(std::string v) : kind_(Kind::Text), text_(std::move(v)) {}
  Value(std::string_view v) : kind_(Kind::Text), text_(v) {}
  Value(const char* v) : kind_(Kind::Text), text_(v) {}

  Kind kind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  // Text as the legacy code read it: numbers printed, NULL as "".
  std::string Text() const;
  // The stored text itself (empty unless the value is text).
  const std::string& Str() const { return text_; }
  // Number as the legacy code read it: text parsed, NULL and junk as 0.
  std::int64_t Int() const;
  // Yes/No: NULL reads as No.
  bool Flag() const { return Int() != 0; }

  bool operator==(const Value&) const = default;

 private:
  Kind kind_ = Kind::Null;
  std::int64_t int_ = 0;
  double real_ = 0;
  std::string text_;
};

using Params = std::vector<Value>;

// A read, fully fetched: rows by position, columns by position or by name
// (names compared without regard to case, as the legacy engine did).
class Recordset {
 public:
  std::vector<std::string> columns;
  std::vector<std::vector<Value>> rows;

  bool Empty() const { return rows.empty(); }
  std::size_t size() const { return rows.size(); }
  // -1 when the recordset has no column of that name.
  int ColumnIndex(std::string_view name) const;
  const Value& At(std::size_t row, std::size_t col) const { return rows.at(row).at(col); }
  const Value& At(std::size_t row, std::string_view name) const;
};

// One row of a read walked by Db::Each, its cells read where the engine
// holds them: valid only while the walk is at that row.
class Row {
 public:
  explicit Row(sqlite3_stmt* st) : st_(st) {}
  Value Get(int i) const;
  // What Get(i).Text() gives, made once.
  std::string Text(int i) const;
  // The text of a text cell, in place; nullopt for any other cell.
  std::optional<std::string_view> View(int i) const;

 private:
  sqlite3_stmt* st_;
};

class Db {
 public:
  // An empty in-memory database.
  Db();
  // The shipped file at `path`, opened read-only and copied into memory;
  // nothing is ever written back to it. Throws DbError naming the file, at
  // once for a path that is no regular file (FileKind.h).
  static Db OpenCopy(const std::string& path);
  // Opens (creating it) a file for writing: the build step and the user's
  // copy of the question database. A path that is there but no regular file
  // is refused as OpenCopy refuses it.
  static Db OpenFile(const std::string& path);
  ~Db();
  Db(Db&&) noexcept;
  Db& operator=(Db&&) noexcept;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  // Runs one statement with its values bound; returns the number of rows changed.
  int Exec(std::string_view sql, const Params& params = {});
  // Runs several statements without parameters (schema scripts only).
  void ExecScript(std::string_view sql);
  // A read: every row of `sql`. A statement that writes (or rolls back, or
  // changes the schema) is refused with DbError and left unrun: it runs
  // through Exec, which tells the kept reads. The same holds for Each,
  // QueryKept and Scalar.
  Recordset Query(std::string_view sql, const Params& params = {});
  // The same read, each row handed to `each` in turn and none kept: for a
  // reader that turns many cells into its own type.
  void Each(std::string_view sql, const Params& params, const std::function<void(const Row&)>& each);
  // The same read of `table`, kept until a statement run through Exec
  // writes that table, a rollback comes after the table was ever written,
  // or ExecScript runs: for tables that are read far more often than
  // written, such as the command tree, which every typed line walks.
  const Recordset& QueryKept(std::string_view table, std::string_view sql, const Params& params = {});
  // What `make` builds from that kept read, built once and forgotten with
  // the read: a reader that turns the same rows into its own type at every
  // typed line pays a lookup instead. The value stays valid for whoever
  // holds it, even once the read is forgotten.
  template <class T, class Make>
  std::shared_ptr<const T> KeptValue(std::string_view table, std::string_view sql, const Params& params, Make&& make) {
    std::string key = KeptKey(sql, params) + '\x1e' + typeid(T).name();
    if (auto it = keptValues_.find(key); it != keptValues_.end()) {
      if (!logs_.empty()) Note(Cached(sql), false);
      return std::static_pointer_cast<const T>(it->second);
    }
    auto value = std::make_shared<const T>(make(QueryKept(table, sql, params)));
    keptValues_.emplace(std::move(key), value);
    return value;
  }
  // What `make` builds from the schema alone (a table's columns), built
  // once and forgotten when the schema changes.
  template <class T, class Make>
  std::shared_ptr<const T> SchemaKeptValue(std::string_view key, Make&& make) {
    SchemaVersion();
    std::string k = std::string(key) + '\x1e' + typeid(T).name();
    if (auto it = schemaKept_.find(k); it != schemaKept_.end()) return std::static_pointer_cast<const T>(it->second);
    auto value = std::make_shared<const T>(make());
    schemaKept_.emplace(std::move(k), value);
    return value;
  }
  // Grows with every statement run through Exec or ExecScript that may
  // change a table: a reader that keeps what it read compares it.
  std::uint64_t WriteCount() const { return writes_; }

  // What a reader kept depends on, finer than WriteCount: the columns its
  // statements read, so that a write elsewhere leaves what it built standing.
  // A column is named "table.column" in lower case ("table" alone for a
  // table read whole, as by count(*)). A row added or removed writes every
  // column of its table; a rollback, a script or a change of the schema
  // writes everything.
  //
  // The columns read by every statement run while a ReadLog lives.
  class ReadLog {
   public:
    explicit ReadLog(Db& db);
    ~ReadLog();
    ReadLog(const ReadLog&) = delete;
    ReadLog& operator=(const ReadLog&) = delete;
    std::vector<std::string> Columns() const { return {columns_.begin(), columns_.end()}; }

   private:
    friend class Db;
    Db& db_;
    std::set<std::string> columns_;
    const void* last_ = nullptr;  // the statement just noted, under `lastKey_`
    std::string lastKey_;
  };
  // Rows of a table that a caller tells apart by a key of its own (a device
  // variable's name): while a KeyScope lives, what its statements read and
  // write is counted under its key, so that writing one key's rows leaves
  // the readers of another's undisturbed.
  class KeyScope {
   public:
    KeyScope(Db& db, std::string key);
    ~KeyScope();
    KeyScope(const KeyScope&) = delete;
    KeyScope& operator=(const KeyScope&) = delete;

   private:
    Db& db_;
    std::string previous_;
  };
  // Changes with every later write of what the columns watched name.
  struct Stamp {
    std::uint64_t epoch = 0, writes = 0;
    bool operator==(const Stamp&) const = default;
  };
  // The counters of a ReadLog's columns, looked up once.
  std::vector<std::size_t> Watch(const std::vector<std::string>& columns);
  Stamp StampOf(const std::vector<std::size_t>& watched) const;
  // The first column of the first row, or nullopt when there is no row.
  std::optional<Value> Scalar(std::string_view sql, const Params& params = {});

  void Begin();
  void Commit();
  void Rollback();
  bool InTransaction() const;

  // Copies the whole database into `path`, through a temporary file renamed
  // over it (the build step writes the shipped file this way).
  void SaveTo(const std::string& path);

  // A table or column name may be spliced into SQL only when the schema
  // names it; returns the name quoted, throws DbError otherwise.
  std::string Ident(std::string_view name);
  bool IsIdent(std::string_view name);

  sqlite3* handle() { return db_; }

  // The prepared statement for `sql`, from the connection's cache.
  sqlite3_stmt* Cached(std::string_view sql);

 private:
  explicit Db(sqlite3* db);
  void WatchPreparing();
  void LoadIdentifiers();
  std::uint64_t SchemaVersion();
  bool EverWritten(const std::string& table) const;
  sqlite3* db_ = nullptr;
  std::vector<std::string> idents_;  // lower case, sorted
  std::uint64_t identsVersion_ = ~0ull;
  // The schema's version as last asked, at which epoch, and what was built
  // from that schema.
  std::uint64_t schemaVersion_ = ~0ull, schemaEpoch_ = ~0ull;
  std::unordered_map<std::string, std::shared_ptr<const void>> schemaKept_;
  std::uint64_t writes_ = 0;
  std::unordered_map<std::string, sqlite3_stmt*> stmts_;
  void ClearStatements();
  // What each prepared statement reads and writes, as its authorizer saw
  // it being prepared; and the write counters, by name: "a:t" every write
  // of table t, "r:t" its rows added or removed, "c:t.c" every write of
  // column c, "u:t.c" those made outside a KeyScope, "p:t.c#k" those under
  // key k.
  struct Access {
    std::vector<std::string> reads, columnWrites;
    std::vector<std::size_t> counted;  // bumped by every run
    std::vector<std::string> tables;   // written, lower case
    bool everything = false;           // a rollback, or a change of the schema
    bool rollback = false;
    bool readOnly = false;  // neither writes nor controls a unit of work
  };
  std::unordered_map<const sqlite3_stmt*, Access> access_;
  // Where the authorizer notes what a statement being prepared reads and
  // writes; empty the rest of the time. The authorizer stays installed for
  // the connection's life: installing one expires every cached statement.
  // On the heap, so that the connection's pointer to it survives a move.
  std::unique_ptr<void*> preparing_ = std::make_unique<void*>(nullptr);
  std::unordered_map<std::string, std::size_t> counterIndex_;
  std::vector<std::uint64_t> counters_;
  std::unordered_map<std::string, std::vector<std::size_t>> watched_;  // Watch's counters of each column
  std::uint64_t epoch_ = 0;
  std::string key_;
  std::vector<ReadLog*> logs_;
  std::size_t Counter(const std::string& name);
  void Note(sqlite3_stmt* st, bool writes);
  // QueryKept's reads, and the tables they read (lower case).
  std::unordered_map<std::string, Recordset> kept_;
  std::vector<std::string> keptTables_;
  // KeptValue's values, by their read's key and type.
  std::unordered_map<std::string, std::shared_ptr<const void>> keptValues_;
  bool scriptRan_ = false;  // a script may have written any table
  static std::string KeptKey(std::string_view sql, const Params& params);
  void ForgetKeptReads(const sqlite3_stmt* st);
  void RefuseWrite(const sqlite3_stmt* st, std::string_view sql) const;
  void ForgetKept();
};

// One unit of work: kept by Commit(), undone when left without it. Built on
// savepoints, so a reset run inside a typed line's unit of work nests in it.
class Transaction {
 public:
  explicit Transaction(Db& db);
  ~Transaction();
  void Commit();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

 private:
  Db& db_;
  bool open_ = true;
};

// A LIKE pattern that matches `text` literally, for use with ESCAPE '\'.
std::string LikeEscape(std::string_view text);

}  // namespace common
