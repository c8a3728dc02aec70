// show access-lists: the entries the access-list commands stored.
#include "commands/DeviceRows.h"
#include "commands/show/ShowStep.h"
#include "net/tables/AccessListRows.h"
#include "net/tables/DeviceRows.h"

namespace commands::show {

using store::Session;

void AccessLists(Session& s, const std::string& device, Scratch& out) {
  auto router = net::tables::RoutingDeviceNumber(s.Tables(), device);
  // A device with no routing number prints nothing.
  if (!router) return;
  std::optional<long long> list;
  for (const auto& r : net::tables::AccessListEntries(s.Tables(), *router)) {
    // A header starts each time the list number differs from the previous entry's, so the order of
    // AccessListEntries decides the grouping.
    if (r.list != list) {
      list = r.list;
      out.push_back("Standard IP access list " + std::to_string(r.list));
    }
    std::string entry = std::string("    ") + (r.deny ? "deny   " : "permit ");
    if (r.any)
      entry += "any";
    else if (r.wildcard == "0.0.0.0" || r.wildcard.empty())
      entry += r.address;
    else
      entry += r.address + ", wildcard bits " + r.wildcard;
    out.push_back(entry);
  }
}

}  // namespace commands::show

namespace commands {

void AddAccessListShows(ActionTable& t) { t["show.access-lists"] = show::LayoutAction<show::AccessLists>(); }

}  // namespace commands
