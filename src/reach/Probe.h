// Ping, traceroute and telnet ask the network one question: does an echo
// sent from a device to an address arrive, and does its answer come back?
// They differ only in what they print of the answer.
#pragma once

#include <optional>
#include <vector>

#include "net/Current.h"

namespace reach {

enum class Probe { Ping, Traceroute, Telnet };

// An address on the echo's way, and whether what its device sends back
// from it reaches the sender, as the answer to a ping of it would.
struct Hop {
  net::Addr address = 0;
  bool answers = false;
};

struct Outcome {
  bool reached = false;
  // The echo's way, as far as it went: for every cable it crossed, the
  // address it left by and the address it entered by (a translated
  // destination as entered). Each hop's answer is judged for a traceroute
  // only, whether the target answered or not.
  std::vector<Hop> path;
  // The device that answered, and the address it saw the echo come from
  // (a translated source as translated).
  std::optional<net::DeviceId> target;
  std::optional<net::Addr> source;
};

// Sends an echo from `from` to `dst` and its reply back, hop by hop: at
// every router the inbound list of the interface it enters, the route, NAT
// between inside and outside interfaces, and the outbound list of the
// interface it leaves by.
Outcome SendEcho(const net::Model& m, net::DeviceId from, net::Addr dst, Probe probe);

}  // namespace reach
