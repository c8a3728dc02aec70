/*
 * Builds the names of the twelve twinned tables once, on first use. Every call after that returns
 * a reference to the same string.
 */
#include "store/TableSet.h"

#include <array>

namespace store {

namespace {
constexpr const char* kLive[] = {"routervariables", "rout_dev", "route_ip",  "ospf_dev",     "ospf_ip",  "eigrp_dev",
                                 "eigrp_ip",        "nat_dev",  "nat_inout", "frame_device", "frame_ip", "frame_map"};
}

const std::string& TableName(TableSet set, Tbl table) {
  // Row 0 holds each live name with "_def" added and row 1 the live name itself. The order of Tbl
  // must match the order of kLive.
  static const auto names = [] {
    std::array<std::array<std::string, 12>, 2> n;
    for (int i = 0; i < 12; ++i) {
      n[0][i] = std::string(kLive[i]) + "_def";
      n[1][i] = kLive[i];
    }
    return n;
  }();
  return names[set == TableSet::Live ? 1 : 0][static_cast<int>(table)];
}

}  // namespace store
