#include "net/RoutingStatements.h"

#include <array>
#include <map>

#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/Classful.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace net {

namespace {

// The statements of one variable's text.
std::vector<std::string> StatementTexts(const std::optional<std::string>& value) {
  std::vector<std::string> out;
  if (!value || common::IEquals(*value, store::kNillMarker)) return out;
  for (auto& statement : common::Split(*value, ';'))
    if (!common::Trim(statement).empty()) out.push_back(common::Trim(statement));
  return out;
}

std::optional<AreaStatement> ParseArea(const std::vector<std::string>& w) {
  long long area = 0;
  if (w.size() < 2 || !common::ParseInt(w[0], area)) return std::nullopt;
  if (w[1] == "stub" && area != 0)
    return AreaStatement{
        area, w.size() == 3 && w[2] == "no-summary" ? AreaStatement::Kind::NoSummary : AreaStatement::Kind::Stub, 0};
  if (w[1] == "virtual-link" && w.size() == 3)
    if (auto id = common::ParseIpv4(w[2])) return AreaStatement{area, AreaStatement::Kind::VirtualLink, *id};
  return std::nullopt;
}

std::string AreaText(const AreaStatement& a) {
  const std::string area = std::to_string(a.area);
  switch (a.kind) {
    case AreaStatement::Kind::Stub:
      return area + " stub";
    case AreaStatement::Kind::NoSummary:
      return area + " stub no-summary";
    case AreaStatement::Kind::VirtualLink:
      break;
  }
  return area + " virtual-link " + common::FormatIpv4(a.routerId);
}

}  // namespace

namespace {

// The type the router declares for an area: its last stub statement's.
AreaType AreaTypeOf(const RoutingStatements& st, long long area) {
  AreaType type = AreaType::Normal;
  for (const AreaStatement& a : st.areas)
    if (a.area == area && a.kind != AreaStatement::Kind::VirtualLink)
      type = a.kind == AreaStatement::Kind::NoSummary ? AreaType::TotallyStubby : AreaType::Stub;
  return type;
}

}  // namespace

std::map<long long, AreaType> RoutingStatements::AreaTypes() const {
  std::map<long long, AreaType> out;
  for (const AreaStatement& a : areas)
    if (a.kind != AreaStatement::Kind::VirtualLink) out[a.area] = AreaTypeOf(*this, a.area);
  return out;
}

std::vector<VirtualLinkRequest> RoutingStatements::VirtualLinks() const {
  std::vector<VirtualLinkRequest> out;
  for (const AreaStatement& a : areas)
    if (a.kind == AreaStatement::Kind::VirtualLink) out.push_back({a.area, a.routerId});
  return out;
}

const char* VariableOf(StatementPart part) {
  switch (part) {
    case StatementPart::Rip:
      return kRipNetworks;
    case StatementPart::Eigrp:
      return kEigrpNetworks;
    case StatementPart::Ospf:
      return kOspfNetworks;
    case StatementPart::Areas:
      break;
  }
  return kOspfAreas;
}

RoutingStatements ParseRoutingStatements(const std::optional<std::string>& rip, const std::optional<std::string>& eigrp,
                                         const std::optional<std::string>& ospf,
                                         const std::optional<std::string>& areas) {
  RoutingStatements out;
  for (const auto& [text, list] : {std::pair(&rip, &out.rip), std::pair(&eigrp, &out.eigrp)})
    for (const auto& statement : StatementTexts(*text)) {
      auto w = common::SplitWords(statement);
      if (auto a = w.empty() ? std::nullopt : common::ParseIpv4(w[0])) list->push_back(*a);
    }
  for (const auto& statement : StatementTexts(ospf)) {
    auto w = common::SplitWords(statement);
    long long area = 0;
    if (w.size() != 3 || !common::ParseInt(w[2], area)) continue;
    auto a = common::ParseIpv4(w[0]), wc = common::ParseIpv4(w[1]);
    if (a && wc) out.ospf.push_back({*a, *wc, area});
  }
  for (const auto& statement : StatementTexts(areas))
    if (auto a = ParseArea(common::SplitWords(statement))) out.areas.push_back(*a);
  return out;
}

RoutingStatements KeptRoutingStatements(store::Tables t, const std::string& device) {
  store::RouterVariables vars(*t.db, t.set);
  return ParseRoutingStatements(vars.Get(kRipNetworks, device), vars.Get(kEigrpNetworks, device),
                                vars.Get(kOspfNetworks, device), vars.Get(kOspfAreas, device));
}

std::string StatementsText(const RoutingStatements& st, StatementPart part) {
  std::vector<std::string> texts;
  switch (part) {
    case StatementPart::Rip:
    case StatementPart::Eigrp:
      for (Addr a : part == StatementPart::Rip ? st.rip : st.eigrp) texts.push_back(common::FormatIpv4(a));
      break;
    case StatementPart::Ospf:
      for (const OspfNetwork& o : st.ospf)
        texts.push_back(common::FormatIpv4(o.address) + " " + common::FormatIpv4(o.wildcard) + " " +
                        std::to_string(o.area));
      break;
    case StatementPart::Areas:
      for (const AreaStatement& a : st.areas) texts.push_back(AreaText(a));
      break;
  }
  return texts.empty() ? std::string(store::kNillMarker) : common::Join(texts, ";");
}

