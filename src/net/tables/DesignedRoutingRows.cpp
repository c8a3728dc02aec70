/*
 * Each function writes the same row into the RIP, OSPF and EIGRP tables in turn, so the three stay
 * identical. EmptyRoutingRows clears the staged tables; the insert functions add one device,
 * interface or sub-interface per call.
 */
#include "net/tables/DesignedRoutingRows.h"

#include "net/tables/DeviceRows.h"
#include "net/tables/RoutingProtocolRows.h"

namespace net::tables {

namespace {

constexpr Protocol kProtocols[] = {Protocol::Rip, Protocol::Ospf, Protocol::Eigrp};

}  // namespace

void EmptyRoutingRows(store::Tables t) {
  for (auto p : kProtocols) t.db->Exec("DELETE FROM " + t.T(DeviceTable(p)));
  // The device tables are emptied before the interface tables.
  for (auto p : kProtocols) t.db->Exec("DELETE FROM " + t.T(InterfaceTable(p)));
}

void InsertDesignedDevice(store::Tables t, long long number, const std::string& name) {
  for (auto p : kProtocols) InsertDeviceRow(t, p, number, name);
}

void InsertDesignedInterface(store::Tables t, const DesignedInterface& f) {
  for (auto p : kProtocols)
    t.db->Exec("INSERT INTO " + t.T(InterfaceTable(p)) +
                   " (int_name, ip, mask, next_hop_devname, next_hop_intname, int_status, ref, \"index\") "
                   "VALUES (?, ?, ?, ?, ?, 1, ?, ?)",
               {f.name, f.address, f.mask, f.peerDevice, f.peerInterface, f.device, f.index});
}

void InsertDesignedSubInterface(store::Tables t, long long device, const std::string& name,
                                const std::string& peerDevice, const std::string& peerInterface) {
  for (auto p : kProtocols)
    t.db->Exec("INSERT INTO " + t.T(InterfaceTable(p)) +
                   " (int_name, next_hop_devname, next_hop_intname, ref) VALUES (?, ?, ?, ?)",
               {name, peerDevice, peerInterface, device});
}

}  // namespace net::tables
