// The interface rows of the three protocol tables, read whole or by name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Db.h"
#include "store/Session.h"

namespace net::tables {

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
std::vector<InterfaceRecordRow> InterfaceRowsMainFirst(store::Session& s, store::Tbl devices, store::Tbl interfaces);

struct DeviceInterfaceName {
  std::string device;
  std::string interface;
};

// The device and interface names of the routing records, in the order the rows were made.
std::vector<DeviceInterfaceName> RoutedInterfaceNames(store::Session& s);

}  // namespace net::tables
