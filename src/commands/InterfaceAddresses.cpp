#include "commands/InterfaceAddresses.h"

#include "commands/DeviceRows.h"
#include "common/Ipv4.h"
#include "common/Text.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace commands::ModRoutSim {

using store::Tbl;

namespace {

struct Peer {
  std::string device, interface;
};

// The link peer named by the interface's route_ip row; empty names when the
// row is missing or the interface is not linked.
Peer ReadPeer(store::Session& s, long long ref) {
  auto rs = s.db->Query("SELECT next_hop_devname, next_hop_intname FROM " + s.T(Tbl::RouteIp) +
                            " WHERE int_name = ? AND ref = ? ORDER BY rowid LIMIT 1",
                        {s.CurIntName, ref});
  if (rs.Empty()) return {};
  return {rs.At(0, 0).Text(), rs.At(0, 1).Text()};
}

// Writes what the peer sees of this interface. A peer that the tables do
// not know is left alone rather than written under device number 0.
void UpdatePeer(store::Session& s, long long ref, const std::string& address, const std::string& mask) {
  Peer peer = ReadPeer(s, ref);
  if (IsUnassigned(peer.device) || IsUnassigned(peer.interface)) return;
  long long peerNo = RoutingDeviceNumber(s, peer.device);
  if (peerNo == 0) return;
  UpdateInterfaceRows(s, "next_hopip = ?, next_hopmask = ?", {address, mask}, peer.interface, peerNo);
}

bool InterfaceRowExists(store::Session& s, long long ref) {
  return s.db->Scalar("SELECT 1 FROM " + s.T(Tbl::RouteIp) + " WHERE int_name = ? AND ref = ?", {s.CurIntName, ref})
      .has_value();
}

}  // namespace

bool IsAddressAssigned(store::Session& s, const std::string& address) {
  if (!common::IsIpv4(address)) return false;
  bool taken = false;

  // Interfaces: any row but the console's own interface.
  auto rows = s.db->Query("SELECT d.dev_name, i.int_name FROM " + s.T(Tbl::RoutDev) + " d INNER JOIN " +
                              s.T(Tbl::RouteIp) + " i ON d.dev_no = i.ref WHERE i.ip = ?",
                          {address});
  for (auto& r : rows.rows)
    if (!common::IEquals(r[0].Text(), s.CurDeviceColumn) || !common::IEquals(r[1].Text(), s.CurIntName)) taken = true;

  // Switch management addresses of the other devices; a shipped value stays
  // taken even after its switch changed its own address.
  store::RouterVariables vars(*s.db, s.tables);
  for (auto& cell : vars.Row("FastEthernet1_ip_address")) {
    if (cell.value == address && (cell.pristine || !common::IEquals(cell.device, s.CurDeviceColumn))) {
      taken = true;
      break;
    }
  }

  // Frame-relay sub-interfaces of every device.
  if (s.db->Scalar("SELECT 1 FROM " + s.T(Tbl::FrameMap) + " WHERE subint_ip = ? COLLATE BINARY", {address}))
    taken = true;
  return taken;
}

bool SetInterfaceAddress(store::Session& s, const std::string& address, const std::string& mask) {
  if (!common::IsIpv4(address) || !common::IsIpv4(mask)) return false;
  long long no = RoutingDeviceNumber(s);
  if (no == 0 || !InterfaceRowExists(s, no)) return false;

  UpdateInterfaceRows(s, "ip = ?, mask = ?", {address, mask}, s.CurIntName, no);

  // The router id only ever rises, by the one router-id rule.
  auto stored = s.db->Scalar("SELECT device_id FROM " + s.T(Tbl::OspfDev) + " WHERE dev_name = ? ORDER BY rowid",
                             {s.CurDeviceColumn});
  std::string id = address;
  if (stored && common::RouterIdOutranks(stored->Text(), address)) id = stored->Text();
  s.db->Exec("UPDATE " + s.T(Tbl::OspfDev) + " SET device_id = ? WHERE dev_no = ?", {id, no});

  UpdatePeer(s, no, address, mask);
  return true;
}

bool RemoveIpAddress(store::Session& s) {
  long long no = RoutingDeviceNumber(s);
  if (no == 0) return false;

  std::string oldAddress = InterfaceAddress(s, no);

  UpdateInterfaceRows(s, "ip = ?, mask = ?", {store::kUnassignedMarker, store::kUnassignedMarker}, s.CurIntName, no);
  s.db->Exec("UPDATE int_det SET ip_address = ?, mask_address = ? WHERE int_name = ? AND ref = ?",
             {store::kUnassignedMarker, store::kUnassignedMarker, s.CurIntName, no});
  UpdatePeer(s, no, store::kUnassignedMarker, store::kUnassignedMarker);

  // A router's Ethernet address fronts its segment; any other device's
  // address sits on one.
  if (common::IsIpv4(oldAddress)) {
    const char* column = s.CurDeviceKind == store::DeviceKind::Router ? "master_ip" : "sub_ip";
    s.db->Exec(std::string("DELETE FROM eth_iplist WHERE ") + column + " = ?", {oldAddress});
  }
  return true;
}

}  // namespace commands::ModRoutSim
