// Routing processes, their networks, OSPF areas and frame relay.
#include "commands/ActionTable.h"
#include "commands/CurrentInterface.h"
#include "commands/DeviceRows.h"
#include "commands/routing/FrameRelayMaps.h"
#include "commands/routing/FrameRelaySettings.h"
#include "commands/routing/NetworkCommand.h"
#include "commands/routing/OspfAreas.h"
#include "commands/routing/RoutingStatements.h"
#include "common/Text.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/RoutingProtocolRows.h"

namespace commands {

using store::Session;

namespace {

std::optional<net::Protocol> ProtocolNamed(const Args& args) {
  if (args.Has("rip")) return net::Protocol::Rip;
  if (args.Has("ospf")) return net::Protocol::Ospf;
  if (args.Has("eigrp")) return net::Protocol::Eigrp;
  return std::nullopt;
}

void EnterRouter(Context& c) {
  if (auto p = ProtocolNamed(c.args)) c.Move([&](store::LineTarget& to) { to.routerProtocol = p; });
}

void ReadRemoveRouter(Context& c) {
  c.Move([&](store::LineTarget& to) { to.routerProtocol = ProtocolNamed(c.args); });
}
void RemoveRouter(Context& c) { routing::RemoveRoutingProtocol(c); }

// A network statement as typed. The tree takes each process's own form of
// it: the network alone for RIP and EIGRP, with its wildcard and area for
// OSPF.
struct TypedNetwork {
  std::string network, wildcard;
  long long area = 0;
};
TypedNetwork NetworkOf(const Context& c) {
  const bool ospf = c.target.routerProtocol == net::Protocol::Ospf;
  return {c.args.AddressText(0), ospf ? c.args.AddressText(1) : "", ospf ? c.args.Number(0).value_or(0) : 0};
}

// The statement is kept: the network model works out what it covers, now
// and after every later address, link or area statement.
void Network(Context& c) {
  const TypedNetwork n = NetworkOf(c);
  routing::ApplyNetworkCmd(c.session, c.target, n.network, n.wildcard, n.area);
}

// "no network ...": the statement goes, and with it what it covered that no
// other statement covers.
void RemoveNetwork(Context& c) {
  const TypedNetwork n = NetworkOf(c);
  routing::RemoveNetworkCmd(c.session, c.target, n.network, n.wildcard, n.area);
}

void Area(Context& c) {
  Session& s = c.session;
  const long long area = c.args.Number(0).value_or(0);
  // A statement the router takes is kept even when it cannot act yet (the
  // far end of a virtual link not in the area, a stub area without an
  // interface): it acts once the rest is typed.
  if (c.args.Has("virtual-link")) {
    const std::string neighbour = c.args.AddressText(0);
    s.CmdResponse = routing::ConfigVirtualLink(s, c.target.device, area);
    if (!s.CmdResponse.empty()) return;
    routing::KeepVirtualLinkStatement(s, c.target.device, area, neighbour);
  } else if (c.args.Has("stub")) {
    bool noSummary = c.args.Has("no-summary");
    s.CmdResponse = routing::ConfigStubArea(s, c.target.device, area);
    if (!s.CmdResponse.empty()) return;
    routing::KeepStubStatement(s, c.target.device, area, noSummary);
  }
}

// "no area N stub [no-summary]", "no area N virtual-link ID": the statement
// goes; one that is not kept changes nothing.
void RemoveArea(Context& c) {
  Session& s = c.session;
  const long long area = c.args.Number(0).value_or(0);
  if (!net::tables::RoutingDeviceNumber(s.Tables(), c.target.device)) return RefuseUnknownDevice(s, c.target.device);
  if (c.args.Has("virtual-link"))
    routing::ForgetVirtualLinkStatement(s, c.target.device, area, c.args.AddressText(0));
  else
    routing::ForgetStubStatement(s, c.target.device, area, c.args.Has("no-summary"));
}

// Frame relay works on serial interfaces only; elsewhere the command is unknown.
void ReadOnSerial(Context& c) {
  if (CurrentInterfaceKind(c.session, c.target) != net::InterfaceKind::Serial) c.Refuse();
}

void MapFrameRelay(Context& c) { routing::SetFrameRelayMap(c.session, c.target, c.args); }
void UnmapFrameRelay(Context& c) { routing::RemoveFrameRelayMap(c.session, c.target, c.args); }
void SetDlci(Context& c) { routing::SetIntDlciNum(c.session, c.target, c.args.Number(0).value_or(0)); }
void RemoveDlci(Context& c) { routing::RemoveIntDlciNum(c.session, c.target, c.args.Number(0).value_or(0)); }

}  // namespace

void AddRoutingActions(ActionTable& t) {
  t["router.enter"] = {.read = EnterRouter};
  t["router.remove"] = {.read = ReadRemoveRouter, .apply = RemoveRouter};
  t["router.network"] = {.apply = Network};
  t["router.remove-network"] = {.apply = RemoveNetwork};
  t["routing.disable"] = {.afterWrite = routing::RoutingOffAfterWrite};
  t["ospf.area"] = {.apply = Area};
  t["ospf.remove-area"] = {.apply = RemoveArea};
  t["frame-relay.map"] = {.read = ReadOnSerial, .apply = MapFrameRelay};
  t["frame-relay.unmap"] = {.read = ReadOnSerial, .apply = UnmapFrameRelay};
  t["frame-relay.dlci"] = {.read = ReadOnSerial, .apply = SetDlci};
  t["frame-relay.remove-dlci"] = {.read = ReadOnSerial, .apply = RemoveDlci};
  AddProtocolShows(t);
  AddRipEigrpShows(t);
  t["frame-relay.encapsulation"] = {.beforeWrite = FrameRelayEncapsulationBeforeWrite};
  t["frame-relay.lmi-type"] = {.beforeWrite = LmiTypeBeforeWrite};
  t["interface.remove-encapsulation"] = {.beforeWrite = RemoveEncapsulationBeforeWrite};
}

}  // namespace commands
