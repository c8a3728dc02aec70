// Actions whose whole work is written on their tree line: the walk writes
// the line's variables, enters its mode or prints its text, and the action
// adds nothing. Naming them keeps every complete line's action explicit.
#include "commands/ActionTable.h"

namespace commands {

void AddLineOnlyActions(ActionTable& t) {
  t["variables.write"] = {.lineOnly = true};  // writes its {variables}
  t["mode.enter"] = {.lineOnly = true};       // enters its -> mode
  t["accepted"] = {.lineOnly = true};         // taken and changes nothing on the device
  t["not-simulated"] = {.lineOnly = true};    // a known command the simulator does not run
}

}  // namespace commands
