// Static translations, inside/outside marks of interfaces, and address pools.
#include "commands/CurrentInterface.h"
#include "commands/DeviceRows.h"
#include "commands/TypedWords.h"
#include "commands/nat/NatCommands.h"
#include "common/Db.h"

namespace commands::ModRoutSim {

using store::Tbl;

namespace {

// The router's number in nat_dev; 0 (refused on the console) when it has no
// row there, so that no translation or pool is left belonging to no device.
long long NatDeviceNumber(store::Session& s) {
  auto no = s.db->Scalar("SELECT dev_no FROM " + s.T(Tbl::NatDev) + " WHERE dev_name = ? ORDER BY rowid",
                         {s.CurDeviceColumn});
  long long n = no ? no->Int() : 0;
  if (n == 0) RefuseUnknownDevice(s);
  return n;
}

void MarkTranslating(store::Session& s, long long n) {
  s.db->Exec("UPDATE " + s.T(Tbl::NatDev) + " SET nat_status = 1 WHERE dev_no = ?", {n});
}

void StaticTranslation(store::Session& s, const std::string& direction, const Args& args) {
  const std::string local = args.AddressText(0), global = args.AddressText(1);
  const char* columns = direction == "inside"    ? "inside_local, inside_global"
                        : direction == "outside" ? "outside_local, outside_global"
                                                 : nullptr;
  if (columns && !commands::AllAddresses(s, {local, global})) return;
  long long n = NatDeviceNumber(s);
  if (n == 0) return;
  // Repeating a translation stores it again: the tables keep every command.
  if (columns)
    s.db->Exec("INSERT INTO " + s.T(Tbl::NatInout) + " (" + columns + ", ref) VALUES (?, ?, ?)", {local, global, n});
  MarkTranslating(s, n);
}

// One side marked clears the other: an interface is inside or outside, never both.
void InterfaceMark(store::Session& s, const std::string& direction) {
  const char* assignments = direction == "inside"    ? "nat_inside_int = 1, nat_outside_int = 0"
                            : direction == "outside" ? "nat_outside_int = 1, nat_inside_int = 0"
                                                     : nullptr;
  if (!assignments) return;
  std::string intName = commands::CurrentInterface(s);
  long long n = commands::DeviceWithInterface(s, intName);
  if (n == 0) return;
  UpdateInterfaceRows(s, assignments, {}, intName, n);
}

}  // namespace

void ConfigNat(store::Session& s, const Args& args) {
  const std::string direction = args.Has("inside") ? "inside" : args.Has("outside") ? "outside" : "";
  common::Transaction unit(*s.db);
  if (s.Mode == store::ConsoleMode::Config)
    StaticTranslation(s, direction, args);
  else
    InterfaceMark(s, direction);
  unit.Commit();
}

void ConfigNatPool(store::Session& s, const Args& args) {
  const bool binding = args.Has("source");
  if (!binding && !args.Has("netmask")) return;
  const std::string first = args.AddressText(0), last = args.AddressText(1), mask = args.AddressText(2);
  std::optional<long long> list;
  if (binding) {
    list = args.Number(0);
    if (!list) {
      s.cmd.CmdFound = false;
      return;
    }
  } else if (!commands::AllAddresses(s, {first, last, mask})) {
    return;
  }
  common::Transaction unit(*s.db);
  long long n = NatDeviceNumber(s);
  if (n == 0) return unit.Commit();
  const std::string name = args.Word(0).value_or("");
  bool exists = s.db->Scalar("SELECT 1 FROM nat_pool WHERE pool_name = ? AND dev_ref = ?", {name, n}).has_value();
  // The range and the list fill one row per pool, whichever comes first; a
  // repeated command replaces only its own part.
  if (binding) {
    if (exists)
      s.db->Exec("UPDATE nat_pool SET accesslist_num = ? WHERE pool_name = ? AND dev_ref = ?", {*list, name, n});
    else
      s.db->Exec("INSERT INTO nat_pool (pool_name, accesslist_num, dev_ref) VALUES (?, ?, ?)", {name, *list, n});
  } else {
    if (exists)
      s.db->Exec(
          "UPDATE nat_pool SET beg_in_global = ?, end_in_global = ?, subnet_mask = ? "
          "WHERE pool_name = ? AND dev_ref = ?",
          {first, last, mask, name, n});
    else
      s.db->Exec(
          "INSERT INTO nat_pool (pool_name, beg_in_global, end_in_global, subnet_mask, dev_ref) "
          "VALUES (?, ?, ?, ?, ?)",
          {name, first, last, mask, n});
  }
  MarkTranslating(s, n);
  unit.Commit();
}

}  // namespace commands::ModRoutSim
