// NAT: address pools, the translation rules that use them or a static
// mapping, and the inside and outside sides of interfaces.
#include "commands/ActionTable.h"
#include "commands/nat/NatCommands.h"

namespace commands {

using store::Session;

namespace {

// "ip nat pool NAME ..." and "ip nat inside source list N pool NAME ...":
// the third and seventh keywords tell which.
void Pool(Session& s) { ModRoutSim::ConfigNatPool(s, s.cmd.CmdKeywords[2], s.cmd.CmdKeywords[6]); }

// "ip nat inside|outside ...": a static mapping or an interface's side.
void Rule(Session& s) {
  const std::string& side = s.cmd.CmdKeywords[2];
  ModRoutSim::ConfigNat(s, side == "inside"    ? std::optional(net::tables::NatSide::Inside)
                           : side == "outside" ? std::optional(net::tables::NatSide::Outside)
                                               : std::nullopt);
}

}  // namespace

void AddNatActions(ActionTable& t) {
  t["nat.pool"] = {.apply = Pool};
  t["nat.rule"] = {.apply = Rule};
}

}  // namespace commands
