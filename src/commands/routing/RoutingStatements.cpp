#include "commands/routing/RoutingStatements.h"

#include <algorithm>
#include <vector>

#include "common/Ipv4.h"
#include "common/Text.h"
#include "net/Classful.h"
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

void Keep(store::Session& s, const std::string& device, const char* variable, const std::string& statement,
          std::size_t keyWords) {
  auto statements = Kept(s, device, variable);
  const std::string key = KeyOf(statement, keyWords);
  std::erase_if(statements, [&](const std::string& old) { return KeyOf(old, keyWords) == key; });
  statements.push_back(statement);
  Store(s, device, variable, statements);
}

// A kept statement is `statement`, blanks aside.
bool Same(const std::string& held, const std::string& statement) {
  return common::Join(common::SplitWords(held), " ") == statement;
}

// The statements of `variable` without those `gone` picks.
template <typename Pick>
void Forget(store::Session& s, const std::string& device, const char* variable, Pick gone) {
  auto statements = Kept(s, device, variable);
  if (std::erase_if(statements, gone) > 0) Store(s, device, variable, statements);
}

// The class A, B or C network of a RIP or EIGRP statement; none for an
// address of no class.
std::optional<net::Subnet> ClassOf(const std::string& network) {
  auto a = common::ParseIpv4(network);
  return a ? net::MajorNetwork(*a) : std::nullopt;
}

}  // namespace

void KeepNetworkStatement(store::Session& s, const std::string& device, const std::string& address,
                          const std::string& wildcard, long long area) {
  const auto p = s.pos.CurRouterProtocol;
  const char* variable = NetworksVariable(p);
  if (!variable) return;
  if (p == net::Protocol::Ospf)
    Keep(s, device, variable, address + " " + wildcard + " " + std::to_string(area), 2);
  else
    Keep(s, device, variable, address, 1);
}

void KeepStubStatement(store::Session& s, const std::string& device, long long area, bool noSummary) {
  Keep(s, device, kOspfAreas, std::to_string(area) + (noSummary ? " stub no-summary" : " stub"), 2);
}

void KeepVirtualLinkStatement(store::Session& s, const std::string& device, long long area,
                              const std::string& routerId) {
  Keep(s, device, kOspfAreas, std::to_string(area) + " virtual-link " + routerId, 3);
}

void ForgetRoutingStatements(store::Session& s, const std::string& device, std::optional<net::Protocol> p) {
  if (const char* variable = NetworksVariable(p)) Store(s, device, variable, {});
  if (p == net::Protocol::Ospf) Store(s, device, kOspfAreas, {});
}

void ForgetNetworkStatement(store::Session& s, const std::string& device, const std::string& address,
                            const std::string& wildcard, long long area) {
  const auto p = s.pos.CurRouterProtocol;
  const char* variable = NetworksVariable(p);
  if (!variable) return;
  if (p == net::Protocol::Ospf) {
    const std::string statement = address + " " + wildcard + " " + std::to_string(area);
    return Forget(s, device, variable, [&](const std::string& old) { return Same(old, statement); });
  }
  const auto typed = ClassOf(address);
  Forget(s, device, variable, [&](const std::string& old) {
    const std::string network = common::Trim(old);
    return network == address || (typed && ClassOf(network) == typed);
  });
}

void ForgetStubStatement(store::Session& s, const std::string& device, long long area, bool noSummaryOnly) {
  const std::string stub = std::to_string(area) + " stub";
  if (!noSummaryOnly)
    return Forget(s, device, kOspfAreas, [&](const std::string& old) { return KeyOf(old, 2) == stub; });
  // The area stays a stub; only its statement's no-summary goes.
  auto statements = Kept(s, device, kOspfAreas);
  auto held = std::find_if(statements.begin(), statements.end(),
                           [&](const std::string& old) { return Same(old, stub + " no-summary"); });
  if (held == statements.end()) return;
  *held = stub;
  Store(s, device, kOspfAreas, statements);
}

void ForgetVirtualLinkStatement(store::Session& s, const std::string& device, long long area,
                                const std::string& routerId) {
  const std::string link = std::to_string(area) + " virtual-link " + routerId;
  Forget(s, device, kOspfAreas, [&](const std::string& old) { return Same(old, link); });
}

}  // namespace commands::routing
