/*
 * Converts between a router's four statement variables and the typed RoutingStatements value.
 * Reading splits each text on ';', trims each piece, drops blank pieces, and treats a missing
 * variable or the nill marker as no statements; each piece is then parsed by its part's grammar,
 * and any piece that fails is dropped. Writing formats each list in kept order and joins it with
 * ';', writing the nill marker when the list is empty, so the text reads back to the same value.
 * The store functions read and write through store::RouterVariables, while the remaining functions
 * answer questions from an already parsed value.
 */
#include "net/RoutingStatements.h"

#include <array>
#include <map>

#include "common/Ipv4.h"
#include "common/Text.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace net {

namespace {

// The statements of one variable's text.
std::vector<std::string> StatementTexts(const std::optional<std::string>& value) {
  std::vector<std::string> out;
  // The marker is compared without case, so "NILL" also means no statements.
  if (!value || common::IEquals(*value, store::kNillMarker)) return out;
  for (auto& statement : common::Split(*value, ';'))
    if (!common::Trim(statement).empty()) out.push_back(common::Trim(statement));
  return out;
}

std::optional<AreaStatement> ParseArea(const std::vector<std::string>& w) {
  long long area = 0;
  // At least two words are needed, and the first must be an integer area.
  if (w.size() < 2 || !common::ParseInt(w[0], area)) return std::nullopt;
  // A stub statement on area 0 is not read. A third word other than "no-summary", or a fourth
  // word, still reads as a plain stub: "5 stub no-summary" gives {5, NoSummary, 0}, while "5 stub
  // x" gives {5, Stub, 0}.
  if (w[1] == "stub" && area != 0)
    return AreaStatement{
        area, w.size() == 3 && w[2] == "no-summary" ? AreaStatement::Kind::NoSummary : AreaStatement::Kind::Stub, 0};
  // Needs exactly three words and a readable IPv4 router id; anything else yields nullopt.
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
      // A virtual link leaves the switch and is formatted below, matching what ParseArea reads.
      break;
  }
  return area + " virtual-link " + common::FormatIpv4(a.routerId);
}

}  // namespace

AreaType RoutingStatements::AreaTypeOf(long long area) const {
  AreaType type = AreaType::Normal;
  // The last non-virtual-link statement for the area wins: "3 stub" followed by "3 stub
  // no-summary" gives TotallyStubby. With no statement the area is Normal.
  for (const AreaStatement& a : areas)
    if (a.area == area && a.kind != AreaStatement::Kind::VirtualLink)
      type = a.kind == AreaStatement::Kind::NoSummary ? AreaType::TotallyStubby : AreaType::Stub;
  return type;
}

std::map<long long, AreaType> RoutingStatements::AreaTypes() const {
  std::map<long long, AreaType> out;
  for (const AreaStatement& a : areas)
    if (a.kind != AreaStatement::Kind::VirtualLink) out[a.area] = AreaTypeOf(a.area);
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
      // Areas leaves the switch and is mapped after it.
      break;
  }
  return kOspfAreas;
}

RoutingStatements ParseRoutingStatements(const std::optional<std::string>& rip, const std::optional<std::string>& eigrp,
                                         const std::optional<std::string>& ospf,
                                         const std::optional<std::string>& areas) {
  RoutingStatements out;
  // RIP and EIGRP share one grammar: the first word must be an IPv4 address and any later words
  // are ignored.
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
  // Only the parts listed are written; the other variables keep their stored text.
  for (StatementPart part : parts) vars.Set(VariableOf(part), device, StatementsText(st, part));
}

std::optional<long long> OspfAreaOf(const RoutingStatements& st, Addr address) {
  for (const OspfNetwork& o : st.ospf)
    if (common::MatchWildcard(address, o.address, o.wildcard)) return o.area;
  return std::nullopt;
}

std::set<std::string> DevicesRunningOspf(store::Tables t) {
  std::set<std::string> out;
  for (auto& cell : store::RouterVariables(*t.db, t.set).Row(kOspfNetworks))
    if (!cell.pristine && !StatementTexts(cell.value).empty()) out.insert(common::ToLower(cell.device));
  return out;
}

std::map<std::string, RoutingStatements> KeptRoutingStatementsOfAll(store::Tables t) {
  store::RouterVariables vars(*t.db, t.set);
  // Slots 0 to 3 follow the parameter order of ParseRoutingStatements.
  std::map<std::string, std::array<std::optional<std::string>, 4>> texts;
  const std::array<const char*, 4> variables{kRipNetworks, kEigrpNetworks, kOspfNetworks, kOspfAreas};
  for (std::size_t i = 0; i < variables.size(); ++i)
    for (auto& cell : vars.Row(variables[i])) {
      // The entry is created before the check, so a device with only pristine cells still gets
      // empty statements.
      auto& text = texts[common::ToLower(cell.device)][i];
      // For each device and variable, the first non-pristine cell wins; later cells whose names
      // match without case are ignored.
      if (!cell.pristine && !text) text = std::move(cell.value);
    }
  std::map<std::string, RoutingStatements> out;
  for (const auto& [device, t4] : texts) out[device] = ParseRoutingStatements(t4[0], t4[1], t4[2], t4[3]);
  return out;
}

}  // namespace net
