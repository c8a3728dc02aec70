// The variable names a command tree line lists, as the store of
// configuration variables takes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace commands {

// In interface, line and switch-port modes a name is completed with the
// interface or line the console is in ("pass" is "linevty_pass"). A name
// that starts with this mark ("@description") is the device's own variable
// instead, stored as it stands whatever the console is in: a switch keeps
// one description and one management address for all its ports.
inline constexpr char kDeviceVariableMark = '@';

// The device's variable a marked name stands for; nullopt for a name the
// context completes.
inline std::optional<std::string> DeviceVariable(std::string_view name) {
  if (name.empty() || name.front() != kDeviceVariableMark) return std::nullopt;
  return std::string(name.substr(1));
}

}  // namespace commands
