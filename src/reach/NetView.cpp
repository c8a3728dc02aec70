/*
 * Loads the simulator's store into in-memory lookups for one path search. The construction step
 * reads the RIP interface table together with the device, NAT, access-list, encapsulation, segment
 * and gateway data. The OSPF and EIGRP tables are read on first use. Device names and addresses
 * are keyed lower-cased through Key, so every lookup ignores case. When nothing is recorded, each
 * lookup returns 0, false or an empty shared vector. ViewScope lets nested calls share one view:
 * only the scope that finds PathNetView empty builds it, and that scope drops it on exit.
 */
#include "reach/NetView.h"

#include "common/Text.h"
#include "store/RouterVariables.h"

namespace reach {

using store::Tbl;

std::string Key(const std::string& text) { return common::ToLower(text); }

namespace {

// Empty vectors with static lifetime, so the references returned for unknown devices stay valid.
const std::vector<NatEntry> kNoNat;
const std::vector<NatPool> kNoPools;
const std::vector<AclEntry> kNoAcl;

// The newline keeps device and interface apart, so ("ab","c") and ("a","bc") give different keys.
std::string PairKey(const std::string& a, const std::string& b) { return Key(a) + '\n' + Key(b); }
// Access list numbers repeat across devices; for example, list 1 on device 7 becomes "1:7".
std::string AclKey(long long num, long long dev) { return std::to_string(num) + ':' + std::to_string(dev); }

void ReadTable(store::Session& s, RouteTable& t, Tbl table, bool ospf) {
  t.name = s.T(table);
  const std::string& dev = s.T(Tbl::RoutDev);
  std::string sql =
      "SELECT d.dev_name, i.int_name, i.ip, i.mask, i.next_hop_devname, i.next_hop_intname, i.next_hopip, "
      "i.next_hopmask, i.nw_protocol, i.metric, i.ref, i.in_acl_num, i.out_acl_num, i.int_status, "
      "i.nat_inside_int, i.nat_outside_int, i.l2_isdn, i.l2_frame";
  // The virtual-link mark of each OSPF device, by number (the first row counts).
  std::unordered_map<long long, bool> virtualLink;
  if (ospf)
    for (auto& r : s.db->Query("SELECT dev_no, virtual_link FROM " + s.T(Tbl::OspfDev) + " ORDER BY rowid").rows)
      virtualLink.emplace(r[0].Int(), r[1].Flag());
  if (ospf)
    sql +=
        ", i.int_area_num, i.nxt_int_area_num, i.int_area_type, i.nxt_int_area_type, i.con_to_backbone, "
        "i.nxt_con_to_backbone";
  // The inner join drops interface rows whose ref matches no device; ordering by rowid keeps table
  // order for OfDevice.
  sql += " FROM " + t.name + " i INNER JOIN " + dev + " d ON d.dev_no = i.ref ORDER BY i.rowid";
  auto rs = s.db->Query(sql);
  t.rows.reserve(rs.rows.size());
  t.byIp.reserve(rs.rows.size());
  for (auto& r : rs.rows) {
    Iface f;
    f.dev = r[0].Text();
    f.name = r[1].Text();
    f.ip = r[2].Text();
    f.mask = r[3].Text();
    f.nhDev = r[4].Text();
    f.nhInt = r[5].Text();
    f.nhIp = r[6].Text();
    f.nhMask = r[7].Text();
    f.proto = r[8].Text();
    f.metric = r[9].Int();
    f.ref = r[10].Int();
    // A null access-list number becomes -1.
    f.inAcl = r[11].IsNull() ? -1 : r[11].Int();
    f.outAcl = r[12].IsNull() ? -1 : r[12].Int();
    f.up = r[13].Flag();
    f.natIn = r[14].Flag();
    f.natOut = r[15].Flag();
    f.l2Isdn = r[16].Flag();
    f.l2Frame = r[17].Flag();
    if (ospf) {
      // A null area number becomes -1.
      f.area = r[18].IsNull() ? -1 : r[18].Int();
      f.nxtArea = r[19].IsNull() ? -1 : r[19].Int();
      f.areaType = r[20].Text();
      f.nxtAreaType = r[21].Text();
      f.toBackbone = r[22].Flag();
      f.nxtToBackbone = r[23].Flag();
      // The mark is looked up by the device number in ref; a device absent from the OSPF device
      // table gets false.
      auto vl = virtualLink.find(f.ref);
      f.virtualLink = vl != virtualLink.end() && vl->second;
    }
    std::size_t i = t.rows.size();
    // For a duplicate address emplace keeps the first row, so Find returns the earliest, while
    // byDev keeps every row.
    t.byIp.emplace(Key(f.ip), i);
    t.byDev[Key(f.dev)].push_back(i);
    t.rows.push_back(std::move(f));
  }
}

}  // namespace

const Iface* RouteTable::Find(const std::string& ip) const {
  auto it = byIp.find(Key(ip));
  // The pointer stays valid only while this table lives and no rows are added.
  return it == byIp.end() ? nullptr : &rows[it->second];
}

std::vector<const Iface*> RouteTable::OfDevice(const std::string& dev) const {
  std::vector<const Iface*> out;
  auto it = byDev.find(Key(dev));
  if (it != byDev.end())
    for (auto i : it->second) out.push_back(&rows[i]);
  return out;
}

// The OSPF and EIGRP table names are captured now, so Table can match a name without loading that
// table.
NetView::NetView(store::Session& s) : s_(s), ospfName_(s.T(Tbl::OspfIp)), eigrpName_(s.T(Tbl::EigrpIp)) {
  ReadTable(s, rip, Tbl::RouteIp, false);
  for (auto& r : s.db->Query("SELECT dev_name, dev_no FROM " + s.T(Tbl::RoutDev) + " ORDER BY rowid").rows)
    devNo_.emplace(Key(r[0].Text()), r[1].Int());
  for (auto& r : s.db->Query("SELECT dev_name, nat_status FROM " + s.T(Tbl::NatDev) + " ORDER BY rowid").rows)
    natStatus_.emplace(Key(r[0].Text()), r[1].Int());
  for (auto& r :
       s.db->Query("SELECT d.dev_name, n.inside_local, n.inside_global, n.outside_local, n.outside_global, "
                   "n.in_gl_rprot FROM " +
                   s.T(Tbl::NatDev) + " d INNER JOIN " + s.T(Tbl::NatInout) + " n ON d.dev_no = n.ref ORDER BY n.rowid")
           .rows)
    nat_[Key(r[0].Text())].push_back({r[1].Text(), r[2].Text(), r[3].Text(), r[4].Text(), r[5].Text()});
  // Pools are keyed by device number, not by name.
  for (auto& r : s.db->Query("SELECT dev_ref, beg_in_global, end_in_global, subnet_mask, accesslist_num, glob_port "
                             "FROM nat_pool ORDER BY rowid")
                     .rows)
    pools_[r[0].Int()].push_back({r[1].Text(), r[2].Text(), r[3].Text(), r[5].Text(), r[4].Int()});
  // A null deny column counts as deny.
  for (auto& r :
       s.db->Query("SELECT accesslist_num, ref_devce, ip, wildcard_mask, deny FROM access_list ORDER BY rowid").rows)
    acl_[AclKey(r[0].Int(), r[1].Int())].push_back({r[2].Text(), r[3].Text(), r[4].IsNull() || r[4].Flag()});
  for (auto& r : s.db->Query("SELECT d.dev_name, i.int_name, i.encap_short FROM int_device d INNER JOIN int_det i "
                             "ON d.\"index\" = i.ref ORDER BY i.rowid")
                     .rows)
    encap_.emplace(PairKey(r[0].Text(), r[1].Text()), r[2].Text());
  for (auto& r : s.db->Query("SELECT master_ip, sub_ip FROM eth_iplist ORDER BY rowid").rows)
    ethIpList.emplace_back(r[0].Text(), r[1].Text());
  store::RouterVariables vars(*s.db, s.tables);
  // Gateways still at their pristine value are skipped, so DefaultGateway returns false for them.
  for (auto& c : vars.Row("default_gateway"))
    if (!c.pristine) gateway_.emplace(Key(c.device), c.value);
}

const RouteTable& NetView::ospf() const {
  // The first call reads and caches the table; later calls reuse it.
  if (!ospf_) ReadTable(s_, ospf_.emplace(), Tbl::OspfIp, true);
  return *ospf_;
}

const RouteTable& NetView::eigrp() const {
  if (!eigrp_) ReadTable(s_, eigrp_.emplace(), Tbl::EigrpIp, false);
  return *eigrp_;
}

const RouteTable* NetView::Table(const std::string& name) const {
  // Table names are compared exactly, not through Key, and an empty name matches nothing.
  if (name.empty()) return nullptr;
  if (name == rip.name) return &rip;
  if (name == ospfName_) return &ospf();
  if (name == eigrpName_) return &eigrp();
  return nullptr;
}

long long NetView::DeviceNumber(const std::string& dev) const {
  auto it = devNo_.find(Key(dev));
  // An unknown device gives number 0.
  return it == devNo_.end() ? 0 : it->second;
}

bool NetView::HasNatRow(const std::string& dev) const { return natStatus_.count(Key(dev)) > 0; }

long long NetView::NatStatus(const std::string& dev) const {
  auto it = natStatus_.find(Key(dev));
  return it == natStatus_.end() ? 0 : it->second;
}

const std::vector<NatEntry>& NetView::NatEntries(const std::string& dev) const {
  auto it = nat_.find(Key(dev));
  return it == nat_.end() ? kNoNat : it->second;
}

const std::vector<NatPool>& NetView::Pools(long long devNo) const {
  auto it = pools_.find(devNo);
  return it == pools_.end() ? kNoPools : it->second;
}

const std::vector<AclEntry>& NetView::AccessList(long long num, long long devNo) const {
  auto it = acl_.find(AclKey(num, devNo));
  return it == acl_.end() ? kNoAcl : it->second;
}

bool NetView::DefaultGateway(const std::string& dev, std::string& out) const {
  auto it = gateway_.find(Key(dev));
  if (it == gateway_.end()) return false;
  out = it->second;
  return true;
}

bool NetView::Encapsulation(const std::string& dev, const std::string& intName, std::string& out) const {
  auto it = encap_.find(PairKey(dev, intName));
  if (it == encap_.end()) return false;
  out = it->second;
  return true;
}

ViewScope::ViewScope(store::Session& s, PathSearch& p) : s_(s), p_(p) {
  // A nested scope finds the view already set and reuses it; a view built by an inner scope lasts
  // only for that call.
  if (!p_.PathNetView) {
    p_.PathNetView = std::make_shared<NetView>(s_);
    owner_ = true;
  }
}

ViewScope::~ViewScope() {
  if (owner_) p_.PathNetView.reset();
}

}  // namespace reach
