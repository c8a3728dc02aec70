// What OSPF routers remember from one change to the next, which no
// configuration holds: the router id each process took when it started,
// kept until the process is removed or the router is reset though the
// address that gave it goes; and on each broadcast network who each router
// there takes for designated router and backup, with the routers it heard
// (OspfElection.h). The election is not pre-emptive: a router that comes up
// where both roles are held takes neither, whatever its id; the DR leaving
// hands its role to the backup and a new backup is elected; an election is
// held only for a role that is empty, among the routers there at that moment.
//
// The network settles after every line that changes what it is read from
// (Current.h), so the memory follows the network as the learner types it,
// line by line, whether or not anything is shown in between.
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
#include "net/WayGraph.h"

namespace net {

class OspfMemory {
 public:
  OspfMemory() = default;
  // The processes of a network just loaded, with the ids the load gives
  // them (by lower-case device name).
  explicit OspfMemory(const std::map<std::string, Addr>& loadedRouterIds);

  // --- As the learner types ---

  // `router ospf N`: the process starts with `id`, the router's id as the
  // network stands; without one it waits for the first address to come up.
  void Start(const std::string& device, std::optional<Addr> id);
  // The process is removed or the router reloads: its id goes, and every
  // role it held on a network passes on at once among the routers left.
  void Forget(const std::string& device);

  // Whether the router's process has started.
  bool Knows(const std::string& device) const;
  // No process has started anywhere: there is nothing to follow.
  bool Empty() const { return processes_.empty(); }

  // --- When the model is built ---

  // Gives each router that runs an OSPF process its id: the one the process
  // keeps, else the one it starts with now, the router's worked-out id. A
  // process without an id does not run yet. A process that no longer runs
  // (its router without `ip routing`, or gone) is forgotten; one started
  // and still waiting for its network statements is kept.
  void KeepRouterIds(Network& n);

  // Each router's view of the broadcast networks it takes part in, from the
  // routers it is two-way with (`ospfNeighbours`: each router's OSPF
  // adjacencies): a view is kept while its router stays where it was (same
  // interface, address, mask, area and stub flag) and elected again from
  // what its neighbours declare, the backup promoted where the DR left; a
  // router that comes or comes back starts as a newcomer.
  OspfSegments Elect(const Network& n, const std::vector<std::vector<Adjacency>>& ospfNeighbours);

 private:
  // Where a router took part on a broadcast network, with what put it there.
  struct Place {
    Addr address = 0, mask = 0;
    long long area = 0;
    bool stub = false;
    bool operator==(const Place&) const = default;
  };
  using Key = std::pair<std::string, std::string>;  // device and interface, lower case
  // A router's interface on a broadcast network: its view and the routers
  // it heard, as the last change left them.
  struct Member {
    Key key;
    Addr routerId = 0;
    Place place;
    std::optional<Key> dr, bdr;
    std::vector<Key> hears;
  };
  // Each started process's id, by lower-case device name; none while it waits.
  std::map<std::string, std::optional<Addr>> processes_;
  std::vector<Member> members_;  // in the order of the model's interfaces
};

}  // namespace net
