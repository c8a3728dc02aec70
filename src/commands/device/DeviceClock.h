// "clock set hh:mm:ss day month year": each device keeps a clock of its
// own, which runs on from the time set alongside the console's. A device
// never set, and every device after a reset or a load of the network (as a
// router's clock after a restart), keeps the console's time.
#pragma once

#include <ctime>
#include <string>

#include "commands/ConfigLine.h"

namespace commands::device {

// A date no calendar holds (31 April, 29 February 2005) is refused as any
// other bad value is.
bool ClockSetBeforeWrite(ConfigLine& line);
void ClockSetAfterWrite(ConfigLine& line);

// The device's time now: the console's, moved by what `clock set` set.
std::tm DeviceTime(const store::Session& s, const std::string& device);

// A time as "show clock" prints it: "10:00:00.000 UTC Sat Jan 1 2005". The
// clocks keep whole seconds, and a device is never given another zone.
std::string ClockText(const std::tm& t);

}  // namespace commands::device
