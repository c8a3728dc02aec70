#include "commands/device/SessionSteps.h"

#include "store/Markers.h"

namespace commands::device {

bool ForgetSessionBeforeWrite(ConfigLine& line) {
  const std::string number = line.Word(2);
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
