#include "exam/DeviceFacts.h"

#include <algorithm>
#include <optional>
#include <set>

#include "commands/show/Show.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "exam/SettingWords.h"
#include "net/Classful.h"
#include "net/Current.h"
#include "net/InterfaceProcesses.h"
#include "net/RoutingStatements.h"
#include "net/tables/AccessListRows.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/FrameRelayRows.h"
#include "net/tables/InterfaceColumnReads.h"
#include "net/tables/InterfaceRows.h"
#include "net/tables/InterfaceSettingRows.h"
#include "net/tables/NatRows.h"
#include "net/tables/VlanRows.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"
#include "store/VlanInterfaces.h"

namespace exam {

namespace {

bool Unset(const std::string& v) {
  return v.empty() || common::IEquals(v, store::kNillMarker) || common::IEquals(v, store::kNotSetMarker) ||
         common::IEquals(v, store::kUnassignedWordMarker) || common::IEquals(v, store::kUnassignedMarker);
}

Fact Single(const std::string& value, bool caseMatters = false) {
  Fact f;
  f.caseMatters = caseMatters;
  if (!Unset(value)) f.items.push_back(value);
  return f;
}

Fact Many(FactShape shape, std::vector<std::string> items) {
  Fact f;
  f.shape = shape;
  if (shape == FactShape::Unordered) std::sort(items.begin(), items.end());
  f.items = std::move(items);
  return f;
}

// A setting the network reads (DeviceFacts.h).
Fact Read(Fact f) {
  f.networkReads = true;
  return f;
}

// An interface's state and address, which put it into service.
Fact StateFact(const std::string& shutdownText) {
  Fact f = Read(Single(shutdownText));
  f.outOfService = "shutdown";
  return f;
}
Fact AddressFact(const std::string& address) {
  Fact f = Read(Single(address));
  f.outOfService = "";
  return f;
}

bool SameItem(const std::string& a, const std::string& b, bool caseMatters) {
  return caseMatters ? a == b : common::IEquals(a, b);
}

// A device variable as a learner meets it: where it is set and under what
// name, and whether the network reads it.
struct VariableName {
  const char* variable;
  PlaceKind kind;
  const char* place;
  const char* setting;
  bool caseMatters;
  bool read = false;
};
constexpr VariableName kVariables[] = {
    {"hostname", PlaceKind::Device, "", "host name", true},
    {"enable_password", PlaceKind::Device, "", "enable password", true},
    {"secret_password", PlaceKind::Device, "", "enable secret", true},
    {"banner_motd", PlaceKind::Device, "", "banner motd", true},
    {"lineconsole_pass", PlaceKind::Line, "console 0", "password", true},
    {"lineconsole_login", PlaceKind::Line, "console 0", "login", false},
    {"linevty_pass", PlaceKind::Line, "vty 0 4", "password", true},
    {"linevty_login", PlaceKind::Line, "vty 0 4", "login", false},
    {"lineaux_pass", PlaceKind::Line, "aux 0", "password", true},
    {"lineaux_login", PlaceKind::Line, "aux 0", "login", false},
    {"service_password_encryption", PlaceKind::Device, "", "service password-encryption", false},
    {"domain_lookup", PlaceKind::Device, "", "ip domain-lookup", false},
    {"ip_domain_name", PlaceKind::Device, "", "ip domain-name", true},
    {"ip_name_server", PlaceKind::Device, "", "ip name-server", false},
    {"default_gateway", PlaceKind::Device, "", "ip default-gateway", false, true},
    {"ip_routing", PlaceKind::Device, "", "ip routing", false, true},
    {"isdn_switch_type", PlaceKind::Device, "", "isdn switch-type", false, true},
    {"dlist_num", PlaceKind::Device, "", "dialer-list", false, true},
    {"ip_classless", PlaceKind::Device, "", "ip classless", false},
    {"vtp_mode", PlaceKind::Device, "", "vtp mode", false},
    {"vtp_domain", PlaceKind::Device, "", "vtp domain", true},
    {"vtp_password", PlaceKind::Device, "", "vtp password", true},
    {"vtp_pruning", PlaceKind::Device, "", "vtp pruning", false},
    {"description", PlaceKind::Device, "", "description", true},
};

// A switch port's variables: FastEthernet0/N_<suffix>, whether a trunk
// leaves the setting without effect (a trunk carries every VLAN, so it has
// no access VLAN, and a switch secures no trunk; the maximum and the
// violation mode do nothing without port security), and whether the
// network reads it (port security is kept, never enforced).
struct PortSetting {
  const char* suffix;
  const char* setting;
  bool accessOnly;
  bool read;
};
constexpr PortSetting kPortSettings[] = {
    {"vlan", "switchport access vlan", true, true},
    {"trunk_opmode", "switchport mode", false, true},
    {"security", "switchport port-security", true, false},
    {"secmax", "switchport port-security maximum", false, false},
    {"secviolatmode", "switchport port-security violation", false, false},
    {"shutdown", "shutdown", false, true},
};

std::string ShutdownText(const std::string& stored) {
  if (common::IEquals(stored, "down")) return "shutdown";
  if (common::IEquals(stored, "up")) return "no shutdown";
  return stored;
}

// Variables that are no configuration (telnet sessions, the clock), or that
// are read as what they do: the routing statements as what they cover, the
// startup configuration as saved or not, an interface's address and state
// from its interface settings (a router's) or its VLAN interface (a
// switch's, with the other VLANs' interfaces), a line's timeout as one
// exec-timeout, the loopbacks as the interfaces they are.
bool NotAFact(const std::string& v) {
  static const char* const skipped[] = {"telnetsession_id", "telneted_host1",    "telneted_host2",   "telneted_host3",
                                        "clock_time",       "clock_day",         "clock_month",      "clock_year",
                                        net::kRipNetworks,  net::kEigrpNetworks, net::kOspfNetworks, net::kOspfAreas,
                                        "startup-config",   "vlan_interfaces",   "loopback_int"};
  for (const char* s : skipped)
    if (common::IEquals(v, s)) return true;
  for (const char* tail : {"_ip_address", "_dec_mask", "_line", "_prot"})
    if (v.ends_with(tail)) return true;
  if (v.ends_with("_shutdown") && v.find('/') == std::string::npos) return true;
  return v.find("_timeout_") != std::string::npos;
}

// A switch port's variable, "<port>_<setting>", the port named with its
// slot: the port and the setting as a learner types it.
std::optional<std::pair<std::string, const PortSetting*>> PortVariable(const std::string& v) {
  for (const PortSetting& p : kPortSettings) {
    const std::string tail = std::string("_") + p.suffix;
    if (v.size() <= tail.size() || !v.ends_with(tail)) continue;
    std::string port = v.substr(0, v.size() - tail.size());
    if (port.find('/') != std::string::npos) return std::pair{port, &p};
  }
  return std::nullopt;
}

// The switch's ports that trunk as the network works them: set so, or
// negotiated with the port at the far end of their cable. A port the
// network has no row for (no cable reaches it) is a trunk where it is set
// so.
std::set<std::string> TrunkPorts(store::Session& s, const std::string& device,
                                 const store::RouterVariables::Values& values) {
  std::set<std::string> out, modelled;
  const net::Network& n = net::CurrentModel(s).network;
  if (const net::Device* d = n.FindDevice(device))
    for (net::IfaceId id : d->interfaces) {
      const net::Interface& f = n.iface(id);
      if (!f.switchPort) continue;
      modelled.insert(common::ToLower(f.name));
      if (f.trunk) out.insert(common::ToLower(f.name));
    }
  for (const auto& [v, value] : values) {
    auto port = PortVariable(v);
    if (port && std::string(port->second->suffix) == "trunk_opmode" && common::IEquals(value, "trunk") &&
        !modelled.count(common::ToLower(port->first)))
      out.insert(common::ToLower(port->first));
  }
  return out;
}

std::string AddressText(const std::optional<std::string>& address, const std::optional<std::string>& mask) {
  if (!address || Unset(*address)) return "";
  return *address + (mask && !Unset(*mask) ? " " + *mask : "");
}

void ReadVariables(store::Session& s, const std::string& device, DeviceFacts& out) {
  store::RouterVariables vars(*s.db, s.tables);
  const auto values = vars.DeviceValues(device);
  auto get = [&](const std::string& name) -> std::optional<std::string> {
    for (const auto& [v, value] : values)
      if (common::IEquals(v, name)) return value;
    return std::nullopt;
  };
  std::set<std::string> trunks;
  if (s.pos.CurDeviceKind == store::DeviceKind::Switch) trunks = TrunkPorts(s, device, values);
  // The values a command writes beside the one it is named by, by that
  // one, in the command's order; and the fact each variable was read into.
  std::map<std::string, std::vector<std::pair<int, std::string>>> parts;
  std::map<std::string, FactKey> read;
  const auto names = SettingWords::Of(*s.db);
  for (const auto& [v, value] : values) {
    if (NotAFact(v)) continue;
    if (auto part = names->PartOfCommand(v)) {
      if (!Unset(value)) parts[part->main].push_back({part->position, value});
      continue;
    }
    if (auto port = PortVariable(v)) {
      const PortSetting& p = *port->second;
      Fact fact = std::string(p.setting) == "shutdown" ? StateFact(ShutdownText(value)) : Single(value);
      fact.networkReads = p.read;
      if (p.accessOnly) {
        fact.takesEffect = "on an access port";
        if (!common::IEquals(value, "disable") && trunks.count(common::ToLower(port->first))) fact.idle = "on a trunk";
      }
      out[{Place::InterfaceNamed(port->first), p.setting}] = std::move(fact);
      continue;
    }
    bool named = false;
    for (const auto& n : kVariables)
      if (common::IEquals(v, n.variable)) {
        // A line asks for its password or not, as its configuration reads.
        const bool login = std::string(n.setting) == "login";
        Fact fact = login ? Single(Unset(value) ? "no login" : "login") : Single(value, n.caseMatters);
        fact.networkReads = n.read;
        // So does a router's routing, as its configuration reads.
        if (std::string(n.setting) == "ip routing" && s.pos.CurDeviceKind == store::DeviceKind::Router) {
          fact = Single(common::IEquals(value, "disable") ? "no ip routing" : "ip routing");
          fact.networkReads = fact.wholeRouter = true;
        }
        out[{Place::Named(n.kind, n.place), n.setting}] = std::move(fact);
        read[common::ToLower(v)] = {Place::Named(n.kind, n.place), n.setting};
        named = true;
      }
    if (named) continue;
    // Any other is named as the command that sets it reads; one that no
    // command sets is none a learner's line can leave.
    const auto slash = v.find('/'), cut = v.find('_', slash == std::string::npos ? 0 : slash);
    const bool onPort = slash != std::string::npos && cut != std::string::npos;
    const std::string words = names->Words(onPort ? v.substr(cut + 1) : v);
    if (words.empty()) continue;
    const FactKey key{onPort ? Place::InterfaceNamed(v.substr(0, cut)) : Place{}, words};
    out[key] = Single(value);
    read[common::ToLower(v)] = key;
  }
  for (auto& [main, written] : parts) {
    auto key = read.find(main);
    if (key == read.end() || !out.count(key->second) || out[key->second].items.size() != 1) continue;
    std::sort(written.begin(), written.end());
    for (const auto& [position, value] : written) out[key->second].items[0] += " " + value;
  }
  for (auto [prefix, line] : {std::pair{"lineconsole", "console 0"}, {"linevty", "vty 0 4"}, {"lineaux", "aux 0"}}) {
    auto minutes = get(std::string(prefix) + "_timeout_min");
    auto seconds = get(std::string(prefix) + "_timeout_sec");
    if (minutes && seconds)
      out[{Place::Named(PlaceKind::Line, line), "exec-timeout"}] = Single(*minutes + " " + *seconds);
  }
  if (s.pos.CurDeviceKind == store::DeviceKind::Switch) {
    for (const auto& vi : store::VlanInterfaces(vars, device)) {
      const Place place = Place::Named(PlaceKind::Interface, "Vlan" + std::to_string(vi.vlan));
      out[{place, "ip address"}] = AddressFact(AddressText(vi.address, vi.mask));
      out[{place, "shutdown"}] = StateFact(vi.shutdown ? "shutdown" : "no shutdown");
    }
    // A VLAN stands by its name: the network reads that it is there.
    for (const auto& vlan : net::tables::Vlans(s.Tables()))
      out[{Place::Named(PlaceKind::Vlan, std::to_string(vlan.number)), "name"}] = Read(Single(vlan.name, true));
  }
}

// A column of a router's interface row as the network reads it
// (net/tables/InterfaceColumnReads.h): the bandwidth its routing costs
// follow, what dials a BRI line up, or nothing.
Fact ColumnFact(const std::string& column, const std::string& value) {
  Fact f = Single(value);
  const net::tables::ColumnRead read = net::tables::InterfaceColumnRead(column);
  f.networkReads = read != net::tables::ColumnRead::NotRead;
  f.weighsRoutesOnly = read == net::tables::ColumnRead::WeighsRoutes;
  return f;
}

// Interface settings of a router, its sub-interfaces, and what each applies
// (access lists, NAT sides).
void ReadInterfaces(store::Session& s, const std::string& device, DeviceFacts& out) {
  const store::Tables t = s.Tables();
  const auto names = SettingWords::Of(*s.db);
  for (const std::string& name : net::tables::InterfaceNames(t, device)) {
    const Place place = Place::InterfaceNamed(name);
    auto row = net::tables::InterfaceSettings(t, device, name);
    out[{place, "ip address"}] = AddressFact(AddressText(row.Get("ip_address"), row.Get("mask_address")));
    for (const auto& [key, value] : row.columns) {
      // A name of its own: a lambda may not capture a structured binding everywhere we build.
      const std::string& column = key;
      static const char* const notSettings[] = {"index",        "int_name", "ref",  "ip_address",
                                                "mask_address", "line",     "prot", "nat_direction"};
      if (std::any_of(std::begin(notSettings), std::end(notSettings),
                      [&](const char* n) { return common::IEquals(column, n); }))
        continue;
      if (common::IEquals(column, "shutdown"))
        out[{place, "shutdown"}] = StateFact(ShutdownText(value));
      else if (common::IEquals(column, "description"))
        out[{place, "description"}] = Single(value, true);
      else if (common::IEquals(column, "encap_short"))
        out[{place, "encapsulation"}] = Read(Single(common::IEquals(value, "framerelay") ? "frame-relay" : value));
      else if (common::IEquals(column, "frame_type"))
        out[{place, "frame-relay encapsulation type"}] = Single(value);
      else if (common::IEquals(column, "clock_rate"))
        out[{place, "clock rate"}] = Single(value);
      else if (common::IEquals(column, "lmi_type"))
        out[{place, "frame-relay lmi-type"}] = Single(value);
      else if (const std::string words = names->Words(column); !words.empty())
        out[{place, words}] = ColumnFact(column, value);
    }
  }
  for (const auto& map : net::tables::FrameMaps(t, device)) {
    if (!map.subInterface) {
      out[{Place::InterfaceNamed(map.interface), "frame-relay map " + map.destination}] =
          Read(Single(std::to_string(map.dlci) + (map.broadcast ? " broadcast" : "")));
      continue;
    }
    Place place = Place::InterfaceNamed(map.interface);
    place.sub = *map.subInterface;
    out[{place, "ip address"}] = AddressFact(AddressText(map.subAddress, map.subMask));
    for (const auto& sub : net::tables::SubInterfaceMapsOf(t, device, map.interface))
      if (sub.number == *map.subInterface)
        out[{place, "shutdown"}] = StateFact(sub.adminUp ? "no shutdown" : "shutdown");
    out[{place, "frame-relay interface-dlci"}] =
        Read(Single(map.interfaceDlci ? std::to_string(map.interfaceDlci) : ""));
    if (map.dlci) out[{place, "frame-relay map " + map.destination}] = Read(Single(std::to_string(map.dlci)));
  }
  for (const auto& r : net::tables::RoutingRecords(t)) {
    if (!common::IEquals(r.device, device)) continue;
    const Place place = Place::InterfaceNamed(r.interface);
    auto list = [](const std::optional<long long>& n) { return n ? std::to_string(*n) : std::string(); };
    out[{place, AccessGroupSetting(ListDirection::In)}] = Read(Single(list(r.inList)));
    out[{place, AccessGroupSetting(ListDirection::Out)}] = Read(Single(list(r.outList)));
    out[{place, "ip nat"}] = Read(Single(r.natInside ? "inside" : r.natOutside ? "outside" : ""));
  }
}

// The addresses a list entry matches, as a router holds them: the address
// masked by its wildcard, a host without a wildcard, the whole address
// space as "any".
std::string MatchText(const net::tables::AccessListEntryRow& e) {
  if (e.any) return "any";
  auto address = common::ParseIpv4(e.address);
  auto wildcard = e.wildcard.empty() ? std::optional<std::uint32_t>(0) : common::ParseIpv4(e.wildcard);
  if (!address || !wildcard) return e.address + (e.wildcard.empty() ? "" : " " + e.wildcard);
  if (*wildcard == 0xFFFFFFFFu) return "any";
  std::string text = common::FormatIpv4(*address & ~*wildcard);
  return *wildcard == 0 ? text : text + " " + common::FormatIpv4(*wildcard);
}

void ReadListsAndNat(store::Session& s, const std::string& device, DeviceFacts& out) {
  const store::Tables t = s.Tables();
  if (auto router = net::tables::RoutingDeviceNumber(t, device)) {
    // A list as it filters: the first entry that matches decides, so an
    // entry that matches what an earlier one matched (the same line typed
    // again) decides nothing.
    std::map<long long, std::vector<std::string>> lists;
    std::map<long long, std::set<std::string>> matched;
    for (const auto& e : net::tables::AccessListEntries(t, *router)) {
      const std::string match = MatchText(e);
      if (matched[e.list].insert(match).second) lists[e.list].push_back((e.deny ? "deny " : "permit ") + match);
    }
    for (auto& [number, entries] : lists)
      out[{Place::Named(PlaceKind::AccessList, std::to_string(number)), "entries"}] =
          Read(Many(FactShape::Ordered, std::move(entries)));
  }
  auto nat = net::tables::NatDeviceNumber(t, device);
  if (!nat) return;
  std::vector<std::string> inside, outside;
  for (const auto& st : net::tables::NatStatics(t, *nat)) {
    if (st.insideLocal && st.insideGlobal) inside.push_back(*st.insideLocal + " " + *st.insideGlobal);
    if (st.outsideGlobal && st.outsideLocal) outside.push_back(*st.outsideGlobal + " " + *st.outsideLocal);
  }
  if (!inside.empty()) out[{{}, "ip nat inside source static"}] = Read(Many(FactShape::Unordered, inside));
  if (!outside.empty()) out[{{}, "ip nat outside source static"}] = Many(FactShape::Unordered, outside);
  for (const auto& pool : net::tables::NatPools(t, *nat)) {
    const Place place = Place::Named(PlaceKind::NatPool, pool.name);
    out[{place, "addresses"}] = Read(
        Single(pool.first && pool.last ? *pool.first + " " + *pool.last + " netmask " + pool.mask.value_or("") : ""));
    out[{place, "ip nat inside source list"}] =
        Read(Single(pool.list ? std::to_string(*pool.list) + (pool.overload ? " overload" : "") : ""));
  }
}

// A classful process's statements as the router keeps them: each typed
// network stands for its class A, B or C network ("network 10.1.1.0" is
// "network 10.0.0.0"), once. What they cover is the network's to work out:
// an interface a learner adds inside a network a statement names is that
// statement's doing, never another setting.
Fact ClassfulStatements(const std::vector<net::Addr>& typed) {
  std::set<std::string> networks;
  for (net::Addr a : typed) {
    const auto major = net::MajorNetwork(a);
    networks.insert("network " + common::FormatIpv4(major ? major->network : a));
  }
  return Read(Many(FactShape::Unordered, {networks.begin(), networks.end()}));
}

// The routing statements: RIP's and EIGRP's as the router keeps them; for
// OSPF, what they cover on the device's interfaces (two statements that
// put the same interfaces in the same area read alike), and the area types
// it declares.
void ReadRouting(store::Session& s, const std::string& device, DeviceFacts& out) {
  const auto statements = net::KeptRoutingStatements(s.Tables(), device);
  if (!statements.Any()) return;
  if (!statements.rip.empty())
    out[{Place::Named(PlaceKind::RoutingProcess, "rip"), "network"}] = ClassfulStatements(statements.rip);
  if (!statements.eigrp.empty())
    out[{Place::Named(PlaceKind::RoutingProcess, "eigrp 1"), "network"}] = ClassfulStatements(statements.eigrp);
  const net::Network& n = net::CurrentModel(s).network;
  const net::Device* d = n.FindDevice(device);
  if (!d) return;
  std::vector<std::string> ospf;
  for (net::IfaceId id : d->interfaces) {
    const net::Interface& f = n.iface(id);
    if (net::Covers(f, net::Protocol::Ospf)) ospf.push_back(f.name + " in area " + std::to_string(*f.area));
  }
  if (!ospf.empty())
    out[{Place::Named(PlaceKind::RoutingProcess, "ospf 1"), "runs on"}] = Read(Many(FactShape::Unordered, ospf));
  for (const auto& [area, type] : statements.AreaTypes())
    out[{Place::Named(PlaceKind::RoutingProcess, "ospf 1"), "area " + std::to_string(area)}] =
        Read(Single(type == net::AreaType::TotallyStubby ? "stub no-summary"
                    : type == net::AreaType::Stub        ? "stub"
                                                         : ""));
  std::vector<std::string> links;
  for (const auto& v : statements.VirtualLinks())
    links.push_back("area " + std::to_string(v.area) + " " + common::FormatIpv4(v.routerId));
  if (!links.empty())
    out[{Place::Named(PlaceKind::RoutingProcess, "ospf 1"), "virtual-link"}] = Read(Many(FactShape::Unordered, links));
}

// Saved: the startup configuration is what saving now would write. Tried
// and undone, so reading changes nothing.
void ReadSaved(store::Session& s, const std::string& device, store::DeviceKind kind, DeviceFacts& out) {
  store::RouterVariables vars(*s.db, s.tables);
  std::string held = vars.Get("startup-config", device).value_or("");
  if (Unset(held)) {
    out[SavedKey()] = Single("");
    return;
  }
  std::string written;
  {
    common::Transaction tried(*s.db);
    commands::show::SaveStartupConfig(s, device, kind);
    written = vars.Get("startup-config", device).value_or("");
  }
  out[SavedKey()] = Single(held == written ? kSaved : kChangedSinceSaved);
}

}  // namespace

Place Place::Named(PlaceKind kind, std::string name) { return {kind, std::move(name), std::nullopt}; }

Place Place::InterfaceNamed(const std::string& name) {
  const auto dot = name.rfind('.');
  long long number = 0;
  if (dot != std::string::npos && common::ParseInt(name.substr(dot + 1), number))
    return {PlaceKind::Interface, name.substr(0, dot), number};
  return {PlaceKind::Interface, name, std::nullopt};
}

std::optional<Place> Place::MainInterface() const {
  if (kind != PlaceKind::Interface || !sub) return std::nullopt;
  return Place{kind, name, std::nullopt};
}

std::string Place::Name() const {
  if (kind == PlaceKind::Interface) return sub ? name + "." + std::to_string(*sub) : name;
  return Words();
}

std::string Place::Words() const {
  switch (kind) {
    case PlaceKind::Device:
      return "";
    case PlaceKind::AccessList:
      return "access-list " + name;
    case PlaceKind::Interface:
      return "interface " + Name();
    case PlaceKind::NatPool:
      return "ip nat pool " + name;
    case PlaceKind::Line:
      return "line " + name;
    case PlaceKind::RoutingProcess:
      return "router " + name;
    case PlaceKind::Vlan:
      return "vlan " + name;
  }
  return name;
}

const std::string& AccessGroupSetting(ListDirection direction) {
  static const std::string in = "ip access-group in", out = "ip access-group out";
  return direction == ListDirection::In ? in : out;
}

std::optional<ListDirection> AppliedListDirection(const std::string& setting) {
  for (ListDirection d : {ListDirection::In, ListDirection::Out})
    if (setting == AccessGroupSetting(d)) return d;
  return std::nullopt;
}

const char* DirectionWord(ListDirection direction) { return direction == ListDirection::In ? "in" : "out"; }

const FactKey& SavedKey() {
  static const FactKey key{{}, "startup configuration"};
  return key;
}

bool Fact::Same(const Fact& other) const {
  if (shape != other.shape || items.size() != other.items.size()) return false;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (!SameItem(items[i], other.items[i], caseMatters || other.caseMatters)) return false;
  return true;
}

bool Fact::OutOfService() const {
  if (!outOfService) return false;
  if (outOfService->empty()) return items.empty();
  return items.size() == 1 && common::IEquals(items[0], *outOfService);
}

bool Fact::PartOf(const Fact& goal) const {
  if (shape != goal.shape || items.empty() || items.size() >= goal.items.size()) return false;
  if (shape == FactShape::Ordered)
    return std::equal(items.begin(), items.end(), goal.items.begin(),
                      [&](const std::string& a, const std::string& b) { return SameItem(a, b, caseMatters); });
  if (shape == FactShape::Unordered)
    return std::all_of(items.begin(), items.end(), [&](const std::string& a) {
      return std::any_of(goal.items.begin(), goal.items.end(),
                         [&](const std::string& b) { return SameItem(a, b, caseMatters); });
    });
  return false;
}

std::string Fact::Text() const {
  if (items.empty())
    return shape == FactShape::Single ? "not set" : shape == FactShape::Ordered ? "no entries" : "none";
  const std::string value = common::Join(items, shape == FactShape::Ordered ? "; " : ", ");
  return idle.empty() ? value : value + " " + idle;
}

std::string FactName(const FactKey& key) {
  if (key.place.IsDevice()) return key.setting;
  if (key.place.kind == PlaceKind::Interface)
    return key.place.Name() + (key.setting == "shutdown" ? std::string() : " " + key.setting);
  // Its value says it: "line console 0: no login".
  if (key.setting == "login") return key.place.Words();
  if (key.setting == "entries") return key.place.Words();
  return key.place.Words() + ", " + key.setting;
}

bool IsPassword(const FactKey& key) {
  if (key.place.kind == PlaceKind::Line) return key.setting == "password";
  return key.place.IsDevice() &&
         (key.setting == "enable password" || key.setting == "enable secret" || key.setting == "vtp password");
}

DeviceFacts ReadDeviceFacts(store::Session& s) {
  const std::string device = s.pos.CurDeviceColumn;
  const store::DeviceKind kind = s.pos.CurDeviceKind;
  const bool router = kind == store::DeviceKind::Router;
  DeviceFacts out;
  ReadVariables(s, device, out);
  if (router) {
    ReadInterfaces(s, device, out);
    ReadListsAndNat(s, device, out);
    ReadRouting(s, device, out);
  }
  if (router || kind == store::DeviceKind::Switch) ReadSaved(s, device, kind, out);
  return out;
}

}  // namespace exam
