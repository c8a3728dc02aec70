// The NAT commands. Each reads the typed line (s.CmdLine) and the matched
// keywords, works on the console's device, and answers through s.CmdResponse
// (or s.cmd.CmdFound when a value cannot stand).
#pragma once

#include <optional>
#include <string>

#include "net/tables/NatRows.h"
#include "store/Session.h"

namespace commands::ModRoutSim {

// "(config)#": a static inside or outside translation (words 5 and 6);
// any other mode: marks the current interface as the inside or outside.
// No side (another keyword) only marks the router as translating in
// "(config)#" and does nothing elsewhere.
void ConfigNat(store::Session& s, std::optional<net::tables::NatSide> side);
// A pool's range ("ip nat pool NAME FIRST LAST netmask MASK") or its access
// list ("ip nat inside source list N pool NAME"); both fill the same row.
void ConfigNatPool(store::Session& s, const std::string& kw2, const std::string& kw6);

}  // namespace commands::ModRoutSim
