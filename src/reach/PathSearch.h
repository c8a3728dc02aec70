// What a ping, traceroute or telnet leaves for its caller to read.
#pragma once

#include <string>

namespace reach {

struct PathSearch {
  std::string PathDestIp;  // the address that answered; empty when none did
};

}  // namespace reach
