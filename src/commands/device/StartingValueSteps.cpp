/*
 * Writes the configuration template's starting value over each variable of the line, the nil
 * marker where the template has none; the named form does so only when the first variable matches
 * the typed value.
 */
#include "commands/device/StartingValueSteps.h"

#include "common/Text.h"
#include "store/Markers.h"

namespace commands::device {

bool StartingValuesBeforeWrite(ConfigLine& line) {
  const auto keys = line.Keys();
  for (std::size_t i = 0; i < keys.size(); ++i)
    line.write(i, line.vars.StartingValue(keys[i]).value_or(store::kNillMarker));
  return false;
}

bool NamedStartingValuesBeforeWrite(ConfigLine& line) {
  const auto keys = line.Keys();
  const auto& typed = line.args.Values();
  if (keys.empty() || typed.empty()) return false;
  // Compared without letter case; an unset variable compares as empty.
  if (!common::IEquals(line.vars.Get(keys[0], line.target.device).value_or(""), typed.front().text)) return false;
  return StartingValuesBeforeWrite(line);
}

}  // namespace commands::device
