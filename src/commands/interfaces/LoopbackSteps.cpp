/*
 * Steps around the write of "interface loopback N". The first keeps the device's interface-table
 * index on the line, and the second uses it to add the loopback's rows, so they must run in that
 * order.
 */
#include "commands/interfaces/LoopbackSteps.h"

#include "commands/DeviceRows.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/InterfaceRows.h"
#include "net/tables/InterfaceSettingRows.h"

namespace commands::interfaces {

bool LoopbackBeforeWrite(ConfigLine& line) {
  store::Session& s = line.s;
  if (s.cmd.ImpliedValue.empty()) return true;
  line.interfaceIndex = net::tables::InterfaceDeviceIndex(s, s.CurDeviceColumn).value_or(0);
  if (line.interfaceIndex != 0) return true;
  RefuseUnknownDevice(s);
  return false;
}

void LoopbackAfterWrite(ConfigLine& line) {
  store::Session& s = line.s;
  // An index of 0 means the first step found no device.
  if (line.interfaceIndex == 0 || net::tables::HasLoopbackInterface(s, s.CurDeviceColumn)) return;
  std::string name = "loopback" + std::to_string(s.LoopbackNum);
  net::tables::InsertInterfaceSettings(s, line.interfaceIndex, name);
  net::tables::InsertInterfaceRows(s, line.interfaceIndex, name);
}

}  // namespace commands::interfaces