void KeepRoutingStatements(store::Tables t, const std::string& device, const RoutingStatements& st,
                           std::initializer_list<StatementPart> parts) {
  store::RouterVariables vars(*t.db, t.set);
  for (StatementPart part : parts) vars.Set(VariableOf(part), device, StatementsText(st, part));
}

std::set<std::string> DevicesRunningOspf(store::Tables t) {
  std::set<std::string> out;
  for (auto& cell : store::RouterVariables(*t.db, t.set).Row(kOspfNetworks))
    if (!cell.pristine && !StatementTexts(cell.value).empty()) out.insert(common::ToLower(cell.device));
  return out;
}

namespace {

// Every device's kept statements, each of the four variables read once for
// the whole network; keyed by the lower-case device name, as the variables'
// device names compare without case.
std::map<std::string, RoutingStatements> KeptRoutingStatementsOfAll(store::Tables t) {
  store::RouterVariables vars(*t.db, t.set);
  std::map<std::string, std::array<std::optional<std::string>, 4>> texts;
  const std::array<const char*, 4> variables{kRipNetworks, kEigrpNetworks, kOspfNetworks, kOspfAreas};
  for (std::size_t i = 0; i < variables.size(); ++i)
    for (auto& cell : vars.Row(variables[i])) {
      auto& text = texts[common::ToLower(cell.device)][i];
      if (!cell.pristine && !text) text = std::move(cell.value);
    }
  std::map<std::string, RoutingStatements> out;
  for (const auto& [device, t4] : texts) out[device] = ParseRoutingStatements(t4[0], t4[1], t4[2], t4[3]);
  return out;
}

}  // namespace

bool Covers(const Interface& f, Protocol p) { return f.covered[Index(p)] && (p != Protocol::Ospf || f.area); }

// Coverage is marked only on addressed interfaces that are not switch ports.
bool RunsOn(const Network& n, const Interface& f, Protocol p) { return Covers(f, p) && f.address && n.Usable(f); }

bool ClassfulCovers(Addr address, Addr mask, Addr network) {
  if ((address & mask) == network) return true;
  auto own = MajorNetwork(address), typed = MajorNetwork(network);
  return own && typed && *own == *typed;
}

std::optional<long long> OspfAreaOf(const RoutingStatements& st, Addr address) {
  for (const OspfNetwork& o : st.ospf)
    if (common::MatchWildcard(address, o.address, o.wildcard)) return o.area;
  return std::nullopt;
}

void ApplyRoutingStatements(Network& n, const std::vector<RoutingStatements>& byDevice) {
  for (Interface& f : n.interfaces) {
    f.covered = {};
    f.area.reset();
    f.areaType = AreaType::Normal;
    const auto d = static_cast<std::size_t>(f.device);
    if (d >= byDevice.size() || !f.address || f.switchPort) continue;
    const RoutingStatements& st = byDevice[d];
    const Addr a = *f.address;
    for (Addr network : st.rip)
      if (ClassfulCovers(a, f.mask, network)) f.covered[Index(Protocol::Rip)] = true;
    for (Addr network : st.eigrp)
      if (ClassfulCovers(a, f.mask, network)) f.covered[Index(Protocol::Eigrp)] = true;
    f.area = OspfAreaOf(st, a);
    if (!f.area) continue;
    f.covered[Index(Protocol::Ospf)] = true;
    f.areaType = AreaTypeOf(st, *f.area);
  }
}

namespace {

std::optional<Addr> RouterIdOf(const Network& n, const Device& d) {
  std::optional<Addr> loopback, any;
  for (IfaceId id : d.interfaces) {
    const Interface& f = n.iface(id);
    if (!f.address || !n.Usable(f)) continue;
    if (!any || *f.address > *any) any = f.address;
    if (f.kind == InterfaceKind::Loopback && (!loopback || *f.address > *loopback)) loopback = f.address;
  }
  return loopback ? loopback : any;
}

}  // namespace

void WorkOutRouting(store::Tables t, Network& n) {
  const auto kept = KeptRoutingStatementsOfAll(t);
  std::vector<RoutingStatements> byDevice(n.devices.size());
  for (Device& d : n.devices) {
    // Without "ip routing" the statements are kept, and run again once it is back.
    if (d.kind != store::DeviceKind::Router || !d.routing) continue;
    auto statements = kept.find(common::ToLower(d.name));
    if (statements == kept.end()) continue;
    auto& st = byDevice[static_cast<std::size_t>(d.id)];
    st = statements->second;
    d.virtualLinks = st.VirtualLinks();
    d.ospfProcess = !st.ospf.empty();
    d.eigrpProcess = !st.eigrp.empty();
  }
  ApplyRoutingStatements(n, byDevice);
  for (Device& d : n.devices) d.routerId = RouterIdOf(n, d);
}

}  // namespace net
