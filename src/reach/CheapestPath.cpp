// The cheapest way to the destination, for traceroute: the walk's own rules
// for starts, hops and candidates, but the candidates are taken in order of
// the summed metric of the exits that lead to them instead of depth first.
// The first way that reaches the destination is then the cheapest, and each
// exit is taken once, so the work stays proportional to the links however
// many ways a ring or a grid offers. Among ways of equal cost the one the
// depth-first walk would take first wins: the last candidate of a device
// before the earlier ones, the first start address before the later ones.
#include <queue>
#include <unordered_map>

#include "reach/HopChecks.h"
#include "reach/ModRoutSim.h"

namespace reach::ModRoutSim {

namespace {

struct Step {
  std::string exit;   // the interface the way leaves by (a start address or a candidate)
  std::string start;  // the start address of the way
  long long parent;   // index of the step before, -1 for a start
  long long cost;     // summed metric of the exits up to this one
  long long order;    // later pushes come first among equal costs
  bool first;         // a start address: its link is the first hop
};

struct LaterFirst {
  const std::vector<Step>* steps;
  bool operator()(long long a, long long b) const {
    const Step &x = (*steps)[a], &y = (*steps)[b];
    if (x.cost != y.cost) return x.cost > y.cost;
    return x.order < y.order;
  }
};

class Search {
 public:
  Search(store::Session& s, PathSearch& p, const NetView& v)
      : s_(s), p_(p), v_(v), w_(v), queue_(LaterFirst{&steps_}) {}

  bool Run(std::vector<std::string>& path) {
    for (const Iface* f : v_.rip.OfDevice(p_.PathSrcDevice))
      if (!Unset(f->ip)) w_.OwnAddresses.push_back(f->ip);
    translated_ = IsNatEnabled(s_, p_);
    std::vector<std::string> starts;
    if (translated_) {
      starts = GetNatSourceAddresses(s_, p_, p_.PathSrcDevice);
    } else {
      for (const Iface* f : v_.rip.OfDevice(p_.PathSrcDevice))
        if (!Unset(f->ip) && f->up) starts.push_back(f->ip);
    }
    for (auto it = starts.rbegin(); it != starts.rend(); ++it)
      if (!it->empty() && v_.rip.Find(*it)) Push(*it, *it, -1, 0, true);

    long long pops = 0;
    while (!queue_.empty() && ++pops <= kMaxWalkSteps) {
      long long at = queue_.top();
      queue_.pop();
      if (steps_[at].first ? FromStart(at) : FromCandidate(at)) {
        path = Path(at);
        return true;
      }
    }
    return false;
  }

 private:
  store::Session& s_;
  PathSearch& p_;
  const NetView& v_;
  WalkState w_;
  std::vector<Step> steps_;
  std::priority_queue<long long, std::vector<long long>, LaterFirst> queue_;
  bool translated_ = false;
  std::string hop_;  // far end of the link of the step being taken

  void Push(const std::string& exit, const std::string& start, long long parent, long long cost, bool first) {
    long long order = static_cast<long long>(steps_.size());
    steps_.push_back({exit, start, parent, cost + ExitMetric(p_, v_, exit), order, first});
    queue_.push(order);
  }

  // The exits and far ends of the links from the first start to `at`.
  std::vector<std::string> Path(long long at) const {
    std::vector<long long> chain;
    for (long long i = at; i >= 0; i = steps_[i].parent) chain.push_back(i);
    std::vector<std::string> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      out.push_back(steps_[*it].exit);
      out.push_back(hops_.at(*it));
    }
    return out;
  }
  std::unordered_map<long long, std::string> hops_;  // far end of each step taken

