// show isdn status and show dialer: the router's BRI and its dialled link
// as the network model works them out.
#pragma once

#include "commands/ActionTable.h"

namespace commands {

void AddIsdnShowSteps(ActionTable& t);

}  // namespace commands
