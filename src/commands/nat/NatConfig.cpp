// Static translations, inside/outside marks of interfaces, and address pools.
#include "commands/CurrentInterface.h"
#include "commands/DeviceRows.h"
#include "commands/TypedWords.h"
#include "commands/nat/NatCommands.h"
#include "common/Db.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/tables/NatRows.h"

namespace commands::nat {

using net::tables::NatSide;

namespace {

// The router's number in nat_dev; nothing (refused on the console) when it
// has no row there, so that no translation or pool is left belonging to no device.
std::optional<long long> NatDeviceNumber(store::Session& s, const std::string& device) {
  auto n = net::tables::NatDeviceNumber(s.Tables(), device);
  if (!n) RefuseUnknownDevice(s, device);
  return n;
}

// Addresses as the router reads them, by value, not by their spelling.
bool SameAddress(const std::optional<std::string>& kept, const std::string& typed) {
  if (!kept) return false;
  auto a = common::ParseIpv4(*kept), b = common::ParseIpv4(typed);
  return a && b ? *a == *b : common::IEquals(*kept, typed);
}

// The local and global addresses of "ip nat inside|outside source static A
// B": an inside line names the inside local address first, an outside
// line the outside global one (the outside host's own address, then the
// address the inside sees it by).
struct StaticAddresses {
  std::string local, global;
};
StaticAddresses AddressesOf(NatSide side, const Args& args) {
  if (side == NatSide::Inside) return {args.AddressText(0), args.AddressText(1)};
  return {args.AddressText(1), args.AddressText(0)};
}

// A router keeps a translation once: typed again it changes nothing. An
// inside address translates to one global address only, and a global
// address stands for one inside host only: the first mapping stays and
// the router names it.
void StaticTranslation(store::Session& s, const std::string& device, std::optional<NatSide> side, const Args& args) {
  const auto [local, global] = AddressesOf(side.value_or(NatSide::Inside), args);
  if (side && !commands::AllAddresses(s, {local, global})) return;
  auto n = NatDeviceNumber(s, device);
  if (!n || !side) return;
  const bool inside = *side == NatSide::Inside;
  for (const auto& kept : net::tables::NatStatics(s.Tables(), *n)) {
    const auto& keptLocal = inside ? kept.insideLocal : kept.outsideLocal;
    const auto& keptGlobal = inside ? kept.insideGlobal : kept.outsideGlobal;
    const bool sameLocal = SameAddress(keptLocal, local), sameGlobal = SameAddress(keptGlobal, global);
    if (sameLocal && sameGlobal) return;
    if (!inside || (!sameLocal && !sameGlobal)) continue;
    const std::string mapping = " already mapped (" + keptLocal.value_or("") + " -> " + keptGlobal.value_or("") + ")";
    s.CmdResponse = "% " + (sameLocal ? local : global) + mapping;
    return;
  }
  net::tables::AddNatStatic(s.Tables(), *n, *side, local, global);
}

void InterfaceMark(store::Session& s, const store::LineTarget& at, std::optional<NatSide> side, bool mark) {
  if (!side) return;
  std::string intName = commands::CurrentInterface(at);
  auto n = commands::DeviceWithInterface(s, at.device, intName);
  if (!n) return;
  if (mark)
    net::tables::MarkNatSide(s.Tables(), *n, intName, *side);
  else
    net::tables::UnmarkNatSide(s.Tables(), *n, intName, *side);
}

std::optional<NatSide> SideOf(const Args& args) {
  return args.Has("inside")    ? std::optional(NatSide::Inside)
         : args.Has("outside") ? std::optional(NatSide::Outside)
                               : std::nullopt;
}

}  // namespace

void RemoveNat(store::Session& s, const store::LineTarget& at, const Args& args) {
  const std::optional<NatSide> side = SideOf(args);
  common::Transaction unit(*s.db);
  if (at.mode != store::ConsoleMode::Config) {
    InterfaceMark(s, at, side, false);
  } else if (auto n = NatDeviceNumber(s, at.device); n && side) {
    const auto [local, global] = AddressesOf(*side, args);
    net::tables::RemoveNatStatic(s.Tables(), *n, *side, local, global);
  }
  unit.Commit();
}

void RemoveNatPool(store::Session& s, const std::string& device, const Args& args) {
  common::Transaction unit(*s.db);
  auto n = NatDeviceNumber(s, device);
  if (!n) return unit.Commit();
  const std::string name = args.Word(0).value_or("");
  if (!args.Has("source"))
    net::tables::ClearNatPoolRange(s.Tables(), *n, name);
  else if (auto list = args.Number(0))
    net::tables::ClearNatPoolList(s.Tables(), *n, name, *list);
  unit.Commit();
}

void ConfigNat(store::Session& s, const store::LineTarget& at, const Args& args) {
  const std::optional<NatSide> side = SideOf(args);
  common::Transaction unit(*s.db);
  if (at.mode == store::ConsoleMode::Config)
    StaticTranslation(s, at.device, side, args);
  else
    InterfaceMark(s, at, side, true);
  unit.Commit();
}

void ConfigNatPool(store::Session& s, const std::string& device, const Args& args) {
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
  auto n = NatDeviceNumber(s, device);
  if (!n) return unit.Commit();
  const std::string name = args.Word(0).value_or("");
  if (binding)
    net::tables::SetNatPoolList(s.Tables(), *n, name, *list, args.Has("overload"));
  else
    net::tables::SetNatPoolRange(s.Tables(), *n, name, first, last, mask);
  unit.Commit();
}

}  // namespace commands::nat
