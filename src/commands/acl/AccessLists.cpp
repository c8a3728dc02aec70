// Numbered standard access lists of a router and their use on its interfaces.
#include "commands/CurrentInterface.h"
#include "commands/DeviceRows.h"
#include "commands/TypedWords.h"
#include "commands/acl/AccessListCommands.h"
#include "common/Db.h"
#include "common/Text.h"

namespace commands::ModRoutSim {

using store::Tbl;

namespace {

long long KnownRouter(store::Session& s) {
  long long n = RoutingDeviceNumber(s);
  if (n == 0) RefuseUnknownDevice(s);
  return n;
}

// The list number, the line's first number; none leaves the command
// unrecognised.
std::optional<long long> ListNumber(store::Session& s, const Args& args) {
  auto list = args.Number(0);
  if (!list) s.cmd.CmdFound = false;
  return list;
}

// The column of the direction: "in" inbound, otherwise outbound.
const char* AclColumn(const Args& args) { return args.Has("in") ? "in_acl_num" : "out_acl_num"; }

// The list applied to the current interface in one direction, read from
// route_ip as the reachability engine reads it.
long long AppliedList(store::Session& s, const char* column, const std::string& intName, long long n) {
  auto v = s.db->Scalar(
      std::string("SELECT ") + column + " FROM " + s.T(Tbl::RouteIp) + " WHERE ref = ? AND int_name = ? ORDER BY rowid",
      {n, intName});
  return v ? v->Int() : -1;
}

// Runs the interface-group command `apply` on the current interface of a
// known router, inside one unit of work.
template <class Apply>
void OnInterface(store::Session& s, Apply&& apply) {
  common::Transaction unit(*s.db);
  std::string intName = commands::CurrentInterface(s);
  if (long long n = commands::DeviceWithInterface(s, intName)) apply(intName, n);
  unit.Commit();
}

}  // namespace

void AddAccessListEntry(store::Session& s, const Args& args) {
  auto list = ListNumber(s, args);
  if (!list) return;
  bool any = args.Has("any");
  // An address alone matches that host only.
  std::string address = any ? "any" : args.AddressText(0);
  std::string wildcard = any ? "any" : args.AddressText(1).empty() ? "0.0.0.0" : args.AddressText(1);
  if (!any && !commands::AllAddresses(s, {address, wildcard})) return;
  // The placeholder admits permit and deny in any letter case; DENY means deny.
  bool deny = common::IEquals(args.Word(0).value_or(""), "deny");
  common::Transaction unit(*s.db);
  if (long long n = KnownRouter(s))
    s.db->Exec("INSERT INTO access_list (accesslist_num, ip, wildcard_mask, deny, ref_devce) VALUES (?, ?, ?, ?, ?)",
               {*list, address, wildcard, deny, n});
  unit.Commit();
}

// The list goes; interfaces and pools keep its number, so an interface that
// applied it goes on refusing another list until the number is removed.
void DeleteAccessList(store::Session& s, const Args& args) {
  auto list = ListNumber(s, args);
  if (!list) return;
  common::Transaction unit(*s.db);
  if (long long n = KnownRouter(s))
    s.db->Exec("DELETE FROM access_list WHERE accesslist_num = ? AND ref_devce = ?", {*list, n});
  unit.Commit();
}

void ApplyAccessGroup(store::Session& s, const Args& args) {
  auto list = ListNumber(s, args);
  if (!list) return;
  const char* column = AclColumn(args);
  OnInterface(s, [&](const std::string& intName, long long n) {
    if (AppliedList(s, column, intName, n) != -1) {
      s.CmdResponse = kAccessGroupTaken;
      return;
    }
    UpdateInterfaceRows(s, std::string(column) + " = ?", {*list}, intName, n);
  });
}

void RemoveAccessGroup(store::Session& s, const Args& args) {
  auto list = ListNumber(s, args);
  if (!list) return;
  const char* column = AclColumn(args);
  OnInterface(s, [&](const std::string& intName, long long n) {
    if (AppliedList(s, column, intName, n) == *list)
      UpdateInterfaceRows(s, std::string(column) + " = -1", {}, intName, n);
  });
}

}  // namespace commands::ModRoutSim
