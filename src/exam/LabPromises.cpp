/*
 * Reads a sublab's promises from its stored rows in index order, words them for the learner, and
 * judges each on a session's current network model. A promise is one of four kinds: a route
 * learned by a protocol, an address given by translation, a list on an interface dropping one
 * address and passing another, or a ping that answers. ReadPromise gives whether it holds and,
 * where it does not, what the network does instead.
 */
#include "exam/LabPromises.h"

#include <algorithm>
#include <cctype>

#include "common/Ipv4.h"
#include "net/Current.h"
#include "reach/NatTranslation.h"
#include "reach/Probe.h"

namespace exam {

namespace {

std::string ProcessWord(const std::string& protocol) {
  std::string word = protocol;
  // Cast to unsigned char so toupper gets a valid value: "ospf" becomes "OSPF".
  for (char& ch : word) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return word;
}

std::string SourceWord(net::RouteSource source) {
  switch (source) {
    case net::RouteSource::Connected:
      return "connected";
    case net::RouteSource::Rip:
      return "RIP";
    case net::RouteSource::Ospf:
      return "OSPF";
    case net::RouteSource::Eigrp:
      return "EIGRP";
  }
  // Empty for a source outside the four named.
  return "";
}

// Any other protocol gives nullopt, which no route's source equals, so such a route promise never
// holds.
std::optional<net::RouteSource> SourceOf(const std::string& protocol) {
  if (protocol == "rip") return net::RouteSource::Rip;
  if (protocol == "ospf") return net::RouteSource::Ospf;
  if (protocol == "eigrp") return net::RouteSource::Eigrp;
  return std::nullopt;
}

// 24 gives all ones shifted left by 8, the top 24 bits set; 0 or less gives 0 rather than a
// full-width shift, and over 32 counts as 32.
net::Addr MaskOf(int length) { return length <= 0 ? 0 : ~net::Addr{0} << (32 - std::min(length, 32)); }

std::string NetworkText(const LabPromise& p) { return p.address + "/" + std::to_string(p.prefixLength); }

}  // namespace

std::vector<LabPromise> ReadLabPromises(common::Db& db, long long sublabIndex) {
  std::vector<LabPromise> out;
  auto rows = db.Query(
      "SELECT device, kind, address, prefix, protocol, other, interface, direction FROM promises WHERE ref = ? "
      "ORDER BY \"index\"",
      {sublabIndex});
  for (const auto& r : rows.rows) {
    LabPromise p;
    p.device = r[0].Text();
    const std::string kind = r[1].Text();
    // Any kind text other than the three named is read as a ping.
    p.kind = kind == "route"       ? PromiseKind::Route
             : kind == "translate" ? PromiseKind::Translate
             : kind == "filter"    ? PromiseKind::Filter
                                   : PromiseKind::Ping;
    p.address = r[2].Text();
    p.prefixLength = static_cast<int>(r[3].Int());
    p.protocol = r[4].Text();
    p.other = r[5].Text();
    p.interface = r[6].Text();
    // Any direction other than "in" is read as outbound.
    p.inbound = r[7].Text() == "in";
    out.push_back(std::move(p));
  }
  return out;
}

std::string PromiseText(const LabPromise& p) {
  if (p.kind == PromiseKind::Route) return p.device + " learns " + NetworkText(p) + " by " + ProcessWord(p.protocol);
  if (p.kind == PromiseKind::Translate) return p.device + " translates " + p.address + " to " + p.other;
  if (p.kind == PromiseKind::Filter)
    return p.device + " drops " + p.address + (p.inbound ? " into " : " out of ") + p.interface + " and lets " +
           p.other + " pass";
  return "ping " + p.address + " from " + p.device + " answers";
}

PromiseReading ReadPromise(store::Session& s, const std::string& device, const LabPromise& p) {
  const net::Model& m = net::CurrentModel(s);
  const net::Device* d = m.network.FindDevice(device);
  const auto address = common::ParseIpv4(p.address);
  // An address that does not parse fails with the same words as a missing device.
  if (!d || !address) return {false, p.device + " is not on the network"};
  if (p.kind == PromiseKind::Ping) {
    if (reach::SendEcho(m, d->id, *address, reach::Probe::Ping).reached) return {true, ""};
    return {false, "it fails"};
  }
  if (p.kind == PromiseKind::Translate) {
    // As a probe meets it: only between an inside and an outside interface.
    bool inside = false, outside = false;
    for (net::IfaceId id : d->interfaces) {
      inside = inside || m.network.iface(id).natInside;
      outside = outside || m.network.iface(id).natOutside;
    }
    if (!inside) return {false, "no interface of " + p.device + " is ip nat inside"};
    if (!outside) return {false, "no interface of " + p.device + " is ip nat outside"};
    const net::Addr given = reach::NatTranslation(m.network).Translated(d->id, *address);
    // An unchanged address means no translation applies.
    if (given == *address) return {false, "it leaves " + p.address + " as it is"};
    if (common::ParseIpv4(p.other) == given) return {true, ""};
    return {false, "it gives " + p.address + " the address " + common::FormatIpv4(given)};
  }
  if (p.kind == PromiseKind::Filter) {
    const net::Interface* f = m.network.FindInterface(d->id, p.interface);
    // No interface by that name, or no list in the asked direction, both fail here.
    const auto list = f ? (p.inbound ? f->inAcl : f->outAcl) : std::nullopt;
    if (!list) return {false, "no list is applied there"};
    const net::AccessList* entries = m.network.FindAccessList(d->id, *list);
    // The promised address must be denied by the list and `other` permitted.
    if (net::Permits(entries, *address)) return {false, "it lets " + p.address + " pass"};
    if (!net::Permits(entries, common::ParseIpv4(p.other))) return {false, "it drops " + p.other + " too"};
    return {true, ""};
  }
  const net::Subnet subnet{*address, MaskOf(p.prefixLength)};
  const auto route = m.routing.RouteTo(d->id, subnet);
  // Holds only where a route exists and its source is the promised protocol's.
  if (route && route->source == SourceOf(p.protocol)) return {true, ""};
  if (!route) return {false, "its routing table has no route to it"};
  std::string instead = "its routing table holds " + NetworkText(p) + " as " + SourceWord(route->source);
  // A connected route names the interface of its first path.
  if (route->source == net::RouteSource::Connected && !route->paths.empty())
    instead += " on " + m.network.iface(route->paths.front().out).name;
  return {false, instead};
}

}  // namespace exam
