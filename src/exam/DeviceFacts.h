// What a device of the lab console's network holds, fact by fact: each
// setting a learner's lines can leave on it, named where a learner finds it
// (the device, an interface, a line, an access list, a routing process) and
// read from the simulator's tables and network model, never from the words
// that were typed. Two configurations that a device holds alike read alike:
// "deny any" and "deny 0.0.0.0 255.255.255.255", two OSPF statements that
// put the same interfaces in the same area.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "store/Session.h"

namespace exam {

// The kinds of place a setting stands on, in the order the console lists
// their settings.
enum class PlaceKind {
  Device,          // the device itself
  AccessList,      // by number
  Interface,       // an interface, port, VLAN interface or sub-interface
  NatPool,         // by name
  Line,            // "console 0", "vty 0 4", "aux 0"
  RoutingProcess,  // "rip", "eigrp 1", "ospf 1"
  Vlan,            // by number
};

// Where a setting stands, by kind and by the name the device gives it.
struct Place {
  PlaceKind kind = PlaceKind::Device;
  std::string name;              // "Serial0", "FastEthernet0/1", "Vlan1", "10", "rip"; empty for the device
  std::optional<long long> sub;  // an interface's sub-interface number
  static Place Named(PlaceKind kind, std::string name);
  // An interface as a table names it: "Serial0.1" is sub-interface 1 of Serial0.
  static Place InterfaceNamed(const std::string& name);

  bool IsDevice() const { return kind == PlaceKind::Device; }
  // The interface a sub-interface is on; nullopt for any other place.
  std::optional<Place> MainInterface() const;
  // As the console names it to a learner: an interface by its name alone
  // ("Serial0.1"), another place as the line that enters it.
  std::string Name() const;
  // The words that enter or make it in configuration mode ("interface
  // Serial0.1", "access-list 10", "router rip"); empty for the device.
  std::string Words() const;
  friend auto operator<=>(const Place&, const Place&) = default;
};

// The way an access list applied to an interface filters.
enum class ListDirection { In, Out };
// The interface's setting that applies a list that way, and back.
const std::string& AccessGroupSetting(ListDirection direction);
std::optional<ListDirection> AppliedListDirection(const std::string& setting);
// "in" or "out", as typed after the list.
const char* DirectionWord(ListDirection direction);

struct FactKey {
  Place place;
  std::string setting;
  friend auto operator<=>(const FactKey&, const FactKey&) = default;
};

enum class FactShape {
  Single,     // one value, or none when unset
  Ordered,    // entries whose order counts (an access list's)
  Unordered,  // members whose order does not (the interfaces a process runs on)
};

struct Fact {
  FactShape shape = FactShape::Single;
  std::vector<std::string> items;  // Unordered: sorted
  // Names, passwords and texts are the device's as typed; any other value
  // (a number, an address, a keyword's choice) reads the same in any case.
  bool caseMatters = false;
  // The network reads the setting: what it holds changes what the devices
  // do (an encapsulation, an applied list), where a description or a
  // password changes nothing a packet meets. A guided lab judges every such
  // setting on the places its instructions configure.
  bool networkReads = false;
  // The network reads it only to weigh one route against another (a link's
  // bandwidth, which costs and metrics follow): it changes which way a
  // packet takes, never whether it gets there, so a guided lab holds a
  // learner to it only where an instruction asks for it.
  bool weighsRoutesOnly = false;
  // The router as a whole reads it: without it, it forwards nothing and
  // runs no routing process ("no ip routing"). A guided lab holds it on
  // every router an instruction configures for the network.
  bool wholeRouter = false;
  // The value that leaves its place out of service ("shutdown", or no
  // address: "" for unset), for a setting that puts a place into service.
  std::optional<std::string> outOfService;
  // Where the value stands when it does nothing there ("on a trunk", for an
  // access VLAN); empty while it takes effect.
  std::string idle;
  // Where a value of this setting takes effect ("on an access port"), for a
  // setting that does nothing elsewhere.
  std::string takesEffect;

  // The same value, whether or not it takes effect.
  bool Same(const Fact& other) const;
  // Holds what `goal` asks: the same value, taking effect as the goal's does.
  bool Holds(const Fact& goal) const { return Same(goal) && (idle.empty() || !goal.idle.empty()); }
  // It leaves its place out of service: nothing passes there.
  bool OutOfService() const;
  // Another value that a device holding `goal` would still need more lines
  // for: the first entries of its list, some of its members.
  bool PartOf(const Fact& goal) const;
  // The value as the console names it, with where it stands where it does
  // nothing ("10 on a trunk").
  std::string Text() const;
};

using DeviceFacts = std::map<FactKey, Fact>;

// Whether the device's startup configuration holds what it runs: unset
// where nothing was saved. A guided lab that asks for a save judges it by
// the settings the save left (LabProgress); read alone, it compares the
// saved text with what saving now would write.
const FactKey& SavedKey();
inline constexpr const char* kSaved = "saved";
inline constexpr const char* kChangedSinceSaved = "changed since it was saved";

// "Serial0 ip address", "access-list 10", "host name"; a setting whose value
// names it goes by its place alone ("Serial0: shutdown", "line console 0:
// no login").
std::string FactName(const FactKey& key);

// A password or secret the device keeps: a line's, privileged mode's, VTP's.
bool IsPassword(const FactKey& key);

// Every fact of the device the session's console is on, from the table set
// in force.
DeviceFacts ReadDeviceFacts(store::Session& s);

}  // namespace exam
