// Which routing process advertises a router's NAT global addresses: the
// in_gl_rprot and out_gl_rprot columns of its static translations
// (nat_inout, under the router's nat_dev number) and glob_port of its pools
// (nat_pool, under its routing number), each a process letter or "d".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/Network.h"
#include "net/tables/NatRows.h"
#include "store/Tables.h"

namespace net::tables {

// The distinct global addresses of one side of the static translations of
// NAT device `natNo`.
std::vector<std::string> NatGlobalAddresses(store::Tables t, long long natNo, NatSide side);

// The process `p` advertises global address `global` of NAT device `natNo`.
void MarkNatGlobalAddress(store::Tables t, long long natNo, NatSide side, const std::string& global, Protocol p);

// Process `p` advertises none of the global addresses of NAT device `natNo`
// any more; another process's marks stay.
void ClearNatGlobalMarks(store::Tables t, long long natNo, Protocol p);

// A pool's first global address and, when it has one, its mask.
struct NatPoolStart {
  std::string first;
  std::optional<std::string> mask;
};
// The pools of router `no`, in table order.
std::vector<NatPoolStart> NatPoolsOf(store::Tables t, long long no);

// The process `p` advertises the pool of router `no` starting at `first`.
void MarkNatPool(store::Tables t, long long no, const std::string& first, Protocol p);

// Process `p` advertises none of router `no`'s pools any more.
void ClearNatPoolMarks(store::Tables t, long long no, Protocol p);

}  // namespace net::tables
