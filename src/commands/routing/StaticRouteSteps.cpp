/*
 * Before "no ip route" is written, each key's held value is compared case-insensitively with the
 * typed address in the same position. A missing or differing value answers kNoMatchingRoute and
 * stops; otherwise the starting-value step decides.
 */
#include "commands/routing/StaticRouteSteps.h"

#include "commands/device/StartingValueSteps.h"
#include "common/Text.h"

namespace commands::routing {

bool StaticRouteRemovalBeforeWrite(ConfigLine& line) {
  const auto keys = line.Keys();
  const std::string& device = line.target.device;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto held = line.vars.Get(keys[i], device);
    if (!held || !common::IEquals(*held, line.args.AddressText(i))) {
      line.out = kNoMatchingRoute;
      return false;
    }
  }
  return device::StartingValuesBeforeWrite(line);
}

}  // namespace commands::routing
