/*
 * Supplies the values of the routing fields in the show templates, read from the current model.
 * The device is always the session's current device column, and the interface is looked up on it
 * by name. Bandwidth and OSPF-cost fields come from the interface's figures. The other fields come
 * from the device's router id, the interface's OSPF area, or the device's first virtual link. Any
 * name outside this set gets no value.
 */
#include "commands/show/RoutingTemplateValues.h"

#include "commands/show/TemplateFields.h"
#include "net/Costs.h"
#include "net/Current.h"

namespace commands::show {

namespace {

// What a typed `bandwidth` changes: the figures the interface shows, and
// the OSPF cost routes add up.
std::optional<std::string> FigureValue(const net::Interface* f, const std::string& name) {
  // A missing device or interface gives no value, not a zero figure.
  if (!f) return std::nullopt;
  if (name == kOspfCostField) return std::to_string(net::OspfCost(*f));
  const net::LinkFigures figures = net::FiguresOf(*f);
  return "BW " + std::to_string(figures.bandwidthKbit) + " Kbit, DLY " + std::to_string(figures.delayMicroseconds) +
         " usec,";
}

}  // namespace

std::optional<std::string> RoutingTemplateValue(store::Session& s, const std::string& intName,
                                                const std::string& name) {
  const bool figure = name == kOspfCostField || name == kBandwidthField;
  const bool known = figure || name == "device_id" || name == "int_area_num" || name == "int_area_type" ||
                     name == "virtual_link" || name == "transit_area" || name == "vlink_to_router";
  if (!known) return std::nullopt;
  const net::Model& m = net::CurrentModel(s);
  const net::Device* d = m.network.FindDevice(s.pos.CurDeviceColumn);
  const net::Interface* f = d ? m.network.FindInterface(d->id, intName) : nullptr;
  if (figure) return FigureValue(f, name);
  // An empty router id shows as "unassigned".
  if (name == "device_id") return d && !d->routerId.empty() ? d->routerId : std::string("unassigned");
  if (name == "int_area_num" || name == "int_area_type") {
    const bool ospf = f && f->covered[net::Index(net::Protocol::Ospf)] && f->area;
    // "-1" marks an interface without OSPF, since a real area number is never negative.
    if (name == "int_area_num") return ospf ? std::to_string(*f->area) : "-1";
    if (!ospf || f->areaType == net::AreaType::Normal) return std::string("N");
    // Stub is "S", and every other non-normal type (totally stubby) is "T".
    return std::string(f->areaType == net::AreaType::Stub ? "S" : "T");
  }
  // Only the first virtual link in the model's order is used for these fields.
  const auto* links = d ? &m.routing.VirtualLinksOf(d->id) : nullptr;
  const bool any = links && !links->empty();
  if (name == "virtual_link") return any ? "1" : "0";
  if (name == "transit_area") return any ? std::to_string(links->front().area) : "0";
  // Only "vlink_to_router" reaches here. It gives the peer's router id, or "UA" when there is no
  // link.
  return any ? m.network.device(links->front().peer).routerId : std::string("UA");
}

}  // namespace commands::show
