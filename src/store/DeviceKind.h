// The kind of a device. The device table's "index" column, the files and the
// command tree's rows hold it as a number: 1 router, 2 switch, 3 PC.
#pragma once

#include <string_view>

namespace store {

enum class DeviceKind {
  None,  // no device read yet, or a number that names no kind (a file's 0)
  Router,
  Switch,
  Pc,
};

// The kind that the stored text names ("1", "2", "3"); None for anything else.
DeviceKind ParseDeviceKind(std::string_view text);
// The kind that the stored number names; None for anything else.
DeviceKind DeviceKindFromNumber(long long number);
// The number the tables hold for `kind`; 0 for None.
int DeviceKindNumber(DeviceKind kind);

}  // namespace store
