// Bytes read as a configuration file, an export file and a lab file, one
// after the other into an open console's store, as its buttons and the lab
// browser load them. A file is loaded or refused with LoadError; any other
// way out of a load is a find. A refused file leaves the network as it was:
// every table, the table set in force and the console. A file taken as a
// configuration or an exported network must come back the same: saved,
// loaded into a console opened afresh and saved again, the two saves are
// equal.
//
// Both consoles are opened once; every input starts from them as opened
// (FuzzSupport.h, Savepoint), so that an input costs its three loads and
// their checks.
//
// The named seeds are whole networks: the shipped labs (lab-*.exp), labs
// as earlier builds shipped them and saved files (saved-*.con among them),
// each trimmed under the 8 KB that scripts/fuzz gives this target's inputs
// (their device blocks leave out the variables at "nill", which a block
// that lists no value gives anyway, those of interfaces a router lacks, and
// the settings and unlinked switch ports left at the template's defaults);
// three lines cut
// before their closing bracket, which every load must refuse: name-cut.exp
// ("[R3x"), name-cut-in-a-character.exp ("[R2é"), model-cut.exp ("<PC");
// two records of frame-relay.con that lost their "EOR", which Load Config
// must refuse: one cut by the next section (record-cut.con), one run into
// the record after it (records-run-together.con); and the damage once
// taken without a word, which every load must refuse: a routing record
// that lost its device number and name, its values run into the record
// before it (routing-records-run-together.con and .exp), an OSPF record a
// line short (ospf-record-cut-short.exp), a sub-interface record that lost
// its host line (subint-records-run-together.exp), a note typed after
// a host name (note-after-hostname.con), a variable line run into the one
// before it, its line break lost (hostname-run-together.con,
// networks-run-together.con), a stray carriage return before a line's end
// in a device block (hostname-stray-cr.con) and a NAT pool record
// saved before overload was added, a line broken in two, so that it holds
// as many lines as a newer one (pool-broken-in-two.con); and routing
// records read by width alone until their values were read by kind: an
// address that is none (routing-address-not-an-address.exp), a far device
// the file lacks (routing-far-device-lacking.exp), an address line lost and
// the mask after it doubled (routing-address-lost-mask-doubled.exp), and a
// sub-interface on an interface its host lacks (subint-interface-lacking.exp).
#include <sqlite3.h>

#include <cstring>
#include <map>
#include <string_view>

#include "FuzzSupport.h"
#include "common/TextFile.h"
#include "configfiles/ConfigText.h"
#include "configfiles/NetworkLoads.h"
#include "configfiles/SaveChecks.h"
#include "configfiles/SaveConfig.h"
#include "console/Terminal.h"
#include "store/NetworkReset.h"

namespace {

// The schema and every row of every table, each value with its type, in
// rowid order. Read straight from the engine into one buffer kept for the
// run: a whole database read as values, one string each, cost a refused
// file more than its load, and two dumps are equal exactly when these are.
class Tables {
 public:
  explicit Tables(sqlite3* db) : db_(db) {}
  ~Tables() {
    for (auto& [name, st] : rows_) sqlite3_finalize(st);
    sqlite3_finalize(schema_);
  }
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  // The dump, into `out` (its room kept from one dump to the next).
  void Dump(std::string& out) {
    out.clear();
    if (!schema_) schema_ = Prepare("SELECT type, name, sql FROM sqlite_master ORDER BY name");
    while (sqlite3_step(schema_) == SQLITE_ROW) {
      const std::string_view type = Column(schema_, 0), name = Column(schema_, 1);
      Put(out, name);
      Put(out, Column(schema_, 2));
      if (type == "table") Rows(std::string(name), out);
    }
    sqlite3_reset(schema_);
  }

