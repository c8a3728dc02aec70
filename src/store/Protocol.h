// A routing process a router runs. The console keeps the one its router
// mode is in, and the network model says which interfaces each one covers;
// the tables hold it as a letter, read and written only by net::tables.
#pragma once

namespace store {

enum class Protocol { Rip = 0, Ospf = 1, Eigrp = 2 };

}  // namespace store
