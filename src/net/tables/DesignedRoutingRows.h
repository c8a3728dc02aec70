// A network drawn in the designer, staged for its export: its devices and
// their interfaces as rows of the routing tables (route_ip, ospf_ip,
// eigrp_ip and their device tables), from which the export file's records
// are written. The three protocols' tables always get the same rows.
#pragma once

#include <string>

#include "store/Tables.h"

namespace net::tables {

// Empties the device and interface tables of the three protocols.
void EmptyRoutingRows(store::Tables t);

// Device `number` of the drawing, in the three device tables.
void InsertDesignedDevice(store::Tables t, long long number, const std::string& name);

// A drawn interface: up, with its address and mask and the device and
// interface at the other end of its link as the drawing gives them (the
// markers of "none" included), and its number among the staged interfaces.
struct DesignedInterface {
  std::string name, address, mask, peerDevice, peerInterface;
  long long device = 0, index = 0;
};
void InsertDesignedInterface(store::Tables t, const DesignedInterface& f);

// A drawn sub-interface link end: the sub-interface `name` of device
// `device` and the sub-interface at the far end; the rest at the tables'
// defaults.
void InsertDesignedSubInterface(store::Tables t, long long device, const std::string& name,
                                const std::string& peerDevice, const std::string& peerInterface);

}  // namespace net::tables