 private:
  sqlite3_stmt* Prepare(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
      fuzz::Fail("the dump cannot read: " + std::string(sqlite3_errmsg(db_)));
    return st;
  }
  static std::string_view Column(sqlite3_stmt* st, int i) {
    const auto* p = static_cast<const char*>(sqlite3_column_blob(st, i));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(st, i))) : std::string_view();
  }
  static void Put(std::string& out, std::string_view bytes) {
    const std::size_t n = bytes.size();
    out.append(reinterpret_cast<const char*>(&n), sizeof n);
    out.append(bytes);
  }
  void Rows(const std::string& table, std::string& out) {
    auto it = rows_.find(table);
    if (it == rows_.end()) {
      std::string quoted = "\"";
      for (char c : table) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
      it = rows_.emplace(table, Prepare("SELECT * FROM " + quoted + "\" ORDER BY rowid")).first;
    }
    sqlite3_stmt* st = it->second;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const int columns = sqlite3_column_count(st);
      out += static_cast<char>(columns);
      for (int i = 0; i < columns; ++i) {
        const int type = sqlite3_column_type(st, i);
        out += static_cast<char>(type);
        if (type == SQLITE_INTEGER) {
          const sqlite3_int64 v = sqlite3_column_int64(st, i);
          out.append(reinterpret_cast<const char*>(&v), sizeof v);
        } else if (type == SQLITE_FLOAT) {
          const double v = sqlite3_column_double(st, i);
          out.append(reinterpret_cast<const char*>(&v), sizeof v);
        } else if (type != SQLITE_NULL) {
          Put(out, Column(st, i));
        }
      }
    }
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) fuzz::Fail("the dump cannot read " + table + ": " + sqlite3_errmsg(db_));
  }

  sqlite3* db_;
  sqlite3_stmt* schema_ = nullptr;
  std::map<std::string, sqlite3_stmt*> rows_;
};

// Every page of the database as the engine holds it: a copy made in one
// pass, where a dump of every row cost a refused file ten times its load.
// Equal pages hold equal tables; pages that differ may still hold the same
// rows (a row written and written back), which the dumps then decide.
struct Pages {
  unsigned char* bytes = nullptr;
  sqlite3_int64 size = 0;
  explicit Pages(sqlite3* db) {
    bytes = sqlite3_serialize(db, "main", &size, 0);
    if (!bytes) fuzz::Fail("the pages of the database cannot be copied");
  }
  ~Pages() { sqlite3_free(bytes); }
  Pages(const Pages&) = delete;
  Pages& operator=(const Pages&) = delete;
  bool operator==(const Pages& o) const { return size == o.size && std::memcmp(bytes, o.bytes, size) == 0; }
  // The pages opened as a database of their own, for a dump; `bytes` goes with it.
  sqlite3* Open() {
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK ||
        sqlite3_deserialize(db, "main", bytes, size, size, SQLITE_DESERIALIZE_FREEONCLOSE) != SQLITE_OK)
      fuzz::Fail("the pages of the database cannot be opened");
    bytes = nullptr;
    return db;
  }
};

// The tables as they stand now are those held by `after`.
bool SameTables(sqlite3* now, Pages& after) {
  const Pages pages(now);
  if (pages == after) return true;
  static std::string these, those;
  Tables(now).Dump(these);
  sqlite3* copy = after.Open();
  Tables(copy).Dump(those);
  sqlite3_close(copy);
  return these == those;
}

// The table set in force, where the console stands and what it shows.
std::string ConsoleState(store::Session& s, console::Terminal& con) {
  std::string out;
  const store::Position& p = s.pos;
  for (const std::string& v :
       {std::to_string(static_cast<int>(s.tables)), p.CurHostName, p.CurDeviceColumn, p.HomeDeviceColumn, p.Prompt,
        std::to_string(static_cast<int>(p.CurDeviceKind)), std::to_string(static_cast<int>(p.Mode)), p.CurIntContext,
        p.CurIntName, s.NetDescription, s.NetDiagramPicture, s.LastConfigFile,
        std::to_string(static_cast<int>(s.LastLoadKind)), std::to_string(s.NetworkLoadCount), s.Caption,
        con.tctConsole().Text()})
    out += v + "\n";
  return out;
}

// What moves whenever a statement may have changed a table: the statements
// run to write (rollbacks among them), the rows any statement changed, the
// schema's version. Where none moved, the tables are as they were.
struct Writes {
  std::uint64_t statements = 0;
  sqlite3_int64 rows = 0;
  long long schema = 0;
  bool operator==(const Writes&) const = default;
};

