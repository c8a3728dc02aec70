#include "commands/device/SessionSteps.h"

#include "store/Markers.h"

namespace commands::device {

bool ForgetSessionBeforeWrite(ConfigLine& line) {
  // The number as typed: the sessions store theirs as text.
  const std::string number = line.args.Values().empty() ? "" : line.args.Values().front().text;
  auto keys = line.Keys();
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    for (const auto& cell : line.vars.Row(*key)) {
      if (!cell.pristine && cell.value == number) {
        line.vars.Set(*key, cell.device, store::kNillMarker);
        break;
      }
    }
  }
  return false;
}

}  // namespace commands::device
