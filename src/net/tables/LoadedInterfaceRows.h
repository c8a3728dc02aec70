// The rows derived for the interfaces of a loaded network: the frame-relay
// and interface-setting rows of each numbered interface.
#pragma once

#include "store/Tables.h"

namespace net::tables {

// Every numbered interface of the routing records gets its frame-relay row
// and its interface-setting row with its address and mask.
void AddFrameAndSettingRows(store::Tables t);

// Every interface of the device is up, in the three protocol tables and its settings.
void RaiseDeviceInterfaces(store::Tables t, long long device);

// The device keeps no interface-setting or frame-relay rows.
void DropInterfaceRowsOfDevice(store::Tables t, long long device);

}  // namespace net::tables
