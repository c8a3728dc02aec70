#include "common/Db.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "common/FileKind.h"
#include "common/Text.h"

namespace common {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
  throw DbError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

// A statement borrowed from the connection's cache; reset when given back,
// so it holds no read lock and no bound values between uses.
struct Stmt {
  sqlite3_stmt* s = nullptr;
  ~Stmt() {
    if (s) {
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
    }
  }
};

// What a statement reads and writes, as SQLite's authorizer reports it
// while the statement is prepared.
struct Seen {
  std::vector<std::string> reads, rowWrites, columnWrites;
  bool everything = false;
  bool rollback = false;
  bool control = false;
};

int Authorize(void* preparing, int action, const char* a3, const char* a4, const char*, const char*) {
  // Also called when the engine prepares a cached statement again after a
  // change of the schema: nothing is noted then, the statement's access
  // stands as first seen.
  void* seen = *static_cast<void**>(preparing);
  if (!seen) return SQLITE_OK;
  auto& s = *static_cast<Seen*>(seen);
  const std::string table = a3 ? Lower(a3) : std::string();
  switch (action) {
    case SQLITE_READ:
      s.reads.push_back(a4 && *a4 ? table + "." + Lower(a4) : table);
      break;
    case SQLITE_INSERT:
    case SQLITE_DELETE:
      s.rowWrites.push_back(table);
      break;
    case SQLITE_UPDATE:
      s.columnWrites.push_back(table + "." + Lower(a4 ? a4 : ""));
      break;
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
      s.control = true;
      if (table == "rollback") s.everything = s.rollback = true;
      break;
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_PRAGMA:
    case SQLITE_RECURSIVE:
      break;
    default:  // a table or index made, dropped or altered, a database attached
      s.everything = true;
  }
  return SQLITE_OK;
}

void Distinct(std::vector<std::string>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

sqlite3_stmt* Db::Cached(std::string_view sql) {
  std::string key(sql);
  if (auto it = stmts_.find(key); it != stmts_.end()) return it->second;
  // The statements of a program are few; a runaway caller that builds many
  // distinct texts only costs a re-prepare.
  if (stmts_.size() >= 512) ClearStatements();
  sqlite3_stmt* st = nullptr;
  Seen seen;
  *preparing_ = &seen;
  const int rc = sqlite3_prepare_v2(db_, key.data(), static_cast<int>(key.size()), &st, nullptr);
  *preparing_ = nullptr;
  if (rc != SQLITE_OK) {
    sqlite3_finalize(st);
    Fail(db_, "cannot prepare \"" + key + "\"");
  }
  Access& a = access_[st];
  Distinct(seen.reads);
  Distinct(seen.rowWrites);
  Distinct(seen.columnWrites);
  a.reads = std::move(seen.reads);
  a.everything = seen.everything;
  a.rollback = seen.rollback;
  a.readOnly = sqlite3_stmt_readonly(st) && !seen.control && !seen.everything;
  for (const auto& t : seen.rowWrites) {
    a.counted.push_back(Counter("a:" + t));
    a.counted.push_back(Counter("r:" + t));
    a.tables.push_back(t);
  }
  for (const auto& c : seen.columnWrites) {
    a.counted.push_back(Counter("a:" + c.substr(0, c.find('.'))));
    a.counted.push_back(Counter("c:" + c));
    a.tables.push_back(c.substr(0, c.find('.')));
  }
  Distinct(a.tables);
  a.columnWrites = std::move(seen.columnWrites);
  stmts_.emplace(std::move(key), st);
  return st;
}

// The reading calls run reads alone. A write through one would change
// tables behind the kept reads and the write counters, which only Exec
// keeps up to date; a unit of work's statements (a rollback undoes writes)
// and a change of the schema are no reads either.
void Db::RefuseWrite(const sqlite3_stmt* st, std::string_view sql) const {
  auto it = access_.find(st);
  if (it == access_.end() || !it->second.readOnly)
    throw DbError("a read was handed a statement that writes; it runs through Exec: \"" + std::string(sql) + "\"");
}

void Db::ClearStatements() {
  for (auto& [sql, st] : stmts_) sqlite3_finalize(st);
  stmts_.clear();
  access_.clear();
  // A statement made later may take a finalized one's address.
  for (ReadLog* log : logs_) log->last_ = nullptr;
}

std::size_t Db::Counter(const std::string& name) {
  auto [it, added] = counterIndex_.emplace(name, counters_.size());
  if (added) counters_.push_back(0);
  return it->second;
}

void Db::Note(sqlite3_stmt* st, bool writes) {
  // Most statements are reads with no one logging them.
  if (!writes && logs_.empty()) return;
  auto it = access_.find(st);
  if (it == access_.end()) return;
  const Access& a = it->second;
  if (writes) {
    if (a.everything) ++epoch_;
    for (std::size_t c : a.counted) ++counters_[c];
    for (const auto& c : a.columnWrites) ++counters_[Counter(key_.empty() ? "u:" + c : "p:" + c + "#" + key_)];
  }
  for (ReadLog* log : logs_) {
    if (log->last_ == st && log->lastKey_ == key_) continue;
    log->last_ = st;
    log->lastKey_ = key_;
    for (const auto& r : a.reads)
      log->columns_.insert(key_.empty() || r.find('.') == std::string::npos ? r : r + "#" + key_);
  }
}

Db::ReadLog::ReadLog(Db& db) : db_(db) { db_.logs_.push_back(this); }
Db::ReadLog::~ReadLog() { std::erase(db_.logs_, this); }

Db::KeyScope::KeyScope(Db& db, std::string key) : db_(db), previous_(std::move(db.key_)) {
  db_.key_ = common::ToLower(key);
}
Db::KeyScope::~KeyScope() { db_.key_ = std::move(previous_); }

std::vector<std::size_t> Db::Watch(const std::vector<std::string>& columns) {
  std::vector<std::size_t> out;
  for (const auto& c : columns) {
    // Each model build watches much the same columns: their counters are
    // named once.
    auto known = watched_.find(c);
    if (known == watched_.end()) {
      std::vector<std::size_t> counters;
      const auto dot = c.find('.'), hash = c.find('#');
      if (dot == std::string::npos) {
        counters.push_back(Counter("a:" + c));
      } else {
        counters.push_back(Counter("r:" + c.substr(0, dot)));
        if (hash == std::string::npos) {
          counters.push_back(Counter("c:" + c));
        } else {
          counters.push_back(Counter("u:" + c.substr(0, hash)));
          counters.push_back(Counter("p:" + c));
        }
      }
      known = watched_.emplace(c, std::move(counters)).first;
    }
    out.insert(out.end(), known->second.begin(), known->second.end());
  }
  return out;
}

Db::Stamp Db::StampOf(const std::vector<std::size_t>& watched) const {
  Stamp s{epoch_, 0};
  for (std::size_t c : watched) s.writes += c < counters_.size() ? counters_[c] : 0;
  return s;
}

namespace {

void Prepare(Db& owner, sqlite3* db, std::string_view sql, const Params& params, Stmt& st) {
  st.s = owner.Cached(sql);
  int expected = sqlite3_bind_parameter_count(st.s);
  if (expected != static_cast<int>(params.size()))
    throw DbError("statement wants " + std::to_string(expected) + " values, got " + std::to_string(params.size()) +
                  ": " + std::string(sql));
  for (int i = 0; i < expected; ++i) {
    const Value& v = params[i];
    int rc = SQLITE_OK;
    switch (v.kind()) {
      case Value::Kind::Null:
        rc = sqlite3_bind_null(st.s, i + 1);
        break;
      case Value::Kind::Int:
        rc = sqlite3_bind_int64(st.s, i + 1, v.Int());
        break;
      case Value::Kind::Real:
        rc = sqlite3_bind_double(st.s, i + 1, std::strtod(v.Text().c_str(), nullptr));
        break;
      case Value::Kind::Text: {
        // The values outlive the borrowed statement, which is reset and
        // cleared before they go, so the text need not be copied.
        const std::string& t = v.Str();
        rc = sqlite3_bind_text(st.s, i + 1, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
        break;
      }
    }
    if (rc != SQLITE_OK) Fail(db, "cannot bind");
  }
}

Value ColumnValue(sqlite3_stmt* s, int i) {
  switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER:
      return Value(static_cast<long long>(sqlite3_column_int64(s, i)));
    case SQLITE_FLOAT:
      return Value(sqlite3_column_double(s, i));
    case SQLITE_NULL:
      return Value();
    default: {
      auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
      return Value(std::string(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(s, i))));
    }
  }
}

}  // namespace

std::string Value::Text() const {
  switch (kind_) {
    case Kind::Null:
      return {};
    case Kind::Int:
      return std::to_string(int_);
    case Kind::Real: {
      if (real_ == static_cast<double>(static_cast<std::int64_t>(real_)))
        return std::to_string(static_cast<std::int64_t>(real_));
      return std::to_string(real_);
    }
    case Kind::Text:
      return text_;
  }
  return {};
}

std::int64_t Value::Int() const {
  switch (kind_) {
    case Kind::Null:
      return 0;
    case Kind::Int:
      return int_;
    case Kind::Real:
      return static_cast<std::int64_t>(real_);
    case Kind::Text: {
      std::int64_t v = 0;
      std::string_view t = text_;
      while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
      if (!t.empty() && t.front() == '+') t.remove_prefix(1);
      std::from_chars(t.data(), t.data() + t.size(), v);
      // The legacy engine read "True" as -1; a flag only asks "set or not".
      if (v == 0 && (Lower(t) == "true" || Lower(t) == "yes")) v = 1;
      return v;
    }
  }
  return 0;
}

int Recordset::ColumnIndex(std::string_view name) const {
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (Lower(columns[i]) == Lower(name)) return static_cast<int>(i);
  return -1;
}

const Value& Recordset::At(std::size_t row, std::string_view name) const {
  int i = ColumnIndex(name);
  if (i < 0) throw DbError("no column " + std::string(name));
  return rows.at(row).at(static_cast<std::size_t>(i));
}

Db::Db() {
  if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    Fail(db_, "cannot open an in-memory database");
  WatchPreparing();
}

Db::Db(sqlite3* db) : db_(db) { WatchPreparing(); }

void Db::WatchPreparing() { sqlite3_set_authorizer(db_, Authorize, preparing_.get()); }

Db Db::OpenCopy(const std::string& path) {
  // The engine would open a pipe and wait for a writer that never comes.
  if (auto why = WhyNotAFile(path)) throw DbError("cannot open the database " + path + ": " + *why);
  sqlite3* src = nullptr;
  if (sqlite3_open_v2(path.c_str(), &src, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    std::string msg = "cannot open the database " + path + ": " + sqlite3_errmsg(src);
    sqlite3_close(src);
    throw DbError(msg);
  }
  Db mem;
  sqlite3_backup* b = sqlite3_backup_init(mem.db_, "main", src, "main");
  int rc = b ? sqlite3_backup_step(b, -1) : SQLITE_ERROR;
  sqlite3_backup_finish(b);
  std::string err = sqlite3_errmsg(mem.db_);
  sqlite3_close(src);
  if (rc != SQLITE_DONE) throw DbError("cannot read the database " + path + ": " + err);
  // A file that is not a database, or an empty one, shows here.
  auto tables = mem.Scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
  if (!tables || tables->Int() == 0) throw DbError("the database " + path + " holds no tables");
  return mem;
}

Db Db::OpenFile(const std::string& path) {
  if (KindOf(path) != FileKind::Missing)
    if (auto why = WhyNotAFile(path)) throw DbError("cannot open " + path + ": " + *why);
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    std::string msg = "cannot open " + path + ": " + sqlite3_errmsg(db);
    sqlite3_close(db);
    throw DbError(msg);
  }
  return Db(db);
}

Db::~Db() {
  ClearStatements();
  sqlite3_close(db_);
}
Db::Db(Db&& o) noexcept
    : db_(o.db_),
      idents_(std::move(o.idents_)),
      identsVersion_(o.identsVersion_),
      writes_(o.writes_ + 1),
      stmts_(std::move(o.stmts_)),
      access_(std::move(o.access_)),
      preparing_(std::move(o.preparing_)),
      counterIndex_(std::move(o.counterIndex_)),
      counters_(std::move(o.counters_)),
      watched_(std::move(o.watched_)),
      epoch_(o.epoch_ + 1),
      kept_(std::move(o.kept_)),
      keptTables_(std::move(o.keptTables_)),
      keptValues_(std::move(o.keptValues_)),
      scriptRan_(o.scriptRan_) {
  o.db_ = nullptr;
  o.stmts_.clear();
  o.access_.clear();
  o.ForgetKept();
}
Db& Db::operator=(Db&& o) noexcept {
  if (this != &o) {
    ClearStatements();
    sqlite3_close(db_);
    stmts_ = std::move(o.stmts_);
    o.stmts_.clear();
    access_ = std::move(o.access_);
    o.access_.clear();
    preparing_ = std::move(o.preparing_);
    counterIndex_ = std::move(o.counterIndex_);
    counters_ = std::move(o.counters_);
    watched_ = std::move(o.watched_);
    epoch_ = std::max(epoch_, o.epoch_) + 1;
    db_ = o.db_;
    o.db_ = nullptr;
    idents_ = std::move(o.idents_);
    identsVersion_ = o.identsVersion_;
    // Another database under the same object: nothing kept of the old one holds.
    writes_ = std::max(writes_, o.writes_) + 1;
    kept_ = std::move(o.kept_);
    keptTables_ = std::move(o.keptTables_);
    keptValues_ = std::move(o.keptValues_);
    o.ForgetKept();
    schemaVersion_ = schemaEpoch_ = ~0ull;
    schemaKept_.clear();
    scriptRan_ = o.scriptRan_;
  }
  return *this;
}

int Db::Exec(std::string_view sql, const Params& params) {
  Stmt st;
  Prepare(*this, db_, sql, params, st);
  // Transaction control counts as read-only, yet a rollback undoes writes.
  const bool writes = !sqlite3_stmt_readonly(st.s) || (sql.size() >= 8 && ToLower(sql.substr(0, 8)) == "rollback");
  if (writes) ForgetKeptReads(st.s);
  if (writes) ++writes_;
  Note(st.s, writes);
  int rc;
  while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) Fail(db_, std::string("statement failed \"") + std::string(sql) + "\"");
  return sqlite3_changes(db_);
}

