// Numbered standard access lists of a router and their use on its interfaces.
#include "commands/CurrentInterface.h"
#include "commands/DeviceRows.h"
#include "commands/TypedWords.h"
#include "commands/acl/AccessListCommands.h"
#include "common/Db.h"

namespace commands::ModRoutSim {

using commands::KeywordAt;
using commands::TypedWords;
using store::Tbl;

namespace {

long long KnownRouter(store::Session& s) {
  long long n = RoutingDeviceNumber(s);
  if (n == 0) RefuseUnknownDevice(s);
  return n;
}

// The list number typed at word k; a word that is none leaves the command
// unrecognised.
std::optional<long long> ListNumber(store::Session& s, std::size_t k) {
  auto list = TypedWords(s).Number(k);
  if (!list) s.cmd.CmdFound = false;
  return list;
}

// The column of the direction keyword: "in" inbound, anything else outbound.
const char* AclColumn(const std::string& direction) { return direction == "in" ? "in_acl_num" : "out_acl_num"; }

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

void AddAccessListEntry(store::Session& s, const std::string& keywordString) {
  TypedWords w(s);
  auto list = ListNumber(s, 1);
  if (!list) return;
  bool any = KeywordAt(keywordString, 3) == "any";
  std::string address = any ? "any" : w[3];
  std::string wildcard = any ? "any" : w.size() == 5 ? w[4] : "0.0.0.0";
  if (!any && !commands::AllAddresses(s, {address, wildcard})) return;
  // The placeholder admits permit and deny in any letter case; DENY means deny.
  bool deny = common::IEquals(w[2], "deny");
  common::Transaction unit(*s.db);
  if (long long n = KnownRouter(s))
    s.db->Exec("INSERT INTO access_list (accesslist_num, ip, wildcard_mask, deny, ref_devce) VALUES (?, ?, ?, ?, ?)",
               {*list, address, wildcard, deny, n});
  unit.Commit();
}

// The list goes; interfaces and pools keep its number, so an interface that
// applied it goes on refusing another list until the number is removed.
void DeleteAccessList(store::Session& s) {
  auto list = ListNumber(s, 2);
  if (!list) return;
  common::Transaction unit(*s.db);
  if (long long n = KnownRouter(s))
    s.db->Exec("DELETE FROM access_list WHERE accesslist_num = ? AND ref_devce = ?", {*list, n});
  unit.Commit();
}

void ApplyAccessGroup(store::Session& s, const std::string& keywordString) {
  auto list = ListNumber(s, 2);
  if (!list) return;
  const char* column = AclColumn(KeywordAt(keywordString, 3));
  OnInterface(s, [&](const std::string& intName, long long n) {
    if (AppliedList(s, column, intName, n) != -1) {
      s.CmdResponse = kAccessGroupTaken;
      return;
    }
    UpdateInterfaceRows(s, std::string(column) + " = ?", {*list}, intName, n);
  });
}

void RemoveAccessGroup(store::Session& s, const std::string& keywordString) {
  auto list = ListNumber(s, 3);
  if (!list) return;
  const char* column = AclColumn(KeywordAt(keywordString, 4));
  OnInterface(s, [&](const std::string& intName, long long n) {
    if (AppliedList(s, column, intName, n) == *list)
      UpdateInterfaceRows(s, std::string(column) + " = -1", {}, intName, n);
  });
}

}  // namespace commands::ModRoutSim
