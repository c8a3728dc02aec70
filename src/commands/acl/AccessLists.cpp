// Numbered standard access lists of a router and their use on its interfaces.
#include "commands/CurrentInterface.h"
#include "commands/DeviceRows.h"
#include "commands/TypedWords.h"
#include "commands/acl/AccessListCommands.h"
#include "common/Db.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/tables/AccessListRows.h"
#include "net/tables/DeviceRows.h"

namespace commands::acl {

using net::tables::ListDirection;

namespace {

std::optional<long long> KnownRouter(store::Session& s, const std::string& device) {
  auto n = net::tables::RoutingDeviceNumber(s.Tables(), device);
  if (!n) RefuseUnknownDevice(s, device);
  return n;
}

// The list number, the line's first number; none leaves the command
// unrecognised.
std::optional<long long> ListNumber(store::Session& s, const Args& args) {
  auto list = args.Number(0);
  if (!list) s.cmd.CmdFound = false;
  return list;
}

// The direction keyword: "in" inbound, otherwise outbound.
ListDirection DirectionOf(const Args& args) {
  return args.Has("in") ? ListDirection::Inbound : ListDirection::Outbound;
}

// Runs the interface-group command `apply` on the interface the place `at`
// configures, of a known router, inside one unit of work.
template <class Apply>
void OnInterface(store::Session& s, const store::LineTarget& at, Apply&& apply) {
  common::Transaction unit(*s.db);
  std::string intName = commands::CurrentInterface(at);
  if (auto n = commands::DeviceWithInterface(s, at.device, intName)) apply(intName, *n);
  unit.Commit();
}

}  // namespace

void AddAccessListEntry(store::Session& s, const std::string& device, const Args& args) {
  auto list = ListNumber(s, args);
  if (!list) return;
  bool any = args.Has("any");
  // An address alone matches that host only; no address is "any".
  std::optional<std::string> address;
  std::string wildcard;
  if (!any) {
    address = args.AddressText(0);
    wildcard = args.AddressText(1).empty() ? "0.0.0.0" : args.AddressText(1);
    if (!commands::AllAddresses(s, {*address, wildcard})) return;
    // The bits the wildcard leaves free are stored cleared, as a router
    // keeps the entry: 172.16.0.100 0.0.0.255 is 172.16.0.0 0.0.0.255.
    if (auto a = common::ParseIpv4(*address), w = common::ParseIpv4(wildcard); a && w)
      address = common::FormatIpv4(*a & ~*w);
  }
  // The placeholder admits permit and deny in any letter case; DENY means deny.
  bool deny = common::IEquals(args.Word(0).value_or(""), "deny");
  common::Transaction unit(*s.db);
  if (auto n = KnownRouter(s, device)) net::tables::AddAccessListEntry(s.Tables(), *n, *list, deny, address, wildcard);
  unit.Commit();
}

// The list goes; interfaces and pools keep its number, so an interface that
// applied it goes on refusing another list until the number is removed.
void DeleteAccessList(store::Session& s, const std::string& device, const Args& args) {
  auto list = ListNumber(s, args);
  if (!list) return;
  common::Transaction unit(*s.db);
  if (auto n = KnownRouter(s, device)) net::tables::DeleteAccessList(s.Tables(), *n, *list);
  unit.Commit();
}

void ApplyAccessGroup(store::Session& s, const store::LineTarget& at, const Args& args) {
  auto list = ListNumber(s, args);
  if (!list) return;
  ListDirection direction = DirectionOf(args);
  OnInterface(s, at, [&](const std::string& intName, long long n) {
    const auto applied = net::tables::AppliedAccessList(s.Tables(), n, intName, direction);
    // The list the direction holds already, typed again: nothing to do.
    if (applied == *list) return;
    if (applied) {
      s.CmdResponse = kAccessGroupTaken;
      return;
    }
    net::tables::SetAppliedAccessList(s.Tables(), n, intName, direction, *list);
  });
}

void RemoveAccessGroup(store::Session& s, const store::LineTarget& at, const Args& args) {
  auto list = ListNumber(s, args);
  if (!list) return;
  ListDirection direction = DirectionOf(args);
  OnInterface(s, at, [&](const std::string& intName, long long n) {
    if (net::tables::AppliedAccessList(s.Tables(), n, intName, direction) == *list)
      net::tables::SetAppliedAccessList(s.Tables(), n, intName, direction, std::nullopt);
  });
}

}  // namespace commands::acl
