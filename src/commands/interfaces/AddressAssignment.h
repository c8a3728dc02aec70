// Every way an interface takes or loses its address: a router's interface
// or frame-relay sub-interface, a PC's interface and a switch's management
// interface go through the same checks and keep the same places in step
// (routing rows, routing statements).
#pragma once

#include "commands/ConfigLine.h"

namespace commands::interfaces {

// "ip address A M" on the interface the line's place configures. Refused
// when the address or mask is no dotted quad, when the router's rules refuse
// it or when another interface holds it. True when the line's variables are
// to be written next; a sub-interface has none, its rows are written here.
bool AssignAddress(Context& c);

// What "no ip address A M" answers where the interface holds another
// address, or none: the address stays.
inline constexpr const char* kAddressNotHeld = "% Invalid address";

// "no ip address" on the interface the line's place configures, also typed
// with the address and mask it takes back; true when the line's variables
// are to be written next.
bool RemoveAddress(Context& c);

// The address.set and address.remove actions: the write steps for the
// lines with variables, the apply steps for a sub-interface's, which have
// none.
bool AssignAddressBeforeWrite(ConfigLine& line);
void AssignSubInterfaceAddress(Context& c);
bool RemoveAddressBeforeWrite(ConfigLine& line);
void RemoveSubInterfaceAddress(Context& c);

}  // namespace commands::interfaces
