/*
 * Resolves a device's OSPF router id: a stored id wins, else the address that
 * common::RouterIdOutranks ranks above all others.
 */
#include "commands/RouterId.h"

#include "common/Ipv4.h"
#include "net/tables/RouterIds.h"

namespace commands {

std::string RouterIdOf(store::Session& s, const std::string& device) {
  if (auto held = net::tables::StoredRouterId(s, device)) return *held;
  std::string best;
  for (const auto& ip : net::tables::OspfInterfaceAddresses(s, device))
    if (best.empty() || common::RouterIdOutranks(ip, best)) best = ip;
  return best;
}

}  // namespace commands
