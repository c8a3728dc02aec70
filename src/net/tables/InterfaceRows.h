// A router interface's rows in route_ip, ospf_ip and eigrp_ip of the table
// set in force: its address, mask, line states and the link peer it names.
// The three tables always change together. "UA" and the other markers of
// "nothing here" stay inside; callers see std::optional.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/Db.h"
#include "net/Network.h"
#include "net/tables/MarkerValues.h"
#include "store/Tables.h"

namespace net::tables {

// True when route_ip holds the interface for device number `ref`.
bool HasInterfaceRow(store::Tables t, long long ref, const std::string& intName);

// True when the interface's int_status in route_ip is 1 (the first row of
// that name); false as well when there is no such row.
bool RoutingInterfaceUp(store::Tables t, long long ref, const std::string& intName);
bool RoutingInterfaceUp(store::Tables t, const std::string& device, const std::string& intName);
// The line state of the interface that holds `address` (its first row);
// false when no interface holds it.
bool AddressInterfaceUp(store::Tables t, const std::string& address);

// The interface's address in route_ip; nullopt when there is no row or the
// row holds no address.
std::optional<std::string> InterfaceAddress(store::Tables t, long long ref, const std::string& intName);
std::optional<std::string> InterfaceAddress(store::Tables t, const std::string& device, const std::string& intName);

// True when some interface of any router holds exactly `address`.
bool AnyInterfaceHoldsAddress(store::Tables t, const std::string& address);

// The address of `device`'s first addressed interface in table order.
std::optional<std::string> FirstInterfaceAddress(store::Tables t, const std::string& device);

struct InterfaceLink {
  std::string intName;
  bool up = false;
  std::optional<LinkPeer> peer;
};
// The interfaces of router `ref` with their cables, in table order.
std::vector<InterfaceLink> InterfaceLinksOf(store::Tables t, long long ref);

// An interface of a device with the address and mask it holds, each
// nullopt when it is no dotted quad.
struct InterfaceSubnet {
  std::string name;
  std::optional<std::uint32_t> address, mask;
};
std::vector<InterfaceSubnet> InterfaceSubnets(store::Tables t, long long ref);

struct NamedInterface {
  std::string device, interface;
};

// Every interface, of any device, whose route_ip row holds `address`.
std::vector<NamedInterface> InterfacesWithAddress(store::Tables t, const std::string& address);

// A route_ip row as the network model reads it, with its device's name.
// The peer columns are as stored, markers included: which of them name no
// peer is the model's rule.
struct RoutingRecord {
  std::string device, interface;
  std::optional<std::uint32_t> address, mask;  // each nullopt when it is no dotted quad
  std::string peerDevice, peerInterface;
  bool up = false, natInside = false, natOutside = false;
  std::optional<long long> inList, outList;
};
// Every route_ip row of a known device, by device and interface name, then
// address and line state: the same rows stored in another order read the
// same.
std::vector<RoutingRecord> RoutingRecords(store::Tables t);

// The interface's address and mask; nullopt stores "no address".
void WriteInterfaceAddress(store::Tables t, long long ref, const std::string& intName,
                           const std::optional<std::string>& address, const std::optional<std::string>& mask);

void WriteInterfaceStatus(store::Tables t, long long ref, const std::string& intName, bool up);

// Adds the rows of a new interface, up, to the three tables.
void InsertInterfaceRows(store::Tables t, long long ref, const std::string& intName);
// The interface's rows leave the three tables (an interface a command made,
// which no link names).
void RemoveInterfaceRows(store::Tables t, long long ref, const std::string& intName);

// Runs "UPDATE <table> SET <assignments> WHERE int_name = ? AND ref = ?" on
// the three tables, in the order route_ip, ospf_ip, eigrp_ip. `assignments`
// is fixed text of net::tables; every value travels in `values`.
void UpdateInterfaceRows(store::Tables t, const std::string& assignments, common::Params values,
                         const std::string& intName, long long ref);

struct InterfaceRecordRow {
  std::string deviceNumber;
  std::string deviceName;
  std::vector<common::Value> cells;  // every column of the interface table
};

// Every interface row of a protocol's tables with its device, each main
// interface before any sub-interface (serial0 before serial0.1), so that a
// network made again from these rows holds them in the order the commands
// made them: a sub-interface is made on its main interface. Sub-interfaces
// carry no index of their own.
std::vector<InterfaceRecordRow> InterfaceRowsMainFirst(store::Tables t, Protocol p);

}  // namespace net::tables
