// What OSPF routers remember from one change to the next, which no
// configuration holds: the router id each process took when it started,
// kept until the process is removed or the router is reset though the
// address that gave it goes; and on each broadcast network the designated
// router and backup sitting there. The election is not pre-emptive: a router
// that comes up where both roles are held takes neither, whatever its id;
// the DR leaving hands its role to the backup and a new backup is elected;
// an election is held only for a role that is empty.
//
// The memory is reconciled with the network whenever the model is built,
// at the first look after a change. Between two looks, the router a line is
// typed on notices at once what the line did to its own place on a network
// (Leave, Forget): a role it leaves passes on then, among the routers last
// seen there. So a DR shut and opened again between two looks comes back to
// the roles the others took meanwhile, as it would on a real network.
//
// The memory is a value: a change makes a new one (the console undoes a
// line that fails by putting the old one back).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/Network.h"
#include "net/OspfSegments.h"
#include "net/Routing.h"

namespace net {

class OspfMemory {
 public:
  OspfMemory() = default;
  // The routers of a network just loaded, whose processes came with it,
  // with the ids the load gives them (by lower-case device name).
  explicit OspfMemory(std::map<std::string, Addr> loadedRouterIds) : routerIds_(std::move(loadedRouterIds)) {}

  // --- When the model is built ---

  // Gives each router that runs an OSPF process its id: the one the process
  // keeps, else the one it starts with now, its worked-out id. A process
  // without an id does not start, and one that no longer runs is forgotten.
  void KeepRouterIds(Network& n);

  // The broadcast networks' roles: kept while their holders stay, the
  // backup promoted where the DR left, elected where a role is empty (the
  // highest router id, then the highest address on the network).
  OspfSegments Elect(const Network& n, const Routing& r);

  // --- Between two builds ---

  // Whether the router runs a process the memory holds.
  bool Knows(const std::string& device) const;

  // Where the router took part on a broadcast network when last seen, with
  // what put it there.
  struct Place {
    std::string interface;  // lower case
    Addr address = 0, mask = 0;
    long long area = 0;
    bool stub = false;
  };
  std::vector<Place> PlacesOf(const std::string& device) const;

  // The interface leaves its network: a role it held passes on at once.
  void Leave(const std::string& device, const std::string& interface);
  // The router's process stops or the router reloads: its id goes, and it
  // leaves every network it sat on.
  void Forget(const std::string& device);

 private:
  using Key = std::pair<std::string, std::string>;  // device and interface, lower case
  struct Member {
    Key key;
    Addr routerId = 0;
    Place place;
  };
  struct Sitting {
    std::vector<Member> members;
    std::optional<Key> dr, bdr;
  };
  std::map<std::string, Addr> routerIds_;  // by lower-case device name
  std::vector<Sitting> sittings_;
  std::map<std::string, std::vector<std::size_t>> sittingsOf_;  // by lower-case device name

  // The member the next election picks, other than `except`.
  static std::optional<Key> Elected(const Sitting& s, const std::optional<Key>& except);
};

}  // namespace net