void Db::ExecScript(std::string_view sql) {
  ++writes_;
  ++epoch_;
  scriptRan_ = true;
  ForgetKept();
  std::string s(sql);
  char* err = nullptr;
  if (sqlite3_exec(db_, s.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::string msg = err ? err : "unknown error";
    sqlite3_free(err);
    throw DbError("script failed: " + msg);
  }
}

Recordset Db::Query(std::string_view sql, const Params& params) {
  Stmt st;
  Prepare(*this, db_, sql, params, st);
  RefuseWrite(st.s, sql);
  Note(st.s, false);
  Recordset rs;
  // The columns are read after the first step: a cached "SELECT *" is
  // prepared again there when the schema has changed since its last use.
  int rc = sqlite3_step(st.s);
  int n = sqlite3_column_count(st.s);
  rs.columns.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) rs.columns.emplace_back(sqlite3_column_name(st.s, i));
  for (; rc == SQLITE_ROW; rc = sqlite3_step(st.s)) {
    std::vector<Value> row;
    row.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) row.push_back(ColumnValue(st.s, i));
    rs.rows.push_back(std::move(row));
  }
  if (rc != SQLITE_DONE) Fail(db_, std::string("query failed \"") + std::string(sql) + "\"");
  return rs;
}

void Db::Each(std::string_view sql, const Params& params, const std::function<void(const Row&)>& each) {
  Stmt st;
  Prepare(*this, db_, sql, params, st);
  RefuseWrite(st.s, sql);
  Note(st.s, false);
  const Row row(st.s);
  int rc;
  while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) each(row);
  if (rc != SQLITE_DONE) Fail(db_, std::string("query failed \"") + std::string(sql) + "\"");
}

