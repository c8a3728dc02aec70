#include "net/OspfElection.h"

#include <algorithm>

namespace net {

namespace {

struct View {
  std::optional<int> dr, bdr;
  bool operator==(const View&) const = default;
};

// Router x's election among itself and the routers it hears, x declaring
// `own`: the backup first, among those not declaring themselves DR (one
// declaring itself backup before the rest), then the DR among those
// declaring themselves DR, else the backup just elected.
View Elect(const std::vector<Elector>& electors, int x, const View& own) {
  const Elector& e = electors[static_cast<std::size_t>(x)];
  auto declared = [&](int y) {
    const Elector& d = electors[static_cast<std::size_t>(y)];
    return y == x ? own : View{d.dr, d.bdr};
  };
  auto best = [&](auto take) {
    std::optional<int> found;
    auto offer = [&](int y) {
      if (take(y) &&
          (!found || electors[static_cast<std::size_t>(y)].rank > electors[static_cast<std::size_t>(*found)].rank))
        found = y;
    };
    // x among its neighbours in list order, so that equal ranks go alike
    // whoever elects.
    bool offered = false;
    for (int y : e.hears) {
      if (!offered && x < y) {
        offer(x);
        offered = true;
      }
      offer(y);
    }
    if (!offered) offer(x);
    return found;
  };
  auto claimsDr = [&](int y) { return declared(y).dr == y; };
  View v;
  v.bdr = best([&](int y) { return !claimsDr(y) && declared(y).bdr == y; });
  if (!v.bdr) v.bdr = best([&](int y) { return !claimsDr(y); });
  v.dr = best(claimsDr);
  if (!v.dr) v.dr = v.bdr;
  return v;
}

}  // namespace

void SettleElection(std::vector<Elector>& electors) {
  // A few rounds settle any network; the cap only guards against views that
  // would chase each other for ever.
  const std::size_t rounds = 2 * electors.size() + 4;
  std::vector<View> next(electors.size());
  for (std::size_t round = 0; round < rounds; ++round) {
    bool changed = false;
    for (std::size_t i = 0; i < electors.size(); ++i) {
      const int x = static_cast<int>(i);
      const View own{electors[i].dr, electors[i].bdr};
      View v = Elect(electors, x, own);
      // A router that has just taken or lost a role elects once more as it
      // now declares itself.
      if ((v.dr == x) != (own.dr == x) || (v.bdr == x) != (own.bdr == x)) v = Elect(electors, x, v);
      changed = changed || v != own;
      next[i] = v;
    }
    for (std::size_t i = 0; i < electors.size(); ++i) {
      electors[i].dr = next[i].dr;
      electors[i].bdr = next[i].bdr;
    }
    if (!changed) break;
  }
}

}  // namespace net
