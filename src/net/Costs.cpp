#include "net/Costs.h"

#include <algorithm>

#include "common/Text.h"

namespace net {

namespace {

// The interface's defaults as its kind gives them. The kind is read from the
// name here alone, until the model carries each interface's kind from the
// device catalogue; then this is the one place to change.
LinkFigures DefaultCost(const Interface& f) {
  const std::string name = common::ToLower(f.name);
  if (name.starts_with("loopback")) return {8000000, 5000};
  if (name.starts_with("fastethernet")) return {100000, 100};
  if (name.starts_with("ethernet") || name.starts_with("vlan")) return {10000, 1000};
  if (name.starts_with("bri") || name.starts_with("isdnbri")) return {64, 20000};
  return {1544, 20000};  // serial
}

}  // namespace

LinkFigures FiguresOf(const Interface& f) {
  LinkFigures figures = DefaultCost(f);
  if (f.bandwidth && *f.bandwidth > 0) figures.bandwidthKbit = *f.bandwidth;
  return figures;
}

int OspfCost(const Interface& f) {
  return static_cast<int>(std::max<long long>(1, 100000 / std::max<long long>(1, FiguresOf(f).bandwidthKbit)));
}

long long EigrpMetric(long long bandwidthKbit, long long delayMicroseconds) {
  return 256 * (10000000 / std::max<long long>(1, bandwidthKbit) + delayMicroseconds / 10);
}

}  // namespace net
