// What a device may be called in a configuration, export or lab file. The
// console's reader refuses a file with any other name, and the designer
// refuses such a name before it can reach an exported file.
#pragma once

#include <optional>
#include <string>

namespace configfiles {

// Why `name` cannot stand as a device's name in a file; nullopt when it can.
// A name is written in brackets on its block's name line and in angle
// brackets in its records: empty, it names nothing; a name that makes a
// section's line in angle brackets ("ospf information") would end the
// section there; a line break would split its line.
std::optional<std::string> DeviceNameFault(const std::string& name);

}  // namespace configfiles
