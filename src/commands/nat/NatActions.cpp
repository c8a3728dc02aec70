// NAT: address pools, the translation rules that use them or a static
// mapping, and the inside and outside sides of interfaces.
#include "commands/ActionTable.h"
#include "commands/nat/NatCommands.h"

namespace commands {

namespace {

// "ip nat pool NAME ..." defines a pool, "ip nat inside source list N pool
// NAME ..." binds a list to one.
void Pool(Context& c) { nat::ConfigNatPool(c.session, c.target.device, c.args); }

// "ip nat inside|outside ...": a static mapping or an interface's side.
void Rule(Context& c) { nat::ConfigNat(c.session, c.target, c.args); }

// Their "no" forms.
void RemovePool(Context& c) { nat::RemoveNatPool(c.session, c.target.device, c.args); }
void RemoveRule(Context& c) { nat::RemoveNat(c.session, c.target, c.args); }

}  // namespace

void AddNatActions(ActionTable& t) {
  t["nat.pool"] = {.apply = Pool};
  t["nat.rule"] = {.apply = Rule};
  t["nat.remove-pool"] = {.apply = RemovePool};
  t["nat.remove-rule"] = {.apply = RemoveRule};
  AddNatShows(t);
}

}  // namespace commands
