// A router's frame-relay maps and sub-interfaces: frame_device, frame_ip and
// frame_map joined, one row per map.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/Session.h"

namespace net::tables {

struct FrameMapRow {
  std::string interface;                  // the main interface the map is on
  std::optional<long long> subInterface;  // the sub-interface's number; none for a map of the main interface
  std::optional<std::string> subAddress, subMask, description;
  std::string destination;      // the far end's address
  long long dlci = 0;           // the map's DLCI; 0 when none
  long long interfaceDlci = 0;  // the one "frame-relay interface-dlci" gave; 0 when none
  bool broadcast = false;
  std::optional<std::string> type;  // none when no type was given
};

// The device's maps in table order.
std::vector<FrameMapRow> FrameMaps(store::Session& s, const std::string& device);

}  // namespace net::tables
