// The eleven record sections of a configuration file, in the order the file
// holds them after the description, each with the table its records carry.
#pragma once

#include <string_view>
#include <utility>

#include "configfiles/ConfigText.h"
#include "net/tables/RecordRows.h"

namespace configfiles {

inline constexpr std::pair<std::string_view, net::tables::RecordTable> kRecordSections[] = {
    {marker::kVlan, net::tables::RecordTable::Vlans},
    {marker::kMac, net::tables::RecordTable::MacEntries},
    {marker::kPortSecurity, net::tables::RecordTable::PortSecurity},
    {marker::kFrameMap, net::tables::RecordTable::FrameMaps},
    {marker::kIntDevice, net::tables::RecordTable::InterfaceDevices},
    {marker::kIntDet, net::tables::RecordTable::InterfaceSettings},
    {marker::kVirtualLink, net::tables::RecordTable::OspfDevices},
    {marker::kNatDevice, net::tables::RecordTable::NatDevices},
    {marker::kNatMapping, net::tables::RecordTable::NatStatics},
    {marker::kAccessList, net::tables::RecordTable::AccessLists},
    {marker::kNatPool, net::tables::RecordTable::NatPools},
};

}  // namespace configfiles
