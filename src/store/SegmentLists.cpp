#include "store/SegmentLists.h"

#include <algorithm>
#include <map>
#include <set>

#include "common/Ipv4.h"
#include "common/Text.h"
#include "store/ManagementAddress.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace store {

using common::ToLower;

namespace {

// Device kinds as `device` lists them, looked up without regard to case as
// the database does; a name it does not list has no kind.
class Kinds {
 public:
  explicit Kinds(Session& s) {
    for (auto& r : s.db->Query("SELECT Device_Name, \"index\" FROM device ORDER BY rowid").rows)
      kinds_.emplace(ToLower(r[0].Text()), DeviceKindFromNumber(r[1].Int()));  // first row wins
  }
  DeviceKind Of(const std::string& name) const {
    auto it = kinds_.find(ToLower(name));
    return it == kinds_.end() ? DeviceKind::None : it->second;
  }
  bool Router(const std::string& name) const {
    return name != kUnassignedMarker && name != kNotApplicableMarker && Of(name) == DeviceKind::Router;
  }
  bool SwitchOrPc(const std::string& name) const {
    auto k = Of(name);
    return k == DeviceKind::Switch || k == DeviceKind::Pc;
  }

 private:
  std::map<std::string, DeviceKind> kinds_;
};

struct Iface {
  std::string dev, name, ip, mask, peerDev, peerInt, peerIp, peerMask;
};

// Every interface row of the network in force, in the order of the join.
std::vector<Iface> ReadInterfaces(Session& s) {
  const auto& dev = s.T(Tbl::RoutDev);
  const auto& ip = s.T(Tbl::RouteIp);
  auto rs = s.db->Query(
      "SELECT d.dev_name, i.int_name, i.ip, i.mask, i.next_hop_devname, i.next_hop_intname, "
      "i.next_hopip, i.next_hopmask FROM " +
      ip + " i INNER JOIN " + dev + " d ON d.dev_no = i.ref ORDER BY i.rowid");
  std::vector<Iface> out;
  out.reserve(rs.size());
  for (auto& r : rs.rows)
    out.push_back(
        {r[0].Text(), r[1].Text(), r[2].Text(), r[3].Text(), r[4].Text(), r[5].Text(), r[6].Text(), r[7].Text()});
  return out;
}

// The interface rows of one device, in row order (device names compared without case).
std::vector<const Iface*> RowsOf(const std::vector<Iface>& all, const std::string& dev) {
  std::vector<const Iface*> out;
  for (auto& i : all)
    if (common::IEquals(i.dev, dev)) out.push_back(&i);
  return out;
}

bool Marker(const std::string& v) { return v == kUnassignedMarker || v == kNotApplicableMarker; }

void Insert(Session& s, const std::string& master, const std::string& sub) {
  s.db->Exec("INSERT INTO eth_iplist (master_ip, sub_ip) VALUES (?, ?)", {master, sub});
}

// Adds the pair when both sides are addresses on one network and the exact
// pair is not listed yet.
void Candidate(Session& s, const std::string& r, const std::string& rm, const std::string& a, const std::string& m) {
  if (Marker(r) || Marker(a)) return;
  if (s.db->Scalar("SELECT 1 FROM eth_iplist WHERE master_ip = ? COLLATE BINARY AND sub_ip = ? COLLATE BINARY", {r, a}))
    return;
  std::string net = common::NetworkText(r, rm);
  if (net.empty() || net != common::NetworkText(a, m)) return;
  Insert(s, r, a);
}

}  // namespace

