// What a complete command does beyond the variables its tree row lists: the
// executors picked by its keywords, and the console state of the interface,
// line and routing-process commands.
#include <cctype>

#include "common/Text.h"
#include "interpreter/Executors.h"
#include "interpreter/Walk.h"
#include "shell/RouterVariables.h"

namespace interpreter::ModRoutSim {

using shell::Session;

namespace {

const char* const kAddressTaken = "This address is already assigned.Please choose another Address";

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

long long Number(const std::string& text) {
  long long v = 0;
  return common::ParseInt(text, v) ? v : 0;
}

std::string Word(const std::vector<std::string>& words, std::size_t k) { return k < words.size() ? words[k] : ""; }

void SetKindModel(Session& s) {
  if (s.CurDevKind == "1") s.CurDevModel = "Router";
  if (s.CurDevKind == "2") s.CurDevModel = "Switch";
}

std::string ShowKey(Session& s) {
  const auto& kw = s.cmd.CmdKeywords;
  std::string key = "show";
  if (kw[1] != "clock" && kw[1] != "history") {
    SetKindModel(s);
    key += " " + s.CurDevModel;
  }
  for (int k = 1; k < shell::CommandResult::kMaxWords; ++k)
    if (!kw[k].empty()) key += " " + kw[k];
  return key;
}

void EraseStartupConfig(Session& s) {
  shell::RouterVariables(*s.db, s.tables)
      .Set("startup-config", s.CurDeviceColumn, "%% Non-volatile configuration memory is not present");
}

void Interface(Session& s, Executors& x) {
  const auto& kw = s.cmd.CmdKeywords;
  auto words = common::Split(s.CmdLine, ' ');
  if (s.CurDevKind == "2") {
    s.CurIntContext = kw[1] + Word(words, 2);
    s.CurSwitchPort = Word(words, 2);
    return;
  }
  if (kw[1] == "serial" && kw[3] == "point-to-point") {
    s.CurIntContext = "serial" + std::to_string(s.CurPortNum);
    if (x.CanCreateSubInterface(s)) {
      s.ModePrompt = "(config-subif)#";
      x.CreateSubInterface(s);
    } else {
      s.ModePrompt = "(config)#";
      s.CurIntName.clear();
      s.CurIntContext = "nill";
      s.CmdResponse = "Please remove the IP address and manual resolution for the interface to configure subinterface";
    }
    return;
  }
  if (!kw[2].empty())
    s.CurIntContext = s.CurIntName = kw[1] + kw[2];
  else if (!s.CurIntName.empty())
    s.CurIntContext = s.CurIntName;  // the interface the number named
  if (x.HasSubInterfaces(s)) {
    s.ModePrompt = "(config)#";
    s.CurIntContext = "nill";
    s.CurIntName.clear();
    s.CmdResponse = "Please remove the subinterfaces before you configure an interface";
  }
  s.CurPortNum = 0;
  s.CurSubIntNum = -1;
}

std::string ProtocolLetter(const std::string& kw) {
  if (kw == "rip") return "r";
  if (kw == "ospf") return "o";
  if (kw == "eigrp") return "e";
  return "";
}

void Network(Session& s, Executors& x) {
  auto words = common::Split(s.CmdLine, ' ');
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

void Area(Session& s, Executors& x) {
  const auto& kw = s.cmd.CmdKeywords;
  auto words = common::Split(s.CmdLine, ' ');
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

}  // namespace

void DispatchCommand(Session& s) {
  Executors& x = ExecutorsOf(s);
  const auto& kw = s.cmd.CmdKeywords;
  s.KeywordString = kw[0];
  for (int k = 1; k < shell::CommandResult::kMaxWords; ++k) s.KeywordString += " " + kw[k];
  const std::string type = IntType(s.CurIntName);
  auto words = common::Split(s.CmdLine, ' ');

  if (kw[0] == "show") {
    x.ExecShowCommand(s, ShowKey(s));
  } else if (kw[0] == "copy") {
    SetKindModel(s);
    x.SaveStartupConfig(s);
  } else if (kw[0] == "erase") {
    EraseStartupConfig(s);
  } else if (kw[0] == "resume") {
    x.ResumeTelnetSession(s);
  } else if (kw[0] == "ping" || kw[0] == "traceroute") {
    x.RunReachabilityCommand(s);
  } else if (kw[0] == "interface") {
    Interface(s, x);
  } else if (kw[0] == "line") {
    s.CurIntContext = kw[0] + kw[1];
  } else if (kw[0] == "no" && kw[1] == "router" && !ProtocolLetter(kw[2]).empty()) {
    s.CurRouterProtocol = ProtocolLetter(kw[2]);
    x.RemoveRoutingProtocol(s);
  } else if ((kw[0] == "vlan" || (kw[0] == "no" && kw[1] == "vlan")) && kw[1] != "database") {
    if (x.CanConfigVlan(s))
      x.ConfigVlan(s);
    else
      s.CmdResponse = "switch should be either in server or transparent mode to configure vlan";
  } else if (kw[0] == "vtp" && (kw[1] == "server" || kw[1] == "client" || kw[1] == "transparent")) {
    x.SetVtpMode(s);
  } else if (kw[0] == "network") {
    Network(s, x);
  } else if (kw[0] == "router") {
    std::string letter = ProtocolLetter(kw[1]);
    if (!letter.empty()) s.CurRouterProtocol = letter;
  } else if (kw[0] == "area") {
    Area(s, x);
  } else if (kw[0] == "write") {
    if (kw[1] == "erase") {
      EraseStartupConfig(s);
    } else if (kw[1] == "memory") {
      SetKindModel(s);
      x.SaveStartupConfig(s);
    } else if (kw[1] == "terminal") {
      x.ExecShowCommand(s, kw[0] + " " + kw[1]);
    }
  } else if (kw[0] == "telnet") {
    x.RunReachabilityCommand(s);
  } else if (kw[0] == "mac-address-table") {
    x.AddStaticMacEntry(s);
  } else if (kw[0] == "switchport" && kw[1] == "port-security" && kw[2] == "mac-address" && kw[3] == "sticky" &&
             words.size() == 5) {
    x.AddStickyMacAddress(s);
  } else if (kw[0] == "frame-relay" && kw[1] == "map") {
    if (type == "serial")
      x.SetFrameRelayMap(s);
    else
      s.cmd.CmdFound = false;
  } else if (kw[0] == "no" && (kw[1] == "frame" || kw[1] == "frame-relay") && kw[2] == "map") {
    if (type == "serial")
      x.RemoveFrameRelayMap(s);
    else
      s.cmd.CmdFound = false;
  } else if (kw[0] == "no" && kw[1] == "ip" && kw[2] == "address" && s.ModePrompt == "(config-subif)#") {
    x.RemoveSubIntIpAddress(s);
  } else if (kw[0] == "ip" && kw[1] == "address" && s.ModePrompt == "(config-subif)#") {
    const std::string& address = s.cmd.CmdParams[0];
    if (x.IsSubintAddressAssigned(s, address))
      s.CmdResponse = kAddressTaken;
    else
      x.SetSubIntIpAddress(s, address, s.cmd.CmdParams[1]);
  } else if (kw[0] == "frame-relay" && kw[1] == "interface-dlci") {
    if (type == "serial")
      x.SetIntDlciNum(s, Number(s.cmd.CmdParams[0]));
    else
      s.cmd.CmdFound = false;
  } else if (kw[0] == "access-list") {
    x.AddAccessListEntry(s, s.KeywordString);
  } else if (kw[0] == "ip" && kw[1] == "access-group") {
    x.ApplyAccessGroup(s, s.KeywordString);
  } else if (kw[0] == "no" && kw[1] == "ip" && kw[2] == "access-group") {
    x.RemoveAccessGroup(s, s.KeywordString);
  } else if (kw[0] == "ip" && kw[1] == "nat") {
    if (kw[2] == "pool" || kw[6] == "pool")
      x.ConfigNatPool(s, kw[2], kw[6]);
    else
      x.ConfigNat(s, kw[2]);
  } else if (kw[0] == "no" && kw[1] == "access-list") {
    x.DeleteAccessList(s);
  } else if (s.CurDevKind == "3" && kw[0] == "no" && kw[1] == "ip" && kw[2] == "address") {
    x.RemoveIpAddress(s);
  }
}

}  // namespace interpreter::ModRoutSim
