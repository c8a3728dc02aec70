// What a link costs each routing process: OSPF's cost from the interface's
// bandwidth, EIGRP's bandwidth and delay. A typed `bandwidth` replaces the
// kind's default for both.
#pragma once

#include "net/Network.h"

namespace net {

struct LinkFigures {
  long long bandwidthKbit = 0;
  long long delayMicroseconds = 0;
};

// The interface's defaults by its kind, then its typed bandwidth.
LinkFigures FiguresOf(const Interface& f);

// 100000 over the bandwidth in kbit/s, from 1 to 65535: Ethernet 10, serial 64.
int OspfCost(const Interface& f);

// EIGRP's composite metric of a way whose slowest link has `bandwidthKbit`
// and whose delays add up to `delayMicroseconds` (K1 = K3 = 1).
long long EigrpMetric(long long bandwidthKbit, long long delayMicroseconds);

}  // namespace net
