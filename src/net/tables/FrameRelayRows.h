// The frame-relay tables of the routers: frame_device numbers the devices,
// frame_ip their serial interfaces (by "index"), and frame_map holds the
// static maps of a main interface (subint_num -1) and one row for each of
// its point-to-point sub-interfaces.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/tables/MarkerValues.h"
#include "store/Tables.h"

namespace net::tables {

// The frame_ip index of `intName` on `device` (the first row of that name);
// nothing when the frame-relay tables do not know the interface or its row
// holds no index.
std::optional<long long> FrameInterfaceIndex(store::Tables t, const std::string& device, const std::string& intName);

// True when a sub-interface of any device holds `address`.
bool SubInterfaceHoldsAddress(store::Tables t, const std::string& address);

// True when frame_map has a row (a map or a sub-interface) under the interface.
bool InterfaceHasFrameMap(store::Tables t, const std::string& device, const std::string& intName);

// The sub-interface's encapsulation; nullopt when it has no row.
std::optional<std::string> SubInterfaceEncapsulation(store::Tables t, const std::string& device,
                                                     const std::string& intName, long long subNum);

// Writes the setting `name`, a tree variable checked against the columns
// of frame_map, of the sub-interface.
void WriteSubInterfaceSetting(store::Tables t, long long frameIndex, long long subNum, const std::string& name,
                              const std::string& value);

// The sub-interface's own up/down setting, apart from its line.
void WriteSubInterfaceEnabled(store::Tables t, long long frameIndex, long long subNum, bool up);

// True when the interface `index` has the row of sub-interface `subIntNum`.
bool SubInterfaceMapExists(store::Tables t, long long index, long long subIntNum);

// True when `intName` of `device` has sub-interfaces, or a map of its own.
bool HasSubInterfaceMaps(store::Tables t, const std::string& device, const std::string& intName);
bool HasMainInterfaceMap(store::Tables t, const std::string& device, const std::string& intName);

// One static map: "frame-relay map <protocol> <address> <dlci> [broadcast]
// [<frame type>]".
struct FrameMap {
  std::string protocol, address;
  long long dlci = 0;
  bool broadcast = false;
  std::optional<std::string> frameType;
};

// True when a map of the interface, its own or a sub-interface's, carries `dlci`.
bool DlciInUse(store::Tables t, long long index, long long dlci);

void AddMainInterfaceMap(store::Tables t, long long index, const FrameMap& map);
// Removes the interface's own map that equals `map` in every column.
void RemoveMainInterfaceMap(store::Tables t, long long index, const FrameMap& map);

// A sub-interface has one map: setting it replaces the one it had.
void SetSubInterfaceMap(store::Tables t, long long index, long long subIntNum, const FrameMap& map);
// Takes the map off the sub-interface when it equals `map` in every
// column; the sub-interface keeps its row, address and DLCI.
void ClearSubInterfaceMap(store::Tables t, long long index, long long subIntNum, const FrameMap& map);

// "frame-relay interface-dlci" of a sub-interface.
void SetSubInterfaceDlci(store::Tables t, long long index, long long subIntNum, long long dlci);
// Its "no" form: the sub-interface carries no DLCI when it carried `dlci`.
void RemoveSubInterfaceDlci(store::Tables t, long long index, long long subIntNum, long long dlci);

// An interface that leaves frame relay: its own maps go, and its
// sub-interfaces keep their rows and addresses without a DLCI, a map or an
// encapsulation of their own.
void DropFrameRelayOfInterface(store::Tables t, long long index);

// The row of a new sub-interface, with every other column at its default.
void AddSubInterfaceMap(store::Tables t, long long index, long long subIntNum);
// The sub-interface's row, and with it its address, DLCI, map and settings.
void RemoveSubInterfaceMap(store::Tables t, long long index, long long subIntNum);

// The sub-interface's address in its map row; nothing stores "UA" in both columns.
void SetSubInterfaceMapAddress(store::Tables t, long long index, long long subIntNum,
                               const std::optional<AddressAndMask>& address);

struct SubInterfaceMap {
  long long number = 0;
  bool adminUp = true;  // its own "shutdown" leaves it up
};
// The sub-interfaces of `intName` on `device`, in table order.
std::vector<SubInterfaceMap> SubInterfaceMapsOf(store::Tables t, const std::string& device, const std::string& intName);

struct SubInterfaceOwner {
  std::string device, intName;
  long long subIntNum = 0;
};
// Every sub-interface whose map row holds exactly `address`.
std::vector<SubInterfaceOwner> SubInterfacesWithAddress(store::Tables t, const std::string& address);

// A router's maps and sub-interfaces as the shows list them, one per row.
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
std::vector<FrameMapRow> FrameMaps(store::Tables t, const std::string& device);

}  // namespace net::tables
