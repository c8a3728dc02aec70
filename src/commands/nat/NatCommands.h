// The NAT commands. Each reads the line's keywords and values (Args), works
// on the device it is handed (the line's; a rule, at the line's place: in
// "(config)#" or on the interface its mode configures), and answers through
// s.CmdResponse (or s.cmd.CmdFound when a value cannot stand).
#pragma once

#include <optional>
#include <string>

#include "commands/Args.h"
#include "net/tables/NatRows.h"
#include "store/LineTarget.h"
#include "store/Session.h"

namespace commands::nat {

// "(config)#": a static inside or outside translation (its two addresses);
// any other mode: marks the current interface as the inside or outside.
// No side (another keyword) only marks the router as translating in
// "(config)#" and does nothing elsewhere.
void ConfigNat(store::Session& s, const store::LineTarget& at, const Args& args);
// A pool's range ("ip nat pool NAME FIRST LAST netmask MASK") or its access
// list ("ip nat inside source list N pool NAME"); both fill the same row.
void ConfigNatPool(store::Session& s, const std::string& device, const Args& args);

// Their "no" forms, each taking back exactly what its line gave and
// nothing when nothing matches: "no ip nat inside|outside source static A
// B" that translation, "no ip nat inside|outside" the interface's side,
// "no ip nat pool NAME [...]" the pool's range and "no ip nat inside source
// list N pool NAME [overload]" its list (the pool goes once it has neither).
void RemoveNat(store::Session& s, const store::LineTarget& at, const Args& args);
void RemoveNatPool(store::Session& s, const std::string& device, const Args& args);

}  // namespace commands::nat
