// The network model of the tables in force, kept between commands: built
// when first asked for, and built again after a write of anything it was
// read from (a host name, a banner or a password leaves it standing), a
// rollback, or a switch of the table set.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/Network.h"
#include "net/Routing.h"
#include "store/Session.h"

namespace net {

struct Model {
  explicit Model(Network network);
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;
  Network network;
  Routing routing;
  // What the model was read from, and how much of it had been written then.
  std::vector<std::size_t> read;
  common::Db::Stamp stamp;
};

const Model& CurrentModel(store::Session& s);

}  // namespace net
