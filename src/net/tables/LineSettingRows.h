// What the learner typed that decides a line's protocol, read for the
// whole network: each interface's encapsulation and dialer settings, each
// router's ISDN switch type and dialer list, and the frame-relay maps and
// DLCIs of every serial interface and sub-interface.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/Tables.h"

namespace net::tables {

// Device and interface names, lower case.
using InterfaceKey = std::pair<std::string, std::string>;
InterfaceKey KeyOfInterface(const std::string& device, const std::string& intName);

struct InterfaceLineSettings {
  std::string encapsulation;    // lower case: "hdlc", "ppp", "framerelay"
  bool dialerComplete = false;  // dialer destination, group and string all given
};

struct DeviceIsdnSettings {
  bool switchType = false;  // an ISDN switch type is set
  bool permitList = false;  // a dialer list that permits
};

// One static map of a main interface: the far address reached on a DLCI.
struct MainMap {
  std::string destination;
  long long dlci = 0;
};

struct SubInterfaceSettings {
  bool adminUp = true;           // its own "shutdown" left it up
  std::vector<long long> dlcis;  // from frame-relay interface-dlci and its map
};

struct LineSettings {
  std::map<InterfaceKey, InterfaceLineSettings> interfaces;
  std::map<std::string, DeviceIsdnSettings> devices;           // lower case
  std::map<InterfaceKey, std::vector<MainMap>> mainMaps;       // by main interface
  std::map<InterfaceKey, SubInterfaceSettings> subInterfaces;  // by sub-interface ("serial0.1")
};

LineSettings ReadLineSettings(store::Tables t);

}  // namespace net::tables
