// A router's interfaces as ospf_ip holds them for the OSPF shows: address,
// link, whether OSPF runs there, line state and area. The routing table
// and the link-state database are drawn from these rows as stored, one hop
// at a time, not from the model's routes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/Session.h"

namespace net::tables {

struct OspfInterfaceRow {
  std::string name;
  std::optional<std::string> address, mask, nextHop;  // nothing for a marker
  std::string peerDevice, peerInterface;              // as stored, markers included
  bool ospf = false;                                  // OSPF runs on the interface
  bool up = false;
  std::optional<long long> area;  // nothing: in no area
  std::string areaType;
  bool joinedToBackbone = false;
  bool virtualLink = false;  // the router's own flag, the same on each of its rows
};

// The rows of `device` in ospf_dev and ospf_ip, in table order.
std::vector<OspfInterfaceRow> OspfInterfaceRows(store::Session& s, const std::string& device);

// The areas of `device`'s interfaces in rout_dev and ospf_ip whatever the
// protocol, with each interface's area type, in table order; interfaces in
// no area are left out.
struct AreaOfInterface {
  long long area = 0;
  std::string type;
};
std::vector<AreaOfInterface> InterfaceAreasOfRouter(store::Session& s, const std::string& device);

}  // namespace net::tables
