// The settings a router keeps per interface (int_det under int_device, and
// the OSPF copy in ospf_ip under ospf_dev), as the shows read them.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/Session.h"

namespace net::tables {

// Every column of one row by name, as stored: the show templates name any
// column. Empty when there is no row.
struct NamedColumns {
  std::vector<std::pair<std::string, std::string>> columns;
  // Names compared without regard to case; none when there is no such column.
  std::optional<std::string> Get(const std::string& name) const;
};

// The first int_det row of the device's interface.
NamedColumns InterfaceSettings(store::Session& s, const std::string& device, const std::string& intName);
// The first ospf_ip row of the device's interface, with its ospf_dev columns.
NamedColumns OspfInterfaceSettings(store::Session& s, const std::string& device, const std::string& intName);

struct InterfaceSettingRow {
  std::string name;
  std::optional<std::string> address, mask, description;  // none while unassigned
  std::string line, prot, encapsulation;
};
// The device's interfaces in table order.
std::vector<InterfaceSettingRow> DeviceInterfaceSettings(store::Session& s, const std::string& device);

// The interface's encapsulation and line state; none when it has no row.
std::optional<std::string> InterfaceEncapsulation(store::Session& s, const std::string& device,
                                                  const std::string& intName);
std::optional<std::string> InterfaceLineState(store::Session& s, const std::string& device, const std::string& intName);

}  // namespace net::tables
