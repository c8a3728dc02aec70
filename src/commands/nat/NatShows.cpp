// show ip nat statistics: the translations, pools and interface marks the
// NAT commands stored.

#include "commands/DeviceRows.h"
#include "commands/show/ShowOutputs.h"
#include "common/Ipv4.h"
#include "store/Markers.h"

namespace commands::show {

using store::Session;
using store::Tbl;

namespace {

// The router's interfaces marked as the inside (or the outside) of its translation.
std::vector<std::string> MarkedInterfaces(Session& s, long long n, const char* column) {
  std::vector<std::string> names;
  for (const auto& r : s.db->Query(std::string("SELECT int_name FROM ") + s.T(Tbl::RouteIp) + " WHERE ref = ? AND " +
                                       column + " = 1 ORDER BY rowid",
                                   {n})
                           .rows)
    names.push_back(r[0].Text());
  return names;
}

std::string PoolSize(const std::string& begin, const std::string& end) {
  auto b = common::ParseIpv4(begin), e = common::ParseIpv4(end);
  return b && e && *e >= *b ? std::to_string(*e - *b + 1) : std::string("0");
}

}  // namespace

void NatStatistics(Session& s, Scratch& out) {
  auto natNo = s.db->Scalar("SELECT dev_no FROM " + s.T(Tbl::NatDev) + " WHERE dev_name = ? ORDER BY rowid",
                            {s.CurDeviceColumn});
  long long n = natNo ? natNo->Int() : 0;
  auto statics = s.db->Query("SELECT inside_local, inside_global, outside_local, outside_global FROM " +
                                 s.T(Tbl::NatInout) + " WHERE ref = ? ORDER BY rowid",
                             {n});
  const std::string count = std::to_string(statics.size());
  out.push_back("Total active translations: " + count + " (" + count + " static, 0 dynamic; 0 extended)");
  out.push_back("Outside interfaces:");
  for (const auto& name : MarkedInterfaces(s, RoutingDeviceNumber(s), "nat_outside_int")) out.push_back("  " + name);
  out.push_back("Inside interfaces:");
  for (const auto& name : MarkedInterfaces(s, RoutingDeviceNumber(s), "nat_inside_int")) out.push_back("  " + name);
  out.push_back("Hits: 0  Misses: 0");
  out.push_back("Expired translations: 0");
  if (!statics.Empty()) {
    out.push_back("Static mappings:");
    for (const auto& r : statics.rows) {
      if (common::IsIpv4(r[0].Text())) out.push_back("-- Inside Source " + r[0].Text() + " -> " + r[1].Text());
      if (common::IsIpv4(r[2].Text())) out.push_back("-- Outside Source " + r[3].Text() + " -> " + r[2].Text());
    }
  }
  out.push_back("Dynamic mappings:");
  auto pools = s.db->Query(
      "SELECT pool_name, beg_in_global, end_in_global, subnet_mask, accesslist_num FROM nat_pool "
      "WHERE dev_ref = ? ORDER BY rowid",
      {n});
  for (const auto& p : pools.rows) {
    const std::string name = p[0].Text();
    out.push_back("-- Inside Source");
    out.push_back("access-list " + (p[4].Int() > 0 ? p[4].Text() : Shown(store::kNillMarker)) + " pool " + name +
                  " refcount 0");
    out.push_back(" pool " + name + ": netmask " + Shown(p[3].Text()));
    out.push_back("        start " + Shown(p[1].Text()) + " end " + Shown(p[2].Text()));
    out.push_back("        type generic, total addresses " + PoolSize(p[1].Text(), p[2].Text()) +
                  ", allocated 0 (0%), misses 0");
  }
}

}  // namespace commands::show
