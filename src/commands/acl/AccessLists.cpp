// Numbered standard access lists of a router and their use on its interfaces.
#include "commands/CurrentInterface.h"
#include "commands/DeviceRows.h"
#include "commands/TypedWords.h"
#include "commands/acl/AccessListCommands.h"
#include "common/Db.h"
#include "net/tables/AccessListRows.h"
#include "net/tables/DeviceRows.h"

namespace commands::ModRoutSim {

using commands::KeywordAt;
using commands::TypedWords;
using net::tables::ListDirection;

namespace {

std::optional<long long> KnownRouter(store::Session& s) {
  auto n = net::tables::RoutingDeviceNumber(s, s.CurDeviceColumn);
  if (!n) RefuseUnknownDevice(s);
  return n;
}

// The list number typed at word k; a word that is none leaves the command
// unrecognised.
std::optional<long long> ListNumber(store::Session& s, std::size_t k) {
  auto list = TypedWords(s).Number(k);
  if (!list) s.cmd.CmdFound = false;
  return list;
}

// The direction keyword: "in" inbound, anything else outbound.
ListDirection DirectionOf(const std::string& keyword) {
  return keyword == "in" ? ListDirection::Inbound : ListDirection::Outbound;
}

// Runs the interface-group command `apply` on the current interface of a
// known router, inside one unit of work.
template <class Apply>
void OnInterface(store::Session& s, Apply&& apply) {
  common::Transaction unit(*s.db);
  std::string intName = commands::CurrentInterface(s);
  if (auto n = commands::DeviceWithInterface(s, intName)) apply(intName, *n);
  unit.Commit();
}

}  // namespace

void AddAccessListEntry(store::Session& s, const std::string& keywordString) {
  TypedWords w(s);
  auto list = ListNumber(s, 1);
  if (!list) return;
  bool any = KeywordAt(keywordString, 3) == "any";
  std::optional<std::string> address;
  std::string wildcard;
  if (!any) {
    address = w[3];
    wildcard = w.size() == 5 ? w[4] : "0.0.0.0";
    if (!commands::AllAddresses(s, {*address, wildcard})) return;
  }
  // The placeholder admits permit and deny in any letter case; DENY means deny.
  bool deny = common::IEquals(w[2], "deny");
  common::Transaction unit(*s.db);
  if (auto n = KnownRouter(s)) net::tables::AddAccessListEntry(s, *n, *list, deny, address, wildcard);
  unit.Commit();
}

// The list goes; interfaces and pools keep its number, so an interface that
// applied it goes on refusing another list until the number is removed.
void DeleteAccessList(store::Session& s) {
  auto list = ListNumber(s, 2);
  if (!list) return;
  common::Transaction unit(*s.db);
  if (auto n = KnownRouter(s)) net::tables::DeleteAccessList(s, *n, *list);
  unit.Commit();
}

void ApplyAccessGroup(store::Session& s, const std::string& keywordString) {
  auto list = ListNumber(s, 2);
  if (!list) return;
  ListDirection direction = DirectionOf(KeywordAt(keywordString, 3));
  OnInterface(s, [&](const std::string& intName, long long n) {
    if (net::tables::AppliedAccessList(s, n, intName, direction)) {
      s.CmdResponse = kAccessGroupTaken;
      return;
    }
    net::tables::SetAppliedAccessList(s, n, intName, direction, *list);
  });
}

void RemoveAccessGroup(store::Session& s, const std::string& keywordString) {
  auto list = ListNumber(s, 3);
  if (!list) return;
  ListDirection direction = DirectionOf(KeywordAt(keywordString, 4));
  OnInterface(s, [&](const std::string& intName, long long n) {
    if (net::tables::AppliedAccessList(s, n, intName, direction) == *list)
      net::tables::SetAppliedAccessList(s, n, intName, direction, std::nullopt);
  });
}

}  // namespace commands::ModRoutSim
