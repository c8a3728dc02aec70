// NAT: address pools, the translation rules that use them or a static
// mapping, and the inside and outside sides of interfaces.
#include "interpreter/Executors.h"
#include "interpreter/actions/AreaActions.h"

namespace interpreter::actions {

using store::Session;

namespace {

// "ip nat pool NAME ..." and "ip nat inside source list N pool NAME ...":
// the third and seventh keywords tell which.
void Pool(Session& s) { ExecutorsOf(s).ConfigNatPool(s, s.cmd.CmdKeywords[2], s.cmd.CmdKeywords[6]); }

// "ip nat inside|outside ...": a static mapping or an interface's side.
void Rule(Session& s) { ExecutorsOf(s).ConfigNat(s, s.cmd.CmdKeywords[2]); }

}  // namespace

void AddNatActions(ActionTable& t) {
  t["nat.pool"] = Pool;
  t["nat.rule"] = Rule;
}

}  // namespace interpreter::actions
