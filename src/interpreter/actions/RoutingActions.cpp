// Routing processes, their networks, OSPF areas and frame relay.
#include <cctype>

#include "common/Text.h"
#include "interpreter/Executors.h"
#include "interpreter/actions/AreaActions.h"
#include "interpreter/actions/TypedLine.h"

namespace interpreter::actions {

using store::Session;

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

std::string ProtocolLetter(const std::string& kw) {
  if (kw == "rip") return "r";
  if (kw == "ospf") return "o";
  if (kw == "eigrp") return "e";
  return "";
}

void EnterRouter(Session& s) {
  std::string letter = ProtocolLetter(s.cmd.CmdKeywords[1]);
  if (!letter.empty()) s.CurRouterProtocol = letter;
}

void RemoveRouter(Session& s) {
  s.CurRouterProtocol = ProtocolLetter(s.cmd.CmdKeywords[2]);
  ExecutorsOf(s).RemoveRoutingProtocol(s);
}

// RIP and EIGRP take the network alone, OSPF its wildcard and area as well.
void Network(Session& s) {
  Executors& x = ExecutorsOf(s);
  auto words = TypedWords(s);
  const auto& p = s.CurRouterProtocol;
  if (p == "r" || p == "e") {
    if (words.size() == 2)
      x.ApplyNetworkCmd(s, words[1], "", 0);
    else
      s.cmd.CmdFound = false;
  } else if (p == "o") {
    if (words.size() > 2)
      x.ApplyNetworkCmd(s, words[1], words[2], Number(Word(words, 4)));
    else
      s.cmd.CmdFound = false;
  }
}

void Area(Session& s) {
  Executors& x = ExecutorsOf(s);
  const auto& kw = s.cmd.CmdKeywords;
  auto words = TypedWords(s);
  long long area = Number(Word(words, 1));
  if (kw[2] == "virtual-link") {
    s.CmdResponse = x.ConfigVirtualLink(s, area, Word(words, 3));
  } else if (kw[2] == "stub") {
    if (words.size() == 3)
      s.CmdResponse = x.ConfigStubArea(s, area, "S");
    else if (kw[3] == "no-summary")
      s.CmdResponse = x.ConfigStubArea(s, area, "T");
  }
}

// Frame relay works on serial interfaces only; elsewhere the command is unknown.
bool OnSerial(Session& s) {
  if (IntType(s.CurIntName) == "serial") return true;
  s.cmd.CmdFound = false;
  return false;
}

void MapFrameRelay(Session& s) {
  if (OnSerial(s)) ExecutorsOf(s).SetFrameRelayMap(s);
}

void UnmapFrameRelay(Session& s) {
  if (OnSerial(s)) ExecutorsOf(s).RemoveFrameRelayMap(s);
}

void SetDlci(Session& s) {
  if (OnSerial(s)) ExecutorsOf(s).SetIntDlciNum(s, Number(s.cmd.CmdParams[0]));
}

}  // namespace

void AddRoutingActions(ActionTable& t) {
  t["router.enter"] = EnterRouter;
  t["router.remove"] = RemoveRouter;
  t["router.network"] = Network;
  t["ospf.area"] = Area;
  t["frame-relay.map"] = MapFrameRelay;
  t["frame-relay.unmap"] = UnmapFrameRelay;
  t["frame-relay.dlci"] = SetDlci;
}

}  // namespace interpreter::actions
