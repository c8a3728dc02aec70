/*
 * Reads and updates OSPF area state kept per interface row in OspfIp. Each row holds its own area
 * number, type and backbone flag, plus nxt_ copies of the same facts for the far end of its link.
 * Writes that change an interface's area therefore come in pairs: one on its own row by ref, and
 * one on the rows whose next-hop columns name it, so both views of a link agree. Area -1 with type
 * 'N' means the interface is in no area. The virtual-link columns are per device in OspfDev.
 */
#include "net/tables/OspfAreaRows.h"

namespace net::tables {

using store::Tbl;

namespace {

// Normal and any other value are stored as "N".
const char* AreaTypeLetter(AreaType t) {
  switch (t) {
    case AreaType::Stub:
      return "S";
    case AreaType::TotallyStubby:
      return "T";
    case AreaType::Normal:
      break;
  }
  return "N";
}

// Each router's OSPF interfaces under its name.
std::string AddressesJoin(const store::Session& s) {
  // The fragment begins with " FROM", so callers write only their select list before it and their
  // WHERE after it. Device names come from RoutDev.
  return " FROM " + s.T(Tbl::RoutDev) + " d INNER JOIN " + s.T(Tbl::OspfIp) + " i ON d.dev_no = i.ref";
}

}  // namespace

bool HasOspfInterfaceInArea(store::Session& s, long long no, long long area) {
  return s.db->Scalar("SELECT 1 FROM " + s.T(Tbl::OspfIp) + " WHERE ref = ? AND int_area_num = ?", {no, area})
      .has_value();
}

bool OspfAreaJoinedToBackbone(store::Session& s, long long area) {
  // One flagged row from any router is enough for the area to count as joined.
  return s.db->Scalar("SELECT 1 FROM " + s.T(Tbl::OspfIp) + " WHERE int_area_num = ? AND con_to_backbone = 1", {area})
      .has_value();
}

std::vector<long long> OspfAreasOf(store::Session& s, long long no) {
  std::vector<long long> out;
  for (const auto& r : s.db->Query("SELECT DISTINCT int_area_num FROM " + s.T(Tbl::OspfIp) +
                                       " WHERE ref = ? AND int_area_num <> -1 ORDER BY int_area_num",
                                   {no})
                           .rows)
    out.push_back(r[0].Int());
  return out;
}

void PutOspfAddressIntoArea(store::Session& s, long long no, const std::string& address, long long area) {
  // nw_protocol also becomes 'o'. Every row of this router with that address is changed.
  s.db->Exec("UPDATE " + s.T(Tbl::OspfIp) + " SET nw_protocol = 'o', int_area_num = ? WHERE ip = ? AND ref = ?",
             {area, address, no});
}

std::optional<LinkPeer> OspfPeerOfAddress(store::Session& s, long long no, const std::string& address) {
  auto peer = s.db->Query("SELECT next_hop_devname, next_hop_intname FROM " + s.T(Tbl::OspfIp) +
                              " WHERE ip = ? AND ref = ? ORDER BY rowid LIMIT 1",
                          {address, no});
  if (peer.Empty()) return std::nullopt;
  return PeerOf(peer.At(0, 0), peer.At(0, 1));
}

void SetOspfPeerArea(store::Session& s, long long no, const std::string& intName, long long area) {
  // This writes the far end's area onto this router's own row for the interface.
  s.db->Exec("UPDATE " + s.T(Tbl::OspfIp) + " SET nxt_int_area_num = ? WHERE int_name = ? AND ref = ?",
             {area, intName, no});
}

void MarkOspfAreaJoined(store::Session& s, long long area) {
  const std::string& ospf = s.T(Tbl::OspfIp);
  s.db->Exec("UPDATE " + ospf + " SET con_to_backbone = 1 WHERE int_area_num = ?", {area});
  // Rows whose far end lies in the area record that it reaches the backbone as well.
  s.db->Exec("UPDATE " + ospf + " SET nxt_con_to_backbone = 1 WHERE nxt_int_area_num = ?", {area});
}

void SetOspfAreaType(store::Session& s, long long no, const std::string& device, long long area, AreaType type) {
  const std::string& ospf = s.T(Tbl::OspfIp);
  const char* letter = AreaTypeLetter(type);
  s.db->Exec("UPDATE " + ospf + " SET int_area_type = ? WHERE int_area_num = ? AND ref = ?", {letter, area, no});
  // Far-end rows are matched by device name and nxt area only, so every interface of this router
  // seen as a next hop in that area takes the letter.
  s.db->Exec("UPDATE " + ospf + " SET nxt_int_area_type = ? WHERE nxt_int_area_num = ? AND next_hop_devname = ?",
             {letter, area, device});
}

bool OspfAreaDeclaredStub(store::Session& s, long long area) {
  // COLLATE BINARY makes the test case-exact: only the upper-case 'S' or 'T' that AreaTypeLetter
  // writes counts.
  return s.db
      ->Scalar("SELECT 1 FROM " + s.T(Tbl::OspfIp) +
                   " WHERE int_area_num = ? AND int_area_type COLLATE BINARY IN ('S', 'T')",
               {area})
      .has_value();
}

std::optional<long long> FirstBackboneRouter(store::Session& s, long long a, long long b) {
  auto ref = s.db->Scalar(
      "SELECT ref FROM " + s.T(Tbl::OspfIp) + " WHERE ref IN (?, ?) AND int_area_num = 0 ORDER BY rowid", {a, b});
  if (!ref) return std::nullopt;
  return ref->Int();
}

void ReleaseOspfInterface(store::Session& s, const std::string& device, long long no, const std::string& intName) {
  const std::string& ospf = s.T(Tbl::OspfIp);
  s.db->Exec("UPDATE " + ospf +
                 " SET nw_protocol = 'd', int_area_num = -1, int_area_type = 'N' WHERE int_name = ? AND ref = ?",
             {intName, no});
  // After the interface's own row is reset, the far-end copies that point at device and intName go
  // back to area -1 and type 'N' too.
  s.db->Exec("UPDATE " + ospf +
                 " SET nxt_int_area_num = -1, nxt_int_area_type = 'N' WHERE next_hop_devname = ? AND "
                 "next_hop_intname = ?",
             {device, intName});
}

std::vector<std::string> OspfRoutersOtherThan(store::Session& s, const std::string& device) {
  std::vector<std::string> out;
  for (const auto& r :
       s.db->Query("SELECT dev_name FROM " + s.T(Tbl::OspfDev) + " WHERE dev_name <> ? ORDER BY rowid", {device}).rows)
    out.push_back(r[0].Text());
  return out;
}

std::optional<std::string> OspfAddressOwnerOtherThan(store::Session& s, const std::string& device,
                                                     const std::string& address) {
  auto owner =
      s.db->Scalar("SELECT d.dev_name" + AddressesJoin(s) + " WHERE d.dev_name <> ? AND i.ip = ? ORDER BY i.rowid",
                   {device, address});
  if (!owner) return std::nullopt;
  return owner->Text();
}

std::vector<std::string> OspfAddressesOf(store::Session& s, const std::string& device) {
  std::vector<std::string> out;
  for (const auto& r :
       s.db->Query("SELECT i.ip" + AddressesJoin(s) + " WHERE d.dev_name = ? ORDER BY i.rowid", {device}).rows)
    if (auto ip = AssignedText(r[0])) out.push_back(*ip);
  return out;
}

void SetVirtualLink(store::Session& s, const std::string& device, long long area,
                    const std::optional<std::string>& farRouterId) {
  s.db->Exec(
      "UPDATE " + s.T(Tbl::OspfDev) + " SET virtual_link = 1, transit_area = ?, vlink_to_router = ? WHERE dev_name = ?",
      {area, TextOrUnassigned(farRouterId), device});
}

}  // namespace net::tables
