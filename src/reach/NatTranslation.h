// Address translation on a router between its inside and outside
// interfaces, the one step every probe's echo and reply take there: the
// source of what goes out is given its global address, and what comes in
// for a global address goes on to the inside address behind it.
#pragma once

#include <map>
#include <utility>

#include "net/Network.h"

namespace reach {

class NatTranslation {
 public:
  explicit NatTranslation(const net::Network& n) : n_(n) {}

  // From an inside interface out by an outside one: a static translation of
  // the source, else the first address of the first pool whose list selects
  // it.
  net::Addr Translated(net::DeviceId router, net::Addr src) const;
  // The same, with a pool's translation remembered, so that the reply finds
  // its way back. True when what the router remembers changed.
  bool Outbound(net::DeviceId router, net::Addr& src);
  // In by an outside interface: a global address the router translates goes
  // back to its inside address. True when the destination changed.
  bool Inbound(net::DeviceId router, net::Addr& dst) const;
  // The router answers on its outside segment for a global address of its
  // own translations.
  bool Claims(net::DeviceId router, net::Addr global) const;

 private:
  const net::Network& n_;
  std::map<std::pair<net::DeviceId, net::Addr>, net::Addr> made_;  // router and global -> local
};

}  // namespace reach
