// One routing process's view of every router's interfaces, read at once
// from the process's routing table: which the process covers, which are
// up, and where their cables lead.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/Network.h"
#include "net/tables/MarkerValues.h"
#include "store/Session.h"

namespace net::tables {

struct ProcessInterface {
  std::string device, name;
  std::optional<std::string> address, mask;
  bool covered = false;  // a network statement of the process took it
  bool up = false;
  std::optional<LinkPeer> peer;
  std::optional<long long> area;  // OSPF's only
};

// Every router's interfaces, routers and interfaces in table order.
std::vector<ProcessInterface> ProcessInterfaces(store::Session& s, Protocol p);

}  // namespace net::tables
