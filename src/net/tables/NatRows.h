// A router's NAT rows: its nat_dev entry, static translations (nat_inout),
// address pools (nat_pool) and the inside and outside marks of its
// interfaces in the routing tables.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/Tables.h"

namespace net::tables {

enum class NatSide { Inside, Outside };

// The device's number in nat_dev; nullopt when it has no row there.
std::optional<long long> NatDeviceNumber(store::Tables t, const std::string& device);

// A static translation of one side, added as a row of its own (the NAT
// command adds none that the router keeps already).
void AddNatStatic(store::Tables t, long long natDevice, NatSide side, const std::string& local,
                  const std::string& global);

// "no ip nat inside|outside source static LOCAL GLOBAL": that translation
// goes, every row of it, and no other.
void RemoveNatStatic(store::Tables t, long long natDevice, NatSide side, const std::string& local,
                     const std::string& global);

struct NatStaticRow {
  std::optional<std::string> insideLocal, insideGlobal, outsideLocal, outsideGlobal;
};
// In table order.
std::vector<NatStaticRow> NatStatics(store::Tables t, long long natDevice);

struct InsideStaticOfDevice {
  std::string device, insideLocal, insideGlobal;  // as stored
};
// Every router's static translations, inside side, by device name then
// addresses, whatever order they were stored in.
std::vector<InsideStaticOfDevice> InsideStatics(store::Tables t);

// Marks the interface as the given side and clears the other: an interface
// is inside or outside, never both.
void MarkNatSide(store::Tables t, long long router, const std::string& intName, NatSide side);
// "no ip nat inside|outside": the interface is no longer that side (an
// interface of the other side stays so).
void UnmarkNatSide(store::Tables t, long long router, const std::string& intName, NatSide side);
// The router's interfaces marked as that side, in table order.
std::vector<std::string> NatSideInterfaces(store::Tables t, long long router, NatSide side);

// The range and the list fill one row per pool and device, whichever comes
// first; each sets only its own part. The list's line says whether the
// hosts share the pool's addresses by port (overload).
void SetNatPoolList(store::Tables t, long long natDevice, const std::string& pool, long long list, bool overload);
void SetNatPoolRange(store::Tables t, long long natDevice, const std::string& pool, const std::string& first,
                     const std::string& last, const std::string& mask);

// "no ip nat pool NAME" takes the range off the pool's row, "no ip nat inside
// source list N pool NAME" its list (when it is list N); a row left with
// neither goes.
void ClearNatPoolRange(store::Tables t, long long natDevice, const std::string& pool);
void ClearNatPoolList(store::Tables t, long long natDevice, const std::string& pool, long long list);

struct NatPoolRow {
  std::string name;
  std::optional<std::string> first, last, mask;
  std::optional<long long> list;  // none until "ip nat inside source list" names one
  bool overload = false;
};
// In table order.
std::vector<NatPoolRow> NatPools(store::Tables t, long long natDevice);

struct PoolOfDevice {
  long long natDevice = 0;
  std::string first, last;  // as stored
  long long list = 0;
};
// Every router's pools, by device number, pool name and first address.
std::vector<PoolOfDevice> PoolsOfAllDevices(store::Tables t);

}  // namespace net::tables
