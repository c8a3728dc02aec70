// The NAT commands. Each reads the line's keywords and values (Args), works
// on the console's device, and answers through s.CmdResponse
// (or s.cmd.CmdFound when a value cannot stand).
#pragma once

#include <optional>
#include <string>

#include "commands/Args.h"
#include "net/tables/NatRows.h"
#include "store/Session.h"

namespace commands::nat {

// "(config)#": a static inside or outside translation (its two addresses);
// any other mode: marks the current interface as the inside or outside.
// No side (another keyword) only marks the router as translating in
// "(config)#" and does nothing elsewhere.
void ConfigNat(store::Session& s, const Args& args);
// A pool's range ("ip nat pool NAME FIRST LAST netmask MASK") or its access
// list ("ip nat inside source list N pool NAME"); both fill the same row.
void ConfigNatPool(store::Session& s, const Args& args);

}  // namespace commands::nat