Value Row::Get(int i) const { return ColumnValue(st_, i); }

std::string Row::Text(int i) const {
  if (auto v = View(i)) return std::string(*v);
  return Get(i).Text();
}

std::optional<std::string_view> Row::View(int i) const {
  if (sqlite3_column_type(st_, i) != SQLITE_TEXT) return std::nullopt;
  auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
  return std::string_view(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(st_, i)));
}

std::string Db::KeptKey(std::string_view sql, const Params& params) {
  std::string key(sql);
  for (const auto& p : params) {
    key += '\x1f';
    key += static_cast<char>('0' + static_cast<int>(p.kind()));
    key += p.Text();
  }
  return key;
}

const Recordset& Db::QueryKept(std::string_view table, std::string_view sql, const Params& params) {
  std::string key = KeptKey(sql, params);
  auto it = kept_.find(key);
  if (it != kept_.end()) {
    if (!logs_.empty()) Note(Cached(sql), false);
    return it->second;
  }
  std::string name = ToLower(table);
  if (std::find(keptTables_.begin(), keptTables_.end(), name) == keptTables_.end()) keptTables_.push_back(name);
  return kept_.emplace(std::move(key), Query(sql, params)).first->second;
}

// A statement that writes a kept table forgets what was read of it. A
// rollback may undo writes that a kept read has seen, unless nothing ever
// wrote the tables read (the command tree and the template, which only the
// build writes): each load refused and each line taken back rolls back.
void Db::ForgetKeptReads(const sqlite3_stmt* st) {
  if (kept_.empty()) return;
  auto it = access_.find(st);
  const Access* a = it == access_.end() ? nullptr : &it->second;
  auto changes = [&](const std::string& table) {
    return a->rollback ? EverWritten(table) : std::find(a->tables.begin(), a->tables.end(), table) != a->tables.end();
  };
  if (!a || (a->everything && !a->rollback) || std::any_of(keptTables_.begin(), keptTables_.end(), changes))
    ForgetKept();
}

