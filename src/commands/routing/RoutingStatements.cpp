#include "commands/routing/RoutingStatements.h"

#include <algorithm>
#include <vector>

#include "commands/DeviceRows.h"
#include "commands/routing/NetworkCommand.h"
#include "commands/routing/OspfAreas.h"
#include "common/Text.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/OspfAreaRows.h"
#include "net/tables/RoutingProtocolRows.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace commands::routing {

namespace {

constexpr char kOspfAreas[] = "ospf_areas";

const char* NetworksVariable(std::optional<net::Protocol> p) {
  if (!p) return nullptr;
  switch (*p) {
    case net::Protocol::Rip:
      return "rip_networks";
    case net::Protocol::Eigrp:
      return "eigrp_networks";
    case net::Protocol::Ospf:
      break;
  }
  return "ospf_networks";
}

// A variable holds its statements separated by ';', or "nill" for none
// (an older saved file leaves it empty).
std::vector<std::string> Kept(store::Session& s, const std::string& device, const char* variable) {
  std::vector<std::string> out;
  auto value = store::RouterVariables(*s.db, s.tables).Get(variable, device);
  if (!value || common::IEquals(*value, store::kNillMarker)) return out;
  for (auto& statement : common::Split(*value, ';'))
    if (!statement.empty()) out.push_back(statement);
  return out;
}

void Store(store::Session& s, const std::string& device, const char* variable,
           const std::vector<std::string>& statements) {
  store::RouterVariables(*s.db, s.tables)
      .Set(variable, device, statements.empty() ? std::string(store::kNillMarker) : common::Join(statements, ";"));
}

// The first `words` words of a statement: what a later statement must
// share to replace it.
std::string KeyOf(const std::string& statement, std::size_t words) {
  auto parts = common::SplitWords(statement);
  parts.resize(std::min(words, parts.size()));
  return common::Join(parts, " ");
}

void Keep(store::Session& s, const char* variable, const std::string& statement, std::size_t keyWords) {
  auto statements = Kept(s, s.CurDeviceColumn, variable);
  const std::string key = KeyOf(statement, keyWords);
  std::erase_if(statements, [&](const std::string& old) { return KeyOf(old, keyWords) == key; });
  statements.push_back(statement);
  Store(s, s.CurDeviceColumn, variable, statements);
}

struct VirtualLinkStatement {
  long long area = 0;
  std::string routerId;
};

std::vector<VirtualLinkStatement> VirtualLinks(store::Session& s, const std::string& device) {
  std::vector<VirtualLinkStatement> out;
  for (auto& statement : Kept(s, device, kOspfAreas)) {
    auto w = common::SplitWords(statement);
    long long area = 0;
    if (w.size() == 3 && w[1] == "virtual-link" && common::ParseInt(w[0], area)) out.push_back({area, w[2]});
  }
  return out;
}

// Each virtual link the device asks for whose far router asks for it in
// turn comes into force, and leaves the console's pending requests.
void CompleteVirtualLinks(store::Session& s) {
  const std::string device = s.CurDeviceColumn;
  for (const auto& own : VirtualLinks(s, device)) {
    if (IsStubTransitArea(s, own.area)) continue;
    auto ends = CheckVirtualLink(s, own.area, own.routerId);
    if (!ends) continue;
    bool answered = false;
    for (const auto& theirs : VirtualLinks(s, ends->far)) {
      if (theirs.area != own.area) continue;
      s.CurDeviceColumn = ends->far;
      auto back = CheckVirtualLink(s, theirs.area, theirs.routerId);
      s.CurDeviceColumn = device;
      if (back && back->far == device) answered = true;
    }
    if (!answered) continue;
    PutVirtualLinkInForce(s, own.area, own.routerId, *ends);
    auto& pending = s.VirtualLinkList;
    for (const std::string& entry : {device + ends->far, ends->far + device})
      if (auto at = std::find(pending.begin(), pending.end(), entry); at != pending.end()) pending.erase(at);
  }
}

}  // namespace

void KeepNetworkStatement(store::Session& s, const std::string& address, const std::string& wildcard, long long area) {
  const auto p = s.CurRouterProtocol;
  const char* variable = NetworksVariable(p);
  if (!variable) return;
  if (p == net::Protocol::Ospf)
    Keep(s, variable, address + " " + wildcard + " " + std::to_string(area), 2);
  else
    Keep(s, variable, address, 1);
}

void KeepStubStatement(store::Session& s, long long area, bool noSummary) {
  Keep(s, kOspfAreas, std::to_string(area) + (noSummary ? " stub no-summary" : " stub"), 2);
}

void KeepVirtualLinkStatement(store::Session& s, long long area, const std::string& routerId) {
  Keep(s, kOspfAreas, std::to_string(area) + " virtual-link " + routerId, 3);
}

void ForgetRoutingStatements(store::Session& s, std::optional<net::Protocol> p) {
  if (const char* variable = NetworksVariable(p)) Store(s, s.CurDeviceColumn, variable, {});
  if (p == net::Protocol::Ospf) Store(s, s.CurDeviceColumn, kOspfAreas, {});
}

void ReleaseInterface(store::Session& s, const std::string& device, const std::string& intName) {
  auto no = net::tables::RoutingDeviceNumber(s, device);
  if (!no) return;
  for (net::Protocol p : {net::Protocol::Rip, net::Protocol::Eigrp})
    if (!Kept(s, device, NetworksVariable(p)).empty()) net::tables::UncoverInterface(s, p, *no, intName);
  if (Kept(s, device, NetworksVariable(net::Protocol::Ospf)).empty()) return;
  net::tables::ReleaseOspfInterface(s, device, *no, intName);
}

void ReapplyRoutingStatements(store::Session& s, const std::string& device) {
  const std::string savedDevice = s.CurDeviceColumn, savedResponse = s.CmdResponse;
  const auto savedProtocol = s.CurRouterProtocol;
  s.CurDeviceColumn = device;
  for (net::Protocol p : {net::Protocol::Rip, net::Protocol::Eigrp}) {
    s.CurRouterProtocol = p;
    for (auto& address : Kept(s, device, NetworksVariable(p))) ApplyNetworkCmd(s, address, "", 0);
  }
  s.CurRouterProtocol = net::Protocol::Ospf;
  for (auto& statement : Kept(s, device, NetworksVariable(net::Protocol::Ospf))) {
    auto w = common::SplitWords(statement);
    long long area = 0;
    if (w.size() == 3 && common::ParseInt(w[2], area)) ApplyNetworkCmd(s, w[0], w[1], area);
  }
  for (auto& statement : Kept(s, device, kOspfAreas)) {
    auto w = common::SplitWords(statement);
    long long area = 0;
    if (w.size() >= 2 && w[1] == "stub" && common::ParseInt(w[0], area))
      ConfigStubArea(s, area, w.size() == 3 ? "T" : "S");
  }
  CompleteVirtualLinks(s);
  s.CurDeviceColumn = savedDevice;
  s.CurRouterProtocol = savedProtocol;
  s.CmdResponse = savedResponse;
}

}  // namespace commands::routing
