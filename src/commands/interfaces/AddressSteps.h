// A switch's or PC's address commands around the write of their variables.
#pragma once

#include "commands/ConfigLine.h"

namespace commands::interfaces {

// "ip address A M": refused when the address is no dotted quad, is refused
// by the router's rules or is taken; a PC's interface rows take it.
bool AssignAddressBeforeWrite(ConfigLine& line);

// "no ip address": the pairs of the removed address leave eth_iplist.
bool RemoveAddressBeforeWrite(ConfigLine& line);

}  // namespace commands::interfaces