bool Db::EverWritten(const std::string& table) const {
  if (scriptRan_) return true;
  auto it = counterIndex_.find("a:" + table);
  return it != counterIndex_.end() && counters_[it->second] > 0;
}

void Db::ForgetKept() {
  kept_.clear();
  keptTables_.clear();
  keptValues_.clear();
}

std::optional<Value> Db::Scalar(std::string_view sql, const Params& params) {
  Stmt st;
  Prepare(*this, db_, sql, params, st);
  RefuseWrite(st.s, sql);
  Note(st.s, false);
  int rc = sqlite3_step(st.s);
  if (rc == SQLITE_ROW) return ColumnValue(st.s, 0);
  if (rc != SQLITE_DONE) Fail(db_, std::string("query failed \"") + std::string(sql) + "\"");
  return std::nullopt;
}

void Db::Begin() { Exec("BEGIN"); }
void Db::Commit() { Exec("COMMIT"); }
void Db::Rollback() {
  if (InTransaction()) Exec("ROLLBACK");
}
bool Db::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

void Db::SaveTo(const std::string& path) {
  // Written beside the target and renamed over it only when complete, so a
  // failed write never leaves half a database where a whole one was.
  std::string tmp = path + ".tmp";
  std::remove(tmp.c_str());
  sqlite3* dst = nullptr;
  if (sqlite3_open_v2(tmp.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    std::string msg = "cannot write " + path + ": " + sqlite3_errmsg(dst);
    sqlite3_close(dst);
    throw DbError(msg);
  }
  sqlite3_backup* b = sqlite3_backup_init(dst, "main", db_, "main");
  int rc = b ? sqlite3_backup_step(b, -1) : SQLITE_ERROR;
  sqlite3_backup_finish(b);
  sqlite3_close(dst);
  if (rc != SQLITE_DONE || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    throw DbError("cannot write " + path);
  }
}

std::uint64_t Db::SchemaVersion() {
  // Only a statement that may change everything (a table made, dropped or
  // altered, a rollback, a script) moves the epoch: until then the version
  // asked last still holds.
  if (schemaEpoch_ == epoch_) return schemaVersion_;
  auto ver = Scalar("PRAGMA schema_version");
  const std::uint64_t v = ver ? static_cast<std::uint64_t>(ver->Int()) : 0;
  if (v != schemaVersion_) schemaKept_.clear();
  schemaVersion_ = v;
  schemaEpoch_ = epoch_;
  return v;
}

void Db::LoadIdentifiers() {
  // The schema changes only when tables are created or dropped; the schema
  // version tells when the cached list is stale.
  const std::uint64_t v = SchemaVersion();
  if (v == identsVersion_) return;
  idents_.clear();
  auto tables = Query("SELECT name FROM sqlite_master WHERE type = 'table'");
  for (auto& t : tables.rows) {
    std::string name = t[0].Text();
    idents_.push_back(Lower(name));
    auto cols = Query("SELECT name FROM pragma_table_info(?)", {name});
    for (auto& c : cols.rows) idents_.push_back(Lower(c[0].Text()));
  }
  std::sort(idents_.begin(), idents_.end());
  idents_.erase(std::unique(idents_.begin(), idents_.end()), idents_.end());
  identsVersion_ = v;
}

bool Db::IsIdent(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  LoadIdentifiers();
  return std::binary_search(idents_.begin(), idents_.end(), Lower(name));
}

std::string Db::Ident(std::string_view name) {
  if (!IsIdent(name)) throw DbError("unknown table or column " + std::string(name));
  return "\"" + std::string(name) + "\"";
}

// Every unit has the same name: units nest strictly, each one opened and
// left within the one around it, and ROLLBACK TO and RELEASE reach the
// innermost savepoint of a name, which is always the unit's own. So the
// three statements are prepared once for the program, where a fresh name
// for each unit filled the statement cache with texts used once.
namespace {
constexpr std::string_view kUnitBegin = "SAVEPOINT unit", kUnitUndo = "ROLLBACK TO unit", kUnitEnd = "RELEASE unit";
}  // namespace

Transaction::Transaction(Db& db) : db_(db) { db_.Exec(kUnitBegin); }

Transaction::~Transaction() {
  if (!open_) return;
  try {
    db_.Exec(kUnitUndo);
    db_.Exec(kUnitEnd);
  } catch (...) {
  }
}

void Transaction::Commit() {
  db_.Exec(kUnitEnd);
  open_ = false;
}

std::string LikeEscape(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '%' || c == '_' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace common
