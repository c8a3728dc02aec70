#include "net/tables/LoopbackSpelling.h"

#include <cctype>
#include <optional>

#include "net/tables/InterfaceKinds.h"
#include "net/tables/RoutingProtocolRows.h"

namespace net::tables {

std::string LoopbackName(long long number) { return "Loopback" + std::to_string(number); }

namespace {

// A loopback's number: the digits its name ends with.
std::optional<long long> Number(const std::string& name) {
  std::size_t start = name.size();
  while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
  if (start == name.size() || name.size() - start > 9) return std::nullopt;
  return std::stoll(name.substr(start));
}

// Renames each row of `rows` (its rowid, device and interface name) that the
// catalogue calls a loopback and that is spelled otherwise than the router
// spells it. The columns compare without case, so only a read here tells
// the spellings apart.
void Spell(store::Tables t, const InterfaceCatalogue& catalogue, const std::string& table,
           const common::Recordset& rows) {
  for (const auto& r : rows.rows) {
    const std::string device = r[1].Text(), name = r[2].Text();
    if (catalogue.KindOf(device, name) != InterfaceKind::Loopback) continue;
    const auto number = Number(name);
    if (!number || LoopbackName(*number) == name) continue;
    t.db->Exec("UPDATE " + table + " SET int_name = ? WHERE rowid = ?", {LoopbackName(*number), r[0].Int()});
  }
}

}  // namespace

void SpellLoopbacksAsRoutersDo(store::Tables t) {
  const InterfaceCatalogue catalogue(t);
  for (Protocol p : {Protocol::Rip, Protocol::Ospf, Protocol::Eigrp}) {
    const std::string& table = t.T(InterfaceTable(p));
    Spell(t, catalogue, table,
          t.db->Query("SELECT i.rowid, d.dev_name, i.int_name FROM " + t.T(DeviceTable(p)) + " d JOIN " + table +
                      " i ON d.dev_no = i.ref"));
  }
  Spell(t, catalogue, "int_det",
        t.db->Query("SELECT i.rowid, d.dev_name, i.int_name FROM int_device d JOIN int_det i ON d.\"index\" = i.ref"));
}

}  // namespace net::tables
