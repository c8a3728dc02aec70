// The twelve twinned tables: one name each for the live network and for the
// default network (`_def`). They switch together; nothing else makes their names.
#pragma once

#include <string>

namespace store {

enum class TableSet { Default, Live };

enum class Tbl {
  RouterVariables,
  RoutDev,
  RouteIp,
  OspfDev,
  OspfIp,
  EigrpDev,
  EigrpIp,
  NatDev,
  NatInout,
  FrameDevice,
  FrameIp,
  FrameMap,
};

// "route_ip" or "route_ip_def".
const std::string& TableName(TableSet set, Tbl table);

}  // namespace store