void BuildEthIpList(Session& s) {
  Kinds kinds(s);
  auto all = ReadInterfaces(s);
  RouterVariables vars(*s.db, s.tables);
  for (auto& item : all) {
    if (kinds.Of(item.dev) == DeviceKind::Router) continue;
    try {
      std::string a = item.ip, m = item.mask;
      if (kinds.Of(item.dev) == DeviceKind::Switch) {
        auto addr = ManagementAddress(vars, item.dev);
        auto mask = ManagementMask(vars, item.dev);
        if (!addr || !mask) continue;
        a = *addr;
        m = *mask;
      }
      // Direct link to a router.
      if (kinds.Router(item.peerDev)) {
        Candidate(s, item.peerIp, item.peerMask, a, m);
        continue;
      }
      // One switch between: every router-facing interface of the neighbour.
      bool found = false;
      auto nRows = RowsOf(all, item.peerDev);
      for (auto* row : nRows) {
        if (kinds.Router(row->peerDev)) {
          Candidate(s, row->peerIp, row->peerMask, a, m);
          found = true;
        }
      }
      if (found) continue;
      // Further switches: breadth first, each level examined from its last
      // candidate to its first, no device twice; the first router-facing
      // interface found ends the search.
      std::set<std::string> examined{ToLower(item.peerDev)};
      std::vector<std::string> level;
      for (auto* row : nRows) level.push_back(row->peerDev);
      bool done = false;
      while (!level.empty() && !done) {
        std::vector<std::string> next;
        for (auto it = level.rbegin(); it != level.rend() && !done; ++it) {
          if (!examined.insert(ToLower(*it)).second) continue;
          auto xRows = RowsOf(all, *it);
          for (auto* row : xRows) {
            if (kinds.Router(row->peerDev)) {
              Candidate(s, row->peerIp, row->peerMask, a, m);
              done = true;
              break;
            }
          }
          for (auto* row : xRows) next.push_back(row->peerDev);
        }
        level = std::move(next);
      }
    } catch (const common::DbError&) {
      // A failing step yields no row for this item; the walk goes on.
    }
  }
}

void AddEthIpListEntries(Session& s, const std::string& address, const std::string& mask) {
  std::string net = common::NetworkText(address, mask);
  if (net.empty() || !common::IsIpv4(address)) return;
  Kinds kinds(s);
  for (auto& i : ReadInterfaces(s)) {
    if (kinds.Of(i.dev) != DeviceKind::Router) continue;
    if (!common::IContains(i.name, "ethernet")) continue;
    if (common::IEquals(i.ip, "Unassigned") || common::IEquals(i.ip, kUnassignedMarker) ||
        common::IEquals(i.ip, kNotApplicableMarker))
      continue;
    std::string own = common::NetworkText(i.ip, i.mask);
    if (!own.empty() && own == net) Insert(s, i.ip, address);
  }
}

void BuildSwRipList(Session& s) {
  Kinds kinds(s);
  auto all = ReadInterfaces(s);
  for (auto& r : all) {
    if (kinds.Of(r.dev) != DeviceKind::Router || !kinds.SwitchOrPc(r.peerDev)) continue;
    try {
      auto insert = [&](const std::string& sub) {
        s.db->Exec("INSERT INTO sw_riplist (sub_dev, mast_ip, mast_int, mast_dev) VALUES (?, ?, ?, ?)",
                   {sub, r.ip, r.name, r.dev});
      };
      std::set<std::string> listed;  // devices with a row for this router interface
      insert(r.peerDev);
      listed.insert(ToLower(r.peerDev));
      std::vector<std::string> work;
      for (auto* row : RowsOf(all, r.peerDev)) {
        if (kinds.SwitchOrPc(row->peerDev)) {
          insert(row->peerDev);
          listed.insert(ToLower(row->peerDev));
          work.push_back(row->peerDev);
        }
      }
      // Deeper levels: a cursor on the work list walks back towards the
      // first entry, jumping to each newly added device.
      std::ptrdiff_t cursor = static_cast<std::ptrdiff_t>(work.size()) - 1;
      while (cursor >= 0) {
        bool added = false;
        for (auto* row : RowsOf(all, work[static_cast<std::size_t>(cursor)])) {
          if (kinds.SwitchOrPc(row->peerDev) && listed.insert(ToLower(row->peerDev)).second) {
            insert(row->peerDev);
            work.push_back(row->peerDev);
            cursor = static_cast<std::ptrdiff_t>(work.size()) - 1;
            added = true;
          }
        }
        if (!added) --cursor;
      }
    } catch (const common::DbError&) {
      // A failing step has no effect; the build goes on.
    }
  }
}

}  // namespace store
