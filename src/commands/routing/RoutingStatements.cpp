#include "commands/routing/RoutingStatements.h"

#include <algorithm>
#include <vector>

#include "common/Text.h"
#include "net/RoutingStatements.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace commands::routing {

namespace {

using net::kOspfAreas;

const char* NetworksVariable(std::optional<net::Protocol> p) {
  if (!p) return nullptr;
  switch (*p) {
    case net::Protocol::Rip:
      return net::kRipNetworks;
    case net::Protocol::Eigrp:
      return net::kEigrpNetworks;
    case net::Protocol::Ospf:
      break;
  }
  return net::kOspfNetworks;
}

// A variable holds its statements separated by ';', or "nill" for none
// (an older saved file leaves it empty).
std::vector<std::string> Kept(store::Session& s, const std::string& device, const char* variable) {
  return net::StatementTexts(store::RouterVariables(*s.db, s.tables).Get(variable, device));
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
  auto statements = Kept(s, s.pos.CurDeviceColumn, variable);
  const std::string key = KeyOf(statement, keyWords);
  std::erase_if(statements, [&](const std::string& old) { return KeyOf(old, keyWords) == key; });
  statements.push_back(statement);
  Store(s, s.pos.CurDeviceColumn, variable, statements);
}

}  // namespace

void KeepNetworkStatement(store::Session& s, const std::string& address, const std::string& wildcard, long long area) {
  const auto p = s.pos.CurRouterProtocol;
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
  if (const char* variable = NetworksVariable(p)) Store(s, s.pos.CurDeviceColumn, variable, {});
  if (p == net::Protocol::Ospf) Store(s, s.pos.CurDeviceColumn, kOspfAreas, {});
}

}  // namespace commands::routing
