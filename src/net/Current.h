// The network of the tables in force as it stands after the last line, kept
// in the session as one NetworkState: its model, built when first asked for
// and built again after a write of anything it was read from (a host name,
// a banner or a password leaves it standing), a rollback, or a switch of the
// table set; and what its routers remember between changes (OspfMemory.h),
// which no table holds, reconciled with the network at each build. A reset
// or a load of the network forgets it.
//
// The network settles after every typed line, as it would while the learner
// types: a line that changes what the routers see (a process started or
// removed, an interface up or down, an address, a statement, a loopback, a
// switch port) is taken in before the next line, whether or not anything is
// shown in between and whichever device the next line is typed on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Network.h"
#include "net/OspfMemory.h"
#include "net/OspfSegments.h"
#include "net/Routing.h"
#include "store/Session.h"

namespace net {

struct Model {
  // `network` has its router ids from `memory` already; the views of its
  // broadcast networks are reconciled with `memory` here.
  Model(Network network, OspfMemory& memory);
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;
  Network network;
  Routing routing;
  // Each router's view of the broadcast networks OSPF runs on.
  const OspfSegments& ospf;
  // What the model was read from, and how much of it had been written then.
  std::vector<std::size_t> read;
  common::Db::Stamp stamp;
};

// What the session keeps of the network from one line to the next. A value:
// a change makes a new one, so that a line undone puts the old one back.
struct NetworkState {
  // The model as last built, and the tables it was read from.
  std::shared_ptr<const Model> model;
  store::TableSet tables = store::TableSet::Default;
  const common::Db* db = nullptr;
  // What the routers remember, as they took in the network the model was
  // built from.
  OspfMemory ospf;
};

const Model& CurrentModel(store::Session& s);

// What a typed line did to the OSPF process of the router it was typed on.
enum class OspfProcessLine {
  None,
  Entered,  // the console stands in the process: `router ospf N` starts it
  Removed,  // `no router ospf N`
};

// A line typed at the console has run: the network takes in what it
// changed. A process entered for the first time takes its router id from
// the network as it stands; one removed leaves its networks at once. A line
// that changes nothing the network is read from costs no build, nor does
// one while no router runs OSPF (the model is then read at the next look).
void SettleAfterLine(store::Session& s, OspfProcessLine line);

// The router reloads: its OSPF process starts again with a new id, and it
// comes back to its networks as a newcomer.
void ResetRouter(store::Session& s, const std::string& device);

// A network was just loaded into the live tables (the loaded file's kind in
// s.LastLoadKind): the OSPF processes that came with it start together, a
// configuration file's with the ids it stored, an exported network's and a
// lab's each with its router's id as the loaded network gives it; then one
// election is held on each broadcast network.
void StartLoadedRouters(store::Session& s);

// The model is read again at the next look, as after a change, the routers
// keeping what they remember (for measuring a build).
void DropModel(store::Session& s);

}  // namespace net