  // The walk's start address and the first link, then the device behind it.
  bool FromStart(long long at) {
    const std::string start = steps_[at].exit;
    const bool router = RouterConsole(s_);
    bool aclOk = true;
    if (router)
      p_.AclSourceIp = start;
    else
      aclOk = CheckAccessList(s_, p_, start, "inbound_check");
    bool linkOk = LinkLayerOk(p_, w_, start);
    if (w_.Visited(start) || !linkOk || !aclOk) return false;
    const Iface* row = v_.rip.Find(start);
    std::string hopMask, next;
    const bool acrossLink = router || translated_;
    if (acrossLink) {
      next = row->nhDev;
      hop_ = row->nhIp;
      hopMask = row->nhMask;
      aclOk = CheckAccessList(s_, p_, hop_, "inbound_check");
    } else {
      next = row->dev;
      hop_ = start;
      hopMask = row->mask;
      if (Ospf(p_))
        if (const Iface* own = v_.ospf().Find(start)) w_.area = w_.next = {own->area, own->areaType, own->toBackbone};
    }
    p_.PathHopIp = hop_;  // the translation lookups ask by which address the walk entered
    std::string hopProtocol;
    bool status = false, subnet = true;
    if (!Marker(hop_)) {
      hopProtocol = HopProtocolOf(p_, v_, hop_);
      status = StatusOk(s_, p_, hop_);
      if (acrossLink) subnet = IsLinkOnSameSubnet(s_, p_, hop_);
    }
    bool firstOk = !Marker(hop_) && status && w_.area.num == w_.next.num;
    if (acrossLink) firstOk = firstOk && !In(w_.OwnAddresses, hop_) && !In(p_.SrcAddrList, hop_) && subnet;
    if (!firstOk) return false;
    w_.Visit(start);
    w_.Visit(hop_);
    hops_[at] = hop_;
    if (Reached(p_, hop_, NatOk(s_, p_, hop_, hopMask, next)) && aclOk) return true;
    w_.area = w_.next;

    // The first device: the destination among its interfaces, else its exits.
    std::vector<const Iface*> exits;
    for (const Iface* f : RowsTable(p_, v_).OfDevice(next)) {
      if (f->ip == hop_) continue;
      bool st = StatusOk(s_, p_, f->ip), proto = ProtocolOk(s_, p_, f->ip, hopProtocol);
      RowArea(p_, w_, *f);
      bool area = !Unset(f->ip) && AreaOk(p_, w_);
      bool nat = NatOk(s_, p_, f->ip, f->mask, f->dev);
      if (Reached(p_, f->ip, nat) && proto && st && area && aclOk) return true;
      if (!common::IEquals(f->ip, "Unassigned") && !Unset(f->ip) && proto && st && area && aclOk) exits.push_back(f);
    }
    for (const Iface* f : exits) Push(f->ip, steps_[at].start, at, steps_[at].cost, false);
    return false;
  }

  // A candidate exit, its link, and the device behind it.
  bool FromCandidate(long long at) {
    const std::string c = steps_[at].exit;
    if (w_.Visited(c)) return false;
    if (RouterConsole(s_)) p_.AclSourceIp = steps_[at].start;
    bool outOk = CheckAccessList(s_, p_, c, "outbound_check");
    bool linkOk = LinkLayerOk(p_, w_, c);
    w_.Visit(c);
    if (!linkOk) return false;
    const Iface* row = RowsTable(p_, v_).Find(c);
    if (!row) return false;
    hop_ = p_.PathHopIp = row->nhIp;
    const std::string hopMask = row->nhMask, next = row->nhDev;
    bool status = StatusOk(s_, p_, hop_), subnet = false;
    std::string hopProtocol;
    if (!Marker(hop_)) {
      hopProtocol = HopProtocolOf(p_, v_, hop_);
      subnet = IsLinkOnSameSubnet(s_, p_, c);
    }
    if (Marker(hop_) || In(w_.OwnAddresses, hop_) || In(p_.SrcAddrList, hop_) || !subnet || !status ||
        w_.area.num != w_.next.num || !outOk)
      return false;
    w_.Visit(hop_);
    hops_[at] = hop_;
    bool hopLink = LinkLayerOk(p_, w_, hop_);
    w_.area = w_.next;
    bool aclOk = CheckAccessList(s_, p_, hop_, "inbound_check");
    std::vector<const Iface*> exits;
    if (AcrossTheLink(s_, p_, w_, next, hop_, hopProtocol, hopLink, aclOk, exits)) return true;
    if (exits.empty()) {
      // A dead end: the far end of the link may itself be the destination.
      bool nat = NatOk(s_, p_, hop_, hopMask, next);
      return Reached(p_, hop_, nat) && StatusOk(s_, p_, hop_) && hopLink && aclOk;
    }
    for (const Iface* f : exits) Push(f->ip, steps_[at].start, at, steps_[at].cost, false);
    return false;
  }
};

}  // namespace

bool FindCheapestPath(store::Session& s, PathSearch& p, std::vector<std::string>& path) {
  ViewScope scope(s, p);
  path.clear();
  return Search(s, p, scope.view()).Run(path);
}

}  // namespace reach::ModRoutSim
