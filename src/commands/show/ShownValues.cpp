#include "commands/show/ShowOutputs.h"

namespace commands::show {

std::string Shown(const std::string& stored) {
  if (stored == "UA") return "unassigned";
  if (stored == "nill" || stored == "-1") return "not set";
  return stored;
}

}  // namespace commands::show
