#include "net/Costs.h"

#include <algorithm>

namespace net {

namespace {

// The interface's bandwidth (kbit/s) and delay (microseconds) as its kind
// gives them, before a typed `bandwidth`.
LinkFigures DefaultCost(const Interface& f) {
  switch (f.kind) {
    case InterfaceKind::Loopback:
      return {8000000, 5000};
    case InterfaceKind::FastEthernet:
      return {100000, 100};
    case InterfaceKind::Ethernet:
    case InterfaceKind::Vlan:
      return {10000, 1000};
    case InterfaceKind::Bri:
      return {64, 20000};
    case InterfaceKind::Serial:
    case InterfaceKind::Unknown:
      break;
  }
  return {1544, 20000};
}

}  // namespace

LinkFigures FiguresOf(const Interface& f) {
  LinkFigures figures = DefaultCost(f);
  if (f.bandwidth && *f.bandwidth > 0) figures.bandwidthKbit = *f.bandwidth;
  return figures;
}

int OspfCost(const Interface& f) {
  // The cost travels in a 16-bit field of the router's advertisement.
  constexpr long long kHighest = 65535;
  return static_cast<int>(
      std::clamp<long long>(100000 / std::max<long long>(1, FiguresOf(f).bandwidthKbit), 1, kHighest));
}

long long EigrpMetric(long long bandwidthKbit, long long delayMicroseconds) {
  return 256 * (10000000 / std::max<long long>(1, bandwidthKbit) + delayMicroseconds / 10);
}

}  // namespace net
