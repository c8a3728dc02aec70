// Routing processes, their networks, OSPF areas and frame relay.
#include <cctype>

#include "commands/ActionLine.h"
#include "commands/ActionTable.h"
#include "commands/routing/FrameRelayMaps.h"
#include "commands/routing/NetworkCommand.h"
#include "commands/routing/OspfAreas.h"
#include "commands/routing/RoutingStatements.h"
#include "common/Text.h"
#include "net/tables/RoutingProtocolRows.h"

namespace commands {

using store::Session;
using namespace actions;

namespace {

// "serial" for serial0, WAN Slot 1/serial0, WAN 1/Serial0 or Serial0/0: the
// interface's type word in lower case, without its numbers.
std::string IntType(const std::string& name) {
  if (name.empty()) return "";
  std::string part = name;
  auto slash = name.find('/');
  // A name that begins with its type word ("Serial0/0") keeps it in front
  // of the slash; a slot module's name ("WAN 1/Serial0") after it.
  if (slash != std::string::npos && !std::isalpha(static_cast<unsigned char>(name[slash - 1]))) {
    std::size_t letters = 0;
    while (letters < name.size() && std::isalpha(static_cast<unsigned char>(name[letters]))) ++letters;
    if (letters > 0 && letters < slash && name.find(' ') > slash) return common::ToLower(name.substr(0, letters));
  }
  if (slash != std::string::npos) {
    auto next = name.find('/', slash + 1);
    part = name.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
  }
  return common::ToLower(part.empty() ? part : part.substr(0, part.size() - 1));
}

std::optional<net::Protocol> ProtocolNamed(const std::string& kw) {
  if (kw == "rip") return net::Protocol::Rip;
  if (kw == "ospf") return net::Protocol::Ospf;
  if (kw == "eigrp") return net::Protocol::Eigrp;
  return std::nullopt;
}

// The process the router mode is in; nothing outside one.
std::optional<net::Protocol> CurrentProcess(const Session& s) {
  return net::tables::ProtocolOfLetter(s.CurRouterProtocol);
}

void EnterRouter(Session& s) {
  if (auto p = ProtocolNamed(s.cmd.CmdKeywords[1])) s.CurRouterProtocol = net::tables::ProtocolLetter(*p);
}

void ReadRemoveRouter(Session& s) {
  auto p = ProtocolNamed(s.cmd.CmdKeywords[2]);
  s.CurRouterProtocol = p ? net::tables::ProtocolLetter(*p) : "";
}
void RemoveRouter(Session& s) {
  const auto p = CurrentProcess(s);
  ModRoutSim::RemoveRoutingProtocol(s);
  ModRoutSim::ForgetRoutingStatements(s, p);
}

// RIP and EIGRP take the network alone, OSPF its wildcard and area as well.
void ReadNetwork(Session& s) {
  std::size_t words = LineWords(s).size();
  const auto p = CurrentProcess(s);
  const bool ospf = p == net::Protocol::Ospf;
  if ((p && !ospf && words != 2) || (ospf && words <= 2)) s.cmd.CmdFound = false;
}

// The statement marks what it covers now, and is kept, so that it takes
// the interfaces addressed later and the stub areas declared before it.
void Network(Session& s) {
  auto words = LineWords(s);
  const auto p = CurrentProcess(s);
  const bool ospf = p == net::Protocol::Ospf;
  const std::string wildcard = ospf ? words[2] : "";
  const long long area = ospf ? Number(Word(words, 4)) : 0;
  if (!p) return;
  const std::string before = s.CmdResponse;
  ModRoutSim::ApplyNetworkCmd(s, words[1], wildcard, area);
  if (s.CmdResponse != before) return;  // refused
  ModRoutSim::KeepNetworkStatement(s, words[1], wildcard, area);
  ModRoutSim::ReapplyRoutingStatements(s, s.CurDeviceColumn);
}

void Area(Session& s) {
  const auto& kw = s.cmd.CmdKeywords;
  auto words = LineWords(s);
  long long area = Number(Word(words, 1));
  // A statement the router takes is kept even when it cannot act yet (the
  // far end of a virtual link not in the area, a stub area without an
  // interface): it acts once the rest is typed.
  if (kw[2] == "virtual-link") {
    s.CmdResponse = ModRoutSim::ConfigVirtualLink(s, area, Word(words, 3));
    if (!s.CmdResponse.empty()) return;
    ModRoutSim::KeepVirtualLinkStatement(s, area, Word(words, 3));
  } else if (kw[2] == "stub" && (words.size() == 3 || kw[3] == "no-summary")) {
    bool noSummary = words.size() != 3;
    s.CmdResponse = ModRoutSim::ConfigStubArea(s, area, noSummary ? "T" : "S");
    if (!s.CmdResponse.empty()) return;
    ModRoutSim::KeepStubStatement(s, area, noSummary);
  } else {
    return;
  }
  ModRoutSim::ReapplyRoutingStatements(s, s.CurDeviceColumn);
}

// Frame relay works on serial interfaces only; elsewhere the command is unknown.
void ReadOnSerial(Session& s) {
  if (IntType(s.CurIntName) != "serial") s.cmd.CmdFound = false;
}

void MapFrameRelay(Session& s) { ModRoutSim::SetFrameRelayMap(s); }
void UnmapFrameRelay(Session& s) { ModRoutSim::RemoveFrameRelayMap(s); }
void SetDlci(Session& s) { ModRoutSim::SetIntDlciNum(s, Number(s.cmd.CmdParams[0])); }

}  // namespace

void AddRoutingActions(ActionTable& t) {
  t["router.enter"] = {.read = EnterRouter};
  t["router.remove"] = {.read = ReadRemoveRouter, .apply = RemoveRouter};
  t["router.network"] = {.read = ReadNetwork, .apply = Network};
  t["ospf.area"] = {.apply = Area};
  t["frame-relay.map"] = {.read = ReadOnSerial, .apply = MapFrameRelay};
  t["frame-relay.unmap"] = {.read = ReadOnSerial, .apply = UnmapFrameRelay};
  t["frame-relay.dlci"] = {.read = ReadOnSerial, .apply = SetDlci};
}

}  // namespace commands
