/*
 * Registers two read actions, each answering a fixed refusal for any process number other than
 * one.
 */
#include "commands/routing/ProcessNumberRefusals.h"

namespace commands {

namespace {

void RefuseEigrpNumber(Context& c) { c.out = "only autonomus no 1 is supported"; }
void RefuseOspfNumber(Context& c) { c.out = "only process no 1 is supported"; }

}  // namespace

void AddProcessNumberRefusals(ActionTable& t) {
  t["router.refuse-eigrp-number"] = {.read = RefuseEigrpNumber};
  t["router.refuse-ospf-number"] = {.read = RefuseOspfNumber};
}

}  // namespace commands
