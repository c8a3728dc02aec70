/*
 * Each change reads the router's kept statements, edits one list inside Change, and writes back
 * only the named parts when the edit reports a change. RIP and EIGRP network statements are bare
 * addresses in st.rip or st.eigrp, while OSPF ones also carry a wildcard and an area. Area
 * statements hold stub, no-summary and virtual-link kinds. An address that does not parse returns
 * before anything is read.
 */
#include "commands/routing/RoutingStatements.h"

#include <algorithm>
#include <vector>

#include "common/Ipv4.h"
#include "net/Classful.h"
#include "net/RoutingStatements.h"

namespace commands::routing {

namespace {

using net::AreaStatement;
using net::StatementPart;

// RIP and EIGRP have parts of their own; OSPF, and any value that falls past the switch, maps to
// the OSPF part.
StatementPart NetworksPart(net::Protocol p) {
  switch (p) {
    case net::Protocol::Rip:
      return StatementPart::Rip;
    case net::Protocol::Eigrp:
      return StatementPart::Eigrp;
    case net::Protocol::Ospf:
      break;
  }
  return StatementPart::Ospf;
}

// Any protocol other than RIP selects the EIGRP list, so callers reach this only for non-OSPF
// processes.
std::vector<net::Addr>& ClassfulList(net::RoutingStatements& st, net::Protocol p) {
  return p == net::Protocol::Rip ? st.rip : st.eigrp;
}

// The router's statements changed by `change`, stored when it changed them.
template <typename Edit>
void Change(store::Session& s, const std::string& device, StatementPart part, Edit change) {
  net::RoutingStatements st = net::KeptRoutingStatements(s.Tables(), device);
  // An edit that returns false stores nothing.
  if (change(st)) net::KeepRoutingStatements(s.Tables(), device, st, {part});
}

// `statement` at the end of `list`, in place of those `same` picks.
template <typename T, typename Same>
bool Append(std::vector<T>& list, const T& statement, Same same) {
  // Append always reports a change, so keeping a statement that is already last still rewrites it.
  // A repeated statement moves to the end.
  std::erase_if(list, same);
  list.push_back(statement);
  return true;
}

}  // namespace

void KeepNetworkStatement(store::Session& s, const std::string& device, net::Protocol p, const std::string& address,
                          const std::string& wildcard, long long area) {
  const auto a = common::ParseIpv4(address);
  if (!a) return;
  Change(s, device, NetworksPart(p), [&](net::RoutingStatements& st) {
    if (p != net::Protocol::Ospf) return Append(ClassfulList(st, p), *a, [&](net::Addr old) { return old == *a; });
    const auto w = common::ParseIpv4(wildcard);
    // A wildcard that does not parse leaves the statements unchanged and unstored.
    if (!w) return false;
    // The match ignores the area, so retyping a network and wildcard with a new area moves it to
    // that area.
    return Append(st.ospf, net::OspfNetwork{*a, *w, area},
                  [&](const net::OspfNetwork& old) { return old.address == *a && old.wildcard == *w; });
  });
}

void KeepStubStatement(store::Session& s, const std::string& device, long long area, bool noSummary) {
  Change(s, device, StatementPart::Areas, [&](net::RoutingStatements& st) {
    const AreaStatement stub{area, noSummary ? AreaStatement::Kind::NoSummary : AreaStatement::Kind::Stub, 0};
    return Append(st.areas, stub, [&](const AreaStatement& old) {
      // Any stub or no-summary statement of the same area is replaced while its virtual links
      // stay. So "area 5 stub" after "area 5 stub no-summary" drops the no-summary.
      return old.area == area && old.kind != AreaStatement::Kind::VirtualLink;
    });
  });
}

void KeepVirtualLinkStatement(store::Session& s, const std::string& device, long long area,
                              const std::string& routerId) {
  const auto id = common::ParseIpv4(routerId);
  if (!id) return;
  Change(s, device, StatementPart::Areas, [&](net::RoutingStatements& st) {
    const AreaStatement link{area, AreaStatement::Kind::VirtualLink, *id};
    // Only an identical link is replaced, so links to different router IDs in one area coexist.
    return Append(st.areas, link, [&](const AreaStatement& old) { return old == link; });
  });
}

void ForgetRoutingStatements(store::Session& s, const std::string& device, net::Protocol p) {
  // Empty statements written over the named parts clear them. OSPF also clears its areas.
  const net::RoutingStatements none;
  if (p == net::Protocol::Ospf)
    net::KeepRoutingStatements(s.Tables(), device, none, {StatementPart::Ospf, StatementPart::Areas});
  else
    net::KeepRoutingStatements(s.Tables(), device, none, {NetworksPart(p)});
}

void ForgetEveryRoutingStatement(store::Session& s, const std::string& device) {
  // With nothing kept, nothing is written.
  if (!net::KeptRoutingStatements(s.Tables(), device).Any()) return;
  net::KeepRoutingStatements(s.Tables(), device, net::RoutingStatements{},
                             {StatementPart::Rip, StatementPart::Eigrp, StatementPart::Ospf, StatementPart::Areas});
}

void ForgetNetworkStatement(store::Session& s, const std::string& device, net::Protocol p, const std::string& address,
                            const std::string& wildcard, long long area) {
  const auto a = common::ParseIpv4(address);
  if (!a) return;
  Change(s, device, NetworksPart(p), [&](net::RoutingStatements& st) {
    if (p == net::Protocol::Ospf) {
      // An unparseable wildcard becomes 0, and the area must match too, so the erase finds nothing
      // unless all three fields agree.
      const net::OspfNetwork typed{*a, common::ParseIpv4(wildcard).value_or(0), area};
      return std::erase(st.ospf, typed) > 0;
    }
    const auto typed = net::MajorNetwork(*a);
    return std::erase_if(ClassfulList(st, p),
                         [&](net::Addr old) { return old == *a || (typed && net::MajorNetwork(old) == typed); }) > 0;
  });
}

void ForgetStubStatement(store::Session& s, const std::string& device, long long area, bool noSummaryOnly) {
  Change(s, device, StatementPart::Areas, [&](net::RoutingStatements& st) {
    if (!noSummaryOnly)
      return std::erase_if(st.areas, [&](const AreaStatement& old) {
               return old.area == area && old.kind != AreaStatement::Kind::VirtualLink;
             }) > 0;
    // The area stays a stub; only its statement's no-summary goes.
    auto held = std::find(st.areas.begin(), st.areas.end(), AreaStatement{area, AreaStatement::Kind::NoSummary, 0});
    // With no no-summary statement held, nothing changes and a plain stub stays.
    if (held == st.areas.end()) return false;
    held->kind = AreaStatement::Kind::Stub;
    return true;
  });
}

void ForgetVirtualLinkStatement(store::Session& s, const std::string& device, long long area,
                                const std::string& routerId) {
  const auto id = common::ParseIpv4(routerId);
  if (!id) return;
  Change(s, device, StatementPart::Areas, [&](net::RoutingStatements& st) {
    return std::erase(st.areas, AreaStatement{area, AreaStatement::Kind::VirtualLink, *id}) > 0;
  });
}

}  // namespace commands::routing
