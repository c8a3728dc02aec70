// The network model of the tables in force, kept between commands: built
// when first asked for, and built again after a write of anything it was
// read from (a host name, a banner or a password leaves it standing), a
// rollback, or a switch of the table set. What the routers remember between
// changes (OspfMemory.h) lives beside it in the session: each build
// reconciles with it, and a reset or a load of the network forgets it.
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
  // `network` has its router ids from `memory` already; the roles on its
  // broadcast networks are reconciled with `memory` here.
  Model(Network network, OspfMemory& memory);
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;
  Network network;
  Routing routing;
  OspfSegments ospf;
  // What the model was read from, and how much of it had been written then.
  std::vector<std::size_t> read;
  common::Db::Stamp stamp;
};

const Model& CurrentModel(store::Session& s);

// A line typed at the console has run. The router it was typed on notices at
// once what the line did to its OSPF process and to its own places on
// broadcast networks (its interface shut, readdressed or moved to another
// area, its process removed); the other routers, and what happens on other
// devices, are seen at the next look. Costs the line's router alone.
void NoteTypedLine(store::Session& s);

// The router reloads: its OSPF process starts again with a new id, and it
// comes back to its networks as a newcomer.
void ResetRouter(store::Session& s, const std::string& device);

// A network was just loaded into the live tables (the loaded file's kind in
// s.LastLoadKind): the OSPF processes that came with it start with the ids
// the load gives them, a configuration file's own and, for an exported
// network, each router's highest address; a lab's routers, and processes
// typed later, choose theirs when they start.
void RememberLoadedRouterIds(store::Session& s);

}  // namespace net
