/*
 * Answers a fixed set of template variables from the network model rather than the tables.
 * ModelTemplateValue turns away names outside kModelFields, then finds the device and branches by
 * name: encapsulation by interface kind, figures, access lists and NAT side through OfInterface,
 * the router id, and the OSPF virtual-link values. A missing device or interface yields a default
 * text rather than no value, except for encapsulation.
 */
#include "commands/show/ModelTemplateValues.h"

#include <algorithm>
#include <string_view>

#include "commands/show/TemplateFields.h"
#include "common/Ipv4.h"
#include "net/Costs.h"
#include "net/Current.h"

namespace commands::show {

namespace {

// A loopback carries the larger frames of its own encapsulation.
int Mtu(const net::Interface* f) { return f && f->kind == net::InterfaceKind::Loopback ? 1514 : 1500; }

// What belongs to the interface itself: its figures, lists and NAT side.
std::optional<std::string> OfInterface(const net::Interface* f, const std::string& name) {
  // Both MTU fields are answered before the null check, so an interface the model lacks still
  // shows 1500.
  if (name == kMtuField) return "MTU " + std::to_string(Mtu(f)) + " bytes,";
  if (name == kIpMtuField) return "MTU is " + std::to_string(Mtu(f)) + " bytes";
  if (!f) return std::nullopt;
  if (name == kBandwidthField) {
    // What a typed `bandwidth` changes: the figures the interface shows.
    const net::LinkFigures figures = net::FiguresOf(*f);
    return "BW " + std::to_string(figures.bandwidthKbit) + " Kbit, DLY " + std::to_string(figures.delayMicroseconds) +
           " usec,";
  }
  // An access list not applied shows "not set"; otherwise its number.
  if (name == "in_acl" || name == "out_acl") {
    const auto& list = name == "in_acl" ? f->inAcl : f->outAcl;
    return list ? std::to_string(*list) : std::string("not set");
  }
  // Only nat_state falls through to here. Inside is tested first, so an interface marked both
  // inside and outside shows inside.
  if (f->natInside) return std::string("enabled, interface in domain inside");
  if (f->natOutside) return std::string("enabled, interface in domain outside");
  return std::string("disabled");
}

}  // namespace

std::optional<std::string> ModelTemplateValue(store::Session& s, const std::string& device, const std::string& intName,
                                              const std::string& name) {
  // Returning nothing for other names leaves the caller to use what the tables hold.
  if (std::none_of(std::begin(kModelFields), std::end(kModelFields),
                   [&](std::string_view field) { return field == name; }))
    return std::nullopt;
  const net::Model& m = net::CurrentModel(s);
  const net::Device* d = m.network.FindDevice(device);
  if (name == kEncapsulationField) {
    const net::Interface* f = d ? m.network.FindInterface(d->id, intName) : nullptr;
    // Serial and BRI interfaces get nothing here, so their typed encapsulation is shown.
    if (f && net::IsEthernet(f->kind)) return std::string("ARPA");
    if (f && f->kind == net::InterfaceKind::Loopback) return std::string("LOOPBACK");
    return std::nullopt;
  }
  if (name == kBandwidthField || name == kMtuField || name == kIpMtuField || name == "in_acl" || name == "out_acl" ||
      name == "nat_state")
    return OfInterface(d ? m.network.FindInterface(d->id, intName) : nullptr, name);
  if (name == "device_id") return d && d->routerId ? common::FormatIpv4(*d->routerId) : std::string("unassigned");
  // Only the first virtual link is read: with two links, transit_area is the first one's area and
  // vlink_to_router its peer.
  const auto* links = d ? &m.routing.VirtualLinksOf(d->id) : nullptr;
  const bool any = links && !links->empty();
  if (name == "virtual_link") return any ? "1" : "0";
  if (name == "transit_area") return any ? std::to_string(links->front().area) : "0";
  const auto peerId = any ? m.network.device(links->front().peer).routerId : std::nullopt;
  // Only vlink_to_router reaches here. "UA" is shown when there is no link or the peer has no
  // router id.
  return peerId ? common::FormatIpv4(*peerId) : std::string("UA");
}

}  // namespace commands::show
