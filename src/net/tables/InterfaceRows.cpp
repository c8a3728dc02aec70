#include "net/tables/InterfaceRows.h"

namespace net::tables {

bool DeviceHasInterface(common::Db& db, const std::string& device, const std::string& interfaceName) {
  return db
      .Scalar(
          "SELECT 1 FROM int_device INNER JOIN int_det ON int_device.\"index\" = int_det.ref "
          "WHERE int_device.dev_name = ? AND int_det.int_name = ?",
          {device, interfaceName})
      .has_value();
}

}  // namespace net::tables
