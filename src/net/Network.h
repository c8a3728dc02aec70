// The network as the engine and the shows see it: devices, their interfaces
// and sub-interfaces, links, switched segments, routing processes, access
// lists and NAT, with integer ids. The tables' markers ("UA", "nill",
// "Unassigned", -1, protocol letters) end at this boundary: what is unset is
// an empty optional here, and a protocol is an enum.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "net/InterfaceKind.h"
#include "store/DeviceKind.h"
#include "store/Protocol.h"

namespace net {

using Addr = std::uint32_t;
using DeviceId = int;
using IfaceId = int;
using SegmentId = int;

using store::Protocol;
constexpr int kProtocols = 3;
inline int Index(Protocol p) { return static_cast<int>(p); }

enum class AreaType { Normal, Stub, TotallyStubby };

// A switch port's trunking as set: `switchport mode trunk`; a 2950's port
// left in its default mode, which negotiates ("Administrative Mode:
// dynamic"); or a port that never trunks (a 1912's).
enum class PortMode { Access, Dynamic, Trunk };

// An interface's line as its shows call it: shut down by its own setting,
// down (no cable, its main interface down, no carrier from the far end),
// or up.
enum class LineStatus { Up, Down, AdministrativelyDown };

// A frame-relay circuit of an interface: its DLCI and the interface at the
// other end of it.
struct Circuit {
  long long dlci = 0;
  int far = 0;
};

struct Subnet {
  Addr network = 0, mask = 0;
  bool Contains(Addr a) const { return (a & mask) == network; }
  friend bool operator==(const Subnet&, const Subnet&) = default;
};

struct Interface {
  IfaceId id = 0;
  DeviceId device = 0;
  std::string name;
  InterfaceKind kind = InterfaceKind::Unknown;
  std::optional<Addr> address;  // with `mask`, or neither
  Addr mask = 0;
  bool up = false;  // its own setting: not shut down
  // Worked out from the settings of both ends (LineProtocol.h): the line,
  // and the line protocol, which alone lets it send and receive.
  LineStatus status = LineStatus::Down;
  bool protocolUp = false;
  std::optional<IfaceId> main;  // a sub-interface's main interface
  // The interface at the far end of its cable; a sub-interface's: the one a
  // frame relay link drawn in the designer joins it to.
  std::optional<IfaceId> peer;
  // A sub-interface whose drawn far end was removed and is named still: the
  // main interface that far end sat on, which stays on the cloud with it.
  std::optional<IfaceId> removedFarMain;
  // Frame relay rides circuits, not the cable: a main interface with maps
  // or a sub-interface reaches the far ends of its circuits.
  bool frameRelay = false;
  std::vector<Circuit> circuits;
  // A circuit end: the cloud reports its circuits active, its own access
  // line and the far end's both up for frame relay (LineProtocol.h).
  bool pvcActive = false;
  std::optional<long long> inAcl, outAcl;
  bool natInside = false, natOutside = false;
  std::optional<long long> bandwidth;      // kbit/s, where `bandwidth` was typed
  std::array<bool, kProtocols> covered{};  // which routing processes run on it
  std::optional<long long> area;           // OSPF area, while OSPF covers it
  AreaType areaType = AreaType::Normal;
  // Switch ports: the access VLAN, or every VLAN on a trunk. A port is a
  // trunk as it works (SwitchInterfaces.h): set so, or negotiated.
  int vlan = 1;
  bool trunk = false;
  PortMode portMode = PortMode::Access;
  bool switchPort = false;
  SegmentId segment = -1;  // the switched segment (or cable) it sits on; -1: none

  std::optional<Subnet> subnet() const {
    if (!address) return std::nullopt;
    return Subnet{*address & mask, mask};
  }
};

// "area N virtual-link ID": a virtual link through transit area N to the
// router whose id is ID; in force when that router asks for it in turn.
struct VirtualLinkRequest {
  long long area = 0;
  Addr routerId = 0;
};

struct Device {
  DeviceId id = 0;
  std::string name;  // the device's column name, as the tables key it
  long long number = 0;
  store::DeviceKind kind = store::DeviceKind::None;
  std::vector<IfaceId> interfaces;  // ordered by name
  std::optional<Addr> gateway;
  // "ip routing": without it a router forwards nothing and runs no routing
  // process, and answers only for itself.
  bool routing = true;
  std::vector<VirtualLinkRequest> virtualLinks;
  // It runs an OSPF process: a network statement of OSPF is kept.
  bool ospfProcess = false;
  // It runs EIGRP: a network statement of EIGRP is kept.
  bool eigrpProcess = false;
  // The router id: its highest loopback address, else the highest address
  // of an interface that is up; none without one. An OSPF process keeps the
  // id it started with (OspfMemory.h).
  std::optional<Addr> routerId;
};

struct AclEntry {
  bool any = false;
  Addr address = 0, wildcard = 0;
  bool deny = false;
};
using AccessList = std::vector<AclEntry>;

struct NatStatic {
  Addr insideLocal = 0, insideGlobal = 0;
};
struct NatPool {
  Addr first = 0, last = 0;
  long long acl = 0;
};
struct Nat {
  std::vector<NatStatic> statics;
  std::vector<NatPool> pools;
};

class Network {
 public:
  std::vector<Device> devices;  // ordered by name
  std::vector<Interface> interfaces;
  // Members of each segment: every interface that sends and receives there
  // (router and PC interfaces, switch management interfaces), by id.
  std::vector<std::vector<IfaceId>> segments;
  // The VLANs that exist, in number order: VLAN 1 and each one the switches'
  // VLAN table holds. A trunk carries every one of them: none is pruned or
  // kept off a trunk.
  std::vector<int> vlans;

  const Device* FindDevice(const std::string& name) const;
  const Interface* FindInterface(DeviceId d, const std::string& name) const;
  // The interfaces that hold `a`, in id order.
  std::vector<IfaceId> Holders(Addr a) const;
  // Its line protocol is up: it sends and receives.
  bool Usable(const Interface& f) const { return f.protocolUp; }
  // The list `number` of `device`; nullptr when none is configured.
  const AccessList* FindAccessList(DeviceId device, long long number) const;
  const Nat* FindNat(DeviceId device) const;
  const Interface& iface(IfaceId id) const { return interfaces[static_cast<std::size_t>(id)]; }
  const Device& device(DeviceId id) const { return devices[static_cast<std::size_t>(id)]; }

  // Filled by the builder.
  std::unordered_map<std::string, DeviceId> byName;  // lower case
  std::unordered_multimap<Addr, IfaceId> byAddress;
  std::unordered_map<long long, AccessList> accessLists;  // key: device id * 2^32 + number
  std::unordered_map<DeviceId, Nat> nat;
  static long long AclKey(DeviceId d, long long number) { return (static_cast<long long>(d) << 32) + number; }
};

// A standard list's verdict for a source address: the first matching entry
// decides, and a list with entries denies what none of them matches. A list
// that is applied but holds no entry lets everything pass, as an applied
// list that was never written does.
bool Permits(const AccessList* list, std::optional<Addr> source);
// Whether a list selects an address (NAT pools): only a matching permit does.
bool Selects(const AccessList* list, Addr address);

}  // namespace net
