// The routing processes a router runs under one number only: what a line
// naming another number, or none that is a number, is told.
#pragma once

#include "commands/ActionTable.h"

namespace commands {

void AddProcessNumberRefusals(ActionTable& t);

}  // namespace commands
