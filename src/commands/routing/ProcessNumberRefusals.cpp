#include "commands/routing/ProcessNumberRefusals.h"

namespace commands {

using store::Session;

namespace {

void RefuseEigrpNumber(Session& s) { s.CmdResponse = "only autonomus no 1 is supported"; }
void RefuseOspfNumber(Session& s) { s.CmdResponse = "only process no 1 is supported"; }

}  // namespace

void AddProcessNumberRefusals(ActionTable& t) {
  t["router.refuse-eigrp-number"] = {.read = RefuseEigrpNumber};
  t["router.refuse-ospf-number"] = {.read = RefuseOspfNumber};
}

}  // namespace commands
