// show ip nat statistics: the translations, pools and interface marks the
// NAT commands stored.

#include "commands/DeviceRows.h"
#include "commands/show/ShowStep.h"
#include "common/Ipv4.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/NatRows.h"

namespace commands::show {

using store::Session;

namespace {

using net::tables::NatSide;

std::string PoolSize(const std::optional<std::string>& begin, const std::optional<std::string>& end) {
  auto b = common::ParseIpv4(begin.value_or("")), e = common::ParseIpv4(end.value_or(""));
  // A missing or unparsable end, or an end below the begin, shows 0 rather than a negative or
  // wrapped count.
  return b && e && *e >= *b ? std::to_string(*e - *b + 1) : std::string("0");
}

}  // namespace

void NatStatistics(Session& s, const std::string& device, Scratch& out) {
  auto n = net::tables::NatDeviceNumber(s.Tables(), device);
  // A device with no nat_dev row shows zero translations and, further down, no pools.
  auto statics = n ? net::tables::NatStatics(s.Tables(), *n) : std::vector<net::tables::NatStaticRow>{};
  const std::string count = std::to_string(statics.size());
  // Every stored translation is static, so the total and the static count are the same number and
  // dynamic is always 0.
  out.push_back("Total active translations: " + count + " (" + count + " static, 0 dynamic; 0 extended)");
  out.push_back("Outside interfaces:");
  // Interface marks are looked up by the routing device number, not the NAT one; a device missing
  // from the routing tables lists no interfaces on either side.
  auto router = net::tables::RoutingDeviceNumber(s.Tables(), device);
  auto marked = [&](NatSide side) {
    return router ? net::tables::NatSideInterfaces(s.Tables(), *router, side) : std::vector<std::string>{};
  };
  for (const auto& name : marked(NatSide::Outside)) out.push_back("  " + name);
  out.push_back("Inside interfaces:");
  for (const auto& name : marked(NatSide::Inside)) out.push_back("  " + name);
  out.push_back("Hits: 0  Misses: 0");
  out.push_back("Expired translations: 0");
  if (!statics.empty()) {
    out.push_back("Static mappings:");
    for (const auto& r : statics) {
      // A row may hold an inside translation, an outside one or both; each side prints only when
      // its local address is a dotted quad.
      if (r.insideLocal && common::IsIpv4(*r.insideLocal))
        out.push_back("-- Inside Source " + *r.insideLocal + " -> " + r.insideGlobal.value_or("unassigned"));
      // Global is printed before local here, so an outside line's two addresses come out in the
      // order they were typed, as an inside line's do.
      if (r.outsideLocal && common::IsIpv4(*r.outsideLocal))
        out.push_back("-- Outside Source " + r.outsideGlobal.value_or("unassigned") + " -> " + *r.outsideLocal);
    }
  }
  out.push_back("Dynamic mappings:");
  // The dynamic heading prints even without a NAT row; only the pool list is skipped.
  if (!n) return;
  for (const auto& p : net::tables::NatPools(s.Tables(), *n)) {
    out.push_back("-- Inside Source");
    // A pool given a range but no list yet shows "not set" in place of the list number.
    out.push_back("access-list " + (p.list ? std::to_string(*p.list) : std::string("not set")) + " pool " + p.name +
                  " refcount 0");
    out.push_back(" pool " + p.name + ": netmask " + ShownOrUnassigned(p.mask));
    out.push_back("        start " + ShownOrUnassigned(p.first) + " end " + ShownOrUnassigned(p.last));
    // Nothing is ever allocated, so every count after the pool size is a fixed zero.
    out.push_back("        type generic, total addresses " + PoolSize(p.first, p.last) +
                  ", allocated 0 (0%), misses 0");
  }
}

}  // namespace commands::show

namespace commands {

void AddNatShows(ActionTable& t) { t["show.ip-nat-statistics"] = show::LayoutAction<show::NatStatistics>(); }

}  // namespace commands
