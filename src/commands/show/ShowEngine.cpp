// The show engine: from the show key to the output the console pages.
#include <filesystem>
#include <map>

#include "commands/show/Show.h"
#include "commands/show/ShowOutputs.h"
#include "common/Paths.h"
#include "common/Text.h"
#include "net/tables/InterfaceSettingRows.h"

namespace commands::show {

using store::Session;

namespace {

// A stored value may hold line breaks of any kind; each piece is a line.
void AppendLines(std::string& paged, const std::string& text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    auto end = text.find_first_of("\r\n", start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty()) paged += line + CRLF;
    if (end == std::string::npos) break;
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
}

std::string TemplatePath(const Session& s) {
  return s.show.TemplateFile.empty() ? (common::DataDir() / "showcommands.txt").string() : s.show.TemplateFile;
}

}  // namespace

void HandOff(Session& s, const Scratch& scratch) {
  for (const auto& text : scratch) AppendLines(s.PagedOutput, text);
  s.PagedOutputReady = true;
  // Pieces between line breaks, the one after the last break included.
  std::size_t pieces = 1;
  for (std::size_t at = s.PagedOutput.find(CRLF); at != std::string::npos; at = s.PagedOutput.find(CRLF, at + 2))
    ++pieces;
  if (pieces > 20) s.MorePaging = true;
}

std::tm Now(const Session& s) {
  if (s.show.Clock) return s.show.Clock();
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

std::optional<std::vector<TemplateBlock>> Templates(const Session& s) {
  auto lines = TemplateFileLines(TemplatePath(s));
  if (!lines) return std::nullopt;
  return ParseTemplates(*lines);
}

namespace {

std::string History(const Session& s) {
  std::string out;
  for (std::size_t i = 1; i < s.CmdHistory.size(); ++i)
    if (!s.CmdHistory[i].empty()) out += s.CmdHistory[i] + CRLF;
  return out;
}

std::string ClockText(const Session& s) {
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm t = Now(s);
  return std::to_string(t.tm_hour) + ":" + std::to_string(t.tm_min) + ":" + std::to_string(t.tm_sec) + " " +
         months[(t.tm_mon % 12 + 12) % 12] + " " + std::to_string(t.tm_mday) + " " + std::to_string(t.tm_year + 1900) +
         CRLF;
}

using Layout = void (*)(Session&, Scratch&);

// Every output with a layout of its own, by show key; any other key expands
// its blocks of the template file.
const std::map<std::string, Layout, std::less<>>& OwnLayouts() {
  static const std::map<std::string, Layout, std::less<>> layouts = {
      {"show history", [](Session& s, Scratch&) { s.PagedOutput = History(s); }},
      {"show clock", [](Session& s, Scratch&) { s.PagedOutput = ClockText(s); }},
      {"show Switch interfaces trunk", [](Session& s, Scratch&) { s.PagedOutput = TrunkPorts(s); }},
      {"show Switch vlan", [](Session& s, Scratch&) { s.PagedOutput = VlanTable(s); }},
      {"show Switch vlan brief", VlanBrief},
      {"show Router frame-relay map", FrameRelayMaps},
      {"show Router running-config", RunningConfig},
      {"show Router protocols", Protocols},
      {"show Router ip interface brief", IpInterfaceBrief},
      {"show Router ip ospf", IpOspf},
      {"show Router ip ospf neighbor", OspfNeighbors},
      {"show Router ip ospf database", OspfDatabase},
      {"show Router ip route", IpRoute},
      {"show Router ip nat translations", NatTranslations},
      {"show Router access-lists", AccessLists},
      {"show Router ip nat statistics", NatStatistics},
      {"show Switch mac-address-table", MacAddressTable},
      {"show Switch port-security", PortSecurity},
      {"show Switch ip interface brief", SwitchIpInterfaceBrief},
      {"show Router ip protocols", IpProtocols},
      {"show Router ip rip database", RipDatabase},
      {"show Router ip eigrp neighbors", EigrpNeighbors},
      {"show Router ip eigrp topology", EigrpTopology},
      {"show Router ip eigrp interfaces", EigrpInterfaces},
      {"show Router cdp neighbors", CdpNeighbors},
      {"show Switch cdp neighbors", CdpNeighbors},
      {"show Router sessions", Sessions},
      {"show Switch sessions", Sessions},
  };
  return layouts;
}

// The key's template blocks; a template file that cannot be read is said so
// rather than shown as an empty output.
void FromTemplates(Session& s, const std::string& key, const KeyOptions& options, bool perInterface, Scratch& out) {
  auto blocks = Templates(s);
  if (!blocks) {
    out.push_back("% The show templates cannot be read: " + TemplatePath(s));
    return;
  }
  if (perInterface)
    PerInterfaceExpansion(s, *blocks, key, out);
  else
    KeyExpansion(s, *blocks, key, options, out);
}

}  // namespace

}  // namespace commands::show

namespace commands::ModRoutSim {

using namespace commands::show;

void ExecShowCommand(store::Session& s, const Args& args, const std::string& showKey) {
  std::string key = showKey;
  KeyOptions options;
  s.PagedOutput.clear();

  // A switch port's blocks name the port's variables without the port: the
  // port typed in the command completes them (FastEthernet0/3_vlan).
  if (args.Has("interfaces") && args.Has("FastEthernet") && s.CurDeviceKind == store::DeviceKind::Switch) {
    options.portPrefix = "FastEthernet" + args.Word(0).value_or("");
    if (args.Has("switchport"))
      key = "show Switch interfaces FastEthernet port_num switchport";
    else
      key = "show Switch interfaces FastEthernet port_num";
  }
  if (s.CurIntName == "loopback") s.CurIntName = "loopback" + std::to_string(s.LoopbackNum);

  auto keyWords = common::Split(key, ' ');
  if (keyWords.size() == 4 && keyWords[2] == "interfaces" && keyWords[3] == "serial") {
    // Its sub-interfaces first, then the main interface's own settings;
    // sub-interfaces are frame relay circuits, as the listing says.
    s.PagedOutput = SubInterfaceListing(s);
    auto encap = net::tables::InterfaceSetting(s, s.CurDeviceColumn, s.CurIntName, "encap_short");
    if (!s.PagedOutput.empty() || encap == "framerelay") key += " framerelay";
  }

  if (key == "show Router frame-relay pvc") {
    key += " pvc_num";
    auto pvcs = Pvcs(s, args.Number(0).value_or(0));
    if (pvcs.empty()) {
      s.PagedOutput = std::string("PVC Statistics for interface") + CRLF;
      return;
    }
    options.pvcBlock = true;
    options.pvcs = std::move(pvcs);
  }

  if (key == "show Router interfaces loopback" && LoopbackDisabled(s)) {
    s.PagedOutput = std::string("Loopback Interface") + CRLF;
    return;
  }
  Scratch out;
  if (auto own = OwnLayouts().find(key); own != OwnLayouts().end())
    own->second(s, out);
  else
    FromTemplates(s, key, options, IsPerInterfaceKey(key), out);
  HandOff(s, out);
}

}  // namespace commands::ModRoutSim
