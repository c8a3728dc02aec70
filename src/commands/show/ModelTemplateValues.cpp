#include "commands/show/RoutingTemplateValues.h"

#include "commands/show/TemplateFields.h"
#include "net/Costs.h"
#include "net/Current.h"

namespace commands::show {

std::optional<std::string> RoutingTemplateValue(store::Session& s, const std::string& intName,
                                                const std::string& name) {
  const bool known = name == kBandwidthField || name == "device_id" || name == "virtual_link" ||
                     name == "transit_area" || name == "vlink_to_router";
  if (!known) return std::nullopt;
  const net::Model& m = net::CurrentModel(s);
  const net::Device* d = m.network.FindDevice(s.pos.CurDeviceColumn);
  if (name == kBandwidthField) {
    // What a typed `bandwidth` changes: the figures the interface shows.
    const net::Interface* f = d ? m.network.FindInterface(d->id, intName) : nullptr;
    if (!f) return std::nullopt;
    const net::LinkFigures figures = net::FiguresOf(*f);
    return "BW " + std::to_string(figures.bandwidthKbit) + " Kbit, DLY " + std::to_string(figures.delayMicroseconds) +
           " usec,";
  }
  if (name == "device_id") return d && !d->routerId.empty() ? d->routerId : std::string("unassigned");
  const auto* links = d ? &m.routing.VirtualLinksOf(d->id) : nullptr;
  const bool any = links && !links->empty();
  if (name == "virtual_link") return any ? "1" : "0";
  if (name == "transit_area") return any ? std::to_string(links->front().area) : "0";
  return any ? m.network.device(links->front().peer).routerId : std::string("UA");
}

}  // namespace commands::show
