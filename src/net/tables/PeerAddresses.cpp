/*
 * Copies each linked interface's far-end address and mask into its own next_hopip and
 * next_hopmask, for one protocol's device and interface tables. One query reads every joined row.
 * A first pass indexes the rows, and a second looks up each row's stored peer and writes the
 * peer's address to every row that shares the near interface's name and device number.
 */
#include "net/tables/PeerAddresses.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/Text.h"
#include "net/tables/RoutingProtocolRows.h"
#include "store/Markers.h"

namespace net::tables {

void FillPeerAddresses(store::Tables t, Protocol p) {
  using common::ToLower;
  using common::Value;
  auto& db = *t.db;
  const std::string& dev = t.T(DeviceTable(p));
  const std::string& ip = t.T(InterfaceTable(p));
  auto rs = db.Query(
      "SELECT d.dev_no, d.dev_name, i.int_name, i.ip, i.mask, i.next_hop_devname, i.next_hop_intname, "
      "i.rowid FROM " +
      dev + " d JOIN " + ip + " i ON d.dev_no = i.ref ORDER BY i.rowid");
  // The key is the lower-case device name and interface name joined by a newline, for example
  // "r1\nfa0/0". emplace keeps the first row, so later rows of a duplicated interface never change
  // what its peers receive.
  std::map<std::string, std::pair<std::string, std::string>> peers;  // first row of each device and interface
  // This map is keyed by device number rather than name, so two devices that share a name keep
  // separate row lists.
  std::map<std::string, std::vector<long long>> rows;  // the rows of each interface name and device number
  auto key = [](const Value& d, const Value& i) { return ToLower(d.Text()) + '\n' + ToLower(i.Text()); };
  for (auto& r : rs.rows) {
    // A row with no interface name is neither a peer nor updated.
    if (r[2].IsNull()) continue;
    peers.emplace(key(r[1], r[2]), std::make_pair(r[3].Text(), r[4].Text()));
    rows[key(r[0], r[2])].push_back(r[7].Int());
  }
  for (auto& r : rs.rows) {
    // A peer stored as Null or as the unassigned marker has no row to look up.
    if (r[2].IsNull() || r[5].IsNull() || r[6].IsNull() || r[5].Text() == store::kUnassignedMarker ||
        r[6].Text() == store::kUnassignedMarker)
      continue;
    auto it = peers.find(key(r[5], r[6]));
    if (it == peers.end()) continue;
    // An empty address or mask on the peer is written as the unassigned marker.
    std::string peerIp = it->second.first.empty() ? store::kUnassignedMarker : it->second.first;
    std::string peerMask = it->second.second.empty() ? store::kUnassignedMarker : it->second.second;
    // Every row of the near interface is rewritten once for each of its rows, so where duplicate
    // rows name different peers, the last in rowid order wins.
    for (long long row : rows[key(r[0], r[2])])
      db.Exec("UPDATE " + ip + " SET next_hopip = ?, next_hopmask = ? WHERE rowid = ?", {peerIp, peerMask, row});
  }
}

}  // namespace net::tables