Writes WritesSoFar(common::Db& db) {
  return {db.WriteCount(), sqlite3_total_changes64(db.handle()), db.Scalar("PRAGMA schema_version")->Int()};
}

// The console the inputs are loaded into, opened once.
struct OpenedConsole {
  common::Db db = fuzz::ShippedDb();
  store::Session s{db};
  fuzz::RotatingUi ui;
  console::FixedClock clock{10, 0};
  console::Terminal con{s, nullptr, nullptr, &clock};
  store::Session opened{db};  // the session as opened
  OpenedConsole() {
    s.ui = &ui;
    con.Open();
    opened = s;
  }
  // The terminal's own state is not changed by a load: no key is typed.
  void Reset() {
    s = opened;
    ui.Reset();
  }
};

// The console a taken file's save is loaded into: opened afresh, with the
// default network in force.
struct FreshConsole {
  common::Db db = fuzz::ShippedDb();
  store::Session s{db};
  store::Session fresh{db};
  FreshConsole() {
    store::NetworkReset::PutDefaultNetwork(s);
    fresh = s;
  }
};

void CheckRoundTrip(store::Session& s) {
  static const std::filesystem::path saved = fuzz::ScratchFile("-saved.con");
  static FreshConsole other;
  std::vector<std::string> first;
  try {
    first = configfiles::ConfigFileLines(s);
  } catch (const configfiles::SaveRefused& e) {
    fuzz::Fail(std::string("a file taken cannot be saved: ") + e.what());
  }
  common::WriteTextLines(saved, first);
  fuzz::Savepoint undone(other.db, "fuzz_round_trip");
  other.s = other.fresh;
  try {
    configfiles::LoadConfig(other.s, saved, {});
  } catch (const configfiles::LoadError& e) {
    fuzz::Fail(std::string("the save of a file taken is refused: ") + e.what());
  }
  if (configfiles::ConfigFileLines(other.s) != first) fuzz::Fail("a file taken does not come back the same");
  other.s = other.fresh;  // let go within the run, as the input's own console
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file = fuzz::ScratchFile(".con");
  static OpenedConsole c;
  fuzz::WriteBytes(file, data, size);
  fuzz::Savepoint input(c.db, "fuzz_input");  // never kept
  c.Reset();
  // Every input starts from these pages, and each load of it from them too
  // until one is taken: a refused load that leaves them has changed nothing.
  static const Pages opened(c.db.handle());
  bool fromOpened = true;
  using Load = void (*)(store::Session&, const std::filesystem::path&, const configfiles::Progress&);
  for (Load load :
       {Load{configfiles::LoadConfig}, Load{configfiles::OpenExportedFile}, Load{configfiles::LoadLabFile}}) {
    const std::string console = ConsoleState(c.s, c.con);
    // A unit of work of the check's own around the load: undone, it shows
    // the tables as they were before the load, whatever the load left.
    fuzz::Savepoint attempt(c.db, "fuzz_load");
    const Writes writes = WritesSoFar(c.db);
    try {
      load(c.s, file, {});
    } catch (const configfiles::LoadError& e) {
      if (e.file() != file.string() || e.reason().empty()) fuzz::Fail("a refused file without its name and a reason");
      if (ConsoleState(c.s, c.con) != console) fuzz::Fail("a refused file changed the table set or the console");
      if (WritesSoFar(c.db) == writes) {
        attempt.Keep();  // nothing to undo
        continue;
      }
      Pages after(c.db.handle());
      attempt.Undo();
      if (!(fromOpened && after == opened) && !SameTables(c.db.handle(), after))
        fuzz::Fail("a refused file changed the network");
      continue;
    }
    attempt.Keep();
    fromOpened = false;
    if (load != Load{configfiles::LoadLabFile}) CheckRoundTrip(c.s);
  }
  // What the input loaded is let go within its run: an input that ends with
  // more blocks allocated than freed is run a second time by libFuzzer,
  // looking for a leak.
  c.Reset();
  return 0;
}
