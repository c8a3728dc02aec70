// Static translations, inside/outside marks of interfaces, and address pools.
#include "commands/CurrentInterface.h"
#include "commands/DeviceRows.h"
#include "commands/TypedWords.h"
#include "commands/nat/NatCommands.h"
#include "common/Db.h"
#include "net/tables/NatRows.h"

namespace commands::ModRoutSim {

using commands::TypedWords;
using net::tables::NatSide;

namespace {

// The router's number in nat_dev; nothing (refused on the console) when it
// has no row there, so that no translation or pool is left belonging to no device.
std::optional<long long> NatDeviceNumber(store::Session& s) {
  auto n = net::tables::NatDeviceNumber(s, s.CurDeviceColumn);
  if (!n) RefuseUnknownDevice(s);
  return n;
}

void StaticTranslation(store::Session& s, std::optional<NatSide> side) {
  TypedWords w(s);
  if (side && !commands::AllAddresses(s, {w[5], w[6]})) return;
  auto n = NatDeviceNumber(s);
  if (!n) return;
  if (side) net::tables::AddNatStatic(s, *n, *side, w[5], w[6]);
  net::tables::MarkNatTranslating(s, *n);
}

void InterfaceMark(store::Session& s, std::optional<NatSide> side) {
  if (!side) return;
  std::string intName = commands::CurrentInterface(s);
  auto n = commands::DeviceWithInterface(s, intName);
  if (!n) return;
  net::tables::MarkNatSide(s, *n, intName, *side);
}

}  // namespace

void ConfigNat(store::Session& s, std::optional<NatSide> side) {
  common::Transaction unit(*s.db);
  if (s.Mode == store::ConsoleMode::Config)
    StaticTranslation(s, side);
  else
    InterfaceMark(s, side);
  unit.Commit();
}

void ConfigNatPool(store::Session& s, const std::string& kw2, const std::string& kw6) {
  TypedWords w(s);
  bool binding = kw6 == "pool";
  if (!binding && kw2 != "pool") return;
  std::optional<long long> list;
  if (binding) {
    list = w.Number(5);
    if (!list) {
      s.cmd.CmdFound = false;
      return;
    }
  } else if (!commands::AllAddresses(s, {w[4], w[5], w[7]})) {
    return;
  }
  common::Transaction unit(*s.db);
  auto n = NatDeviceNumber(s);
  if (!n) return unit.Commit();
  if (binding)
    net::tables::SetNatPoolList(s, *n, w[7], *list);
  else
    net::tables::SetNatPoolRange(s, *n, w[3], w[4], w[5], w[7]);
  net::tables::MarkNatTranslating(s, *n);
  unit.Commit();
}

}  // namespace commands::ModRoutSim
