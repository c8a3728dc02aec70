// The check the table commands share before they write typed addresses.
#pragma once

#include <initializer_list>
#include <string>

#include "common/Ipv4.h"
#include "store/Session.h"

namespace commands {

// Every value must be an address before anything is written; a value that is
// none leaves the command unrecognised, as the placeholder check would have.
inline bool AllAddresses(store::Session& s, std::initializer_list<std::string> values) {
  for (const auto& v : values)
    if (!common::IsIpv4(v)) {
      s.cmd.CmdFound = false;
      return false;
    }
  return true;
}

}  // namespace commands
