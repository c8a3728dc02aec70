// The tables a ping, traceroute or telnet reads, taken once per command.
// A traceroute runs dozens of searches and each search asks several
// questions of every interface it passes; answering them from memory keeps
// the cost proportional to the links walked instead of to the statements run.
// The tables do not change while one command runs, so the copy is exact.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "reach/PathSearch.h"
#include "store/Session.h"

namespace reach {

// One interface row of a routing table, with its device's name.
struct Iface {
  std::string dev, name, ip, mask, nhDev, nhInt, nhIp, nhMask, proto;
  long long metric = 0, ref = 0, inAcl = -1, outAcl = -1;
  bool up = false, natIn = false, natOut = false, l2Isdn = false, l2Frame = false;
  // OSPF only.
  long long area = -1, nxtArea = -1;
  std::string areaType = "N", nxtAreaType = "N";
  bool toBackbone = false, nxtToBackbone = false, virtualLink = false;
};

// One routing table (route_ip, ospf_ip or eigrp_ip in force) in table order.
struct RouteTable {
  std::string name;
  std::vector<Iface> rows;
  std::unordered_map<std::string, std::size_t> byIp;                // first row of an address
  std::unordered_map<std::string, std::vector<std::size_t>> byDev;  // rows of a device, in order
  const Iface* Find(const std::string& ip) const;
  std::vector<const Iface*> OfDevice(const std::string& dev) const;
};

struct NatEntry {
  std::string insideLocal, insideGlobal, outsideLocal, outsideGlobal, inProto;
};
struct NatPool {
  std::string begin, end, mask, proto;
  long long acl = 0;
};
struct AclEntry {
  std::string ip, wildcard;
  bool deny = false;
};

class NetView {
 public:
  explicit NetView(store::Session& s);

  RouteTable rip;
  // The OSPF and EIGRP tables are read on first use: a search that follows
  // RIP never needs them.
  const RouteTable& ospf() const;
  const RouteTable& eigrp() const;
  // The tables in the order a protocol is looked up: 0 RIP, 1 OSPF, 2 EIGRP.
  static constexpr int kTables = 3;
  const RouteTable& InLookupOrder(int k) const { return k == 0 ? rip : k == 1 ? ospf() : eigrp(); }
  // The routing table named by a table name in force; nullptr for any other name.
  const RouteTable* Table(const std::string& name) const;

  // Devices: number in rout_dev; nat_dev state and entries; default gateway.
  long long DeviceNumber(const std::string& dev) const;  // 0 when unknown
  bool HasNatRow(const std::string& dev) const;
  long long NatStatus(const std::string& dev) const;  // 0 without a row
  const std::vector<NatEntry>& NatEntries(const std::string& dev) const;
  const std::vector<NatPool>& Pools(long long devNo) const;
  const std::vector<AclEntry>& AccessList(long long num, long long devNo) const;
  // The device's default_gateway value; false when it has none.
  bool DefaultGateway(const std::string& dev, std::string& out) const;
  // int_det.encap_short of a device's interface; false when there is no row.
  bool Encapsulation(const std::string& dev, const std::string& intName, std::string& out) const;
  // eth_iplist in table order.
  std::vector<std::pair<std::string, std::string>> ethIpList;  // master_ip, sub_ip

 private:
  store::Session& s_;
  std::string ospfName_, eigrpName_;
  mutable std::optional<RouteTable> ospf_, eigrp_;
  std::unordered_map<std::string, long long> devNo_, natStatus_;
  std::unordered_map<std::string, std::vector<NatEntry>> nat_;
  std::unordered_map<long long, std::vector<NatPool>> pools_;
  std::unordered_map<std::string, std::vector<AclEntry>> acl_;
  std::unordered_map<std::string, std::string> gateway_, encap_;
};

// The view of the command in progress. A scope builds one when none is in
// force and drops it again when it ends, so the tables are read once per
// command however deep the calls nest.
class ViewScope {
 public:
  ViewScope(store::Session& s, PathSearch& p);
  ~ViewScope();
  ViewScope(const ViewScope&) = delete;
  ViewScope& operator=(const ViewScope&) = delete;
  const NetView& view() const { return *p_.PathNetView; }

 private:
  store::Session& s_;
  PathSearch& p_;
  bool owner_ = false;
};

// Text compared the way the database compares it (without regard to case).
std::string Key(const std::string& text);

}  // namespace reach
