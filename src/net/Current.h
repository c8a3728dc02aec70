// The network model of the tables in force, kept between commands: built
// when first asked for, and built again after any write to the database or
// a switch of the table set.
#pragma once

#include <cstdint>
#include <memory>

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
};

const Model& CurrentModel(store::Session& s);

}  // namespace net
