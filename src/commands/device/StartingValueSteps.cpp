#include "commands/device/StartingValueSteps.h"

#include "store/Markers.h"

namespace commands::device {

bool StartingValuesBeforeWrite(ConfigLine& line) {
  const auto keys = line.Keys();
  for (std::size_t i = 0; i < keys.size(); ++i)
    line.write(i, line.vars.StartingValue(keys[i]).value_or(store::kNillMarker));
  return false;
}

}  // namespace commands::device
