#include "net/tables/FrameRelayRows.h"

#include "store/Markers.h"

namespace net::tables {

using store::Tbl;

namespace {

// The frame_map rows of one interface, reached from the device's name as
// the frame-relay tables number it.
std::string MapsOfInterface(const store::Session& s) {
  return " FROM " + s.T(Tbl::FrameDevice) + " d INNER JOIN " + s.T(Tbl::FrameIp) +
         " i ON d.dev_no = i.ref INNER JOIN " + s.T(Tbl::FrameMap) +
         " m ON i.\"index\" = m.ref WHERE d.dev_name = ? AND i.int_name = ?";
}

std::string FrameTypeText(const FrameMap& map) { return map.frameType.value_or(store::kNotApplicableMarker); }

// The values of SameMap, in its order.
common::Params SameMapValues(const FrameMap& map, long long index) {
  return {map.protocol, map.address, map.dlci, map.broadcast, FrameTypeText(map), index};
}
constexpr char kSameMap[] =
    " WHERE protocol_name = ? AND dest_ipadd = ? AND dlci_num = ? AND broadcast = ? AND frame_type = ? AND ref = ?";

}  // namespace

std::optional<long long> FrameInterfaceIndex(store::Session& s, const std::string& device, const std::string& intName) {
  auto index = s.db->Scalar("SELECT i.\"index\" FROM " + s.T(Tbl::FrameDevice) + " d INNER JOIN " + s.T(Tbl::FrameIp) +
                                " i ON d.dev_no = i.ref WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid",
                            {device, intName});
  if (!index) return std::nullopt;
  return index->Int();
}

bool SubInterfaceMapExists(store::Session& s, long long index, long long subIntNum) {
  return s.db->Scalar("SELECT 1 FROM " + s.T(Tbl::FrameMap) + " WHERE ref = ? AND subint_num = ?", {index, subIntNum})
      .has_value();
}

bool HasSubInterfaceMaps(store::Session& s, const std::string& device, const std::string& intName) {
  return s.db->Scalar("SELECT 1" + MapsOfInterface(s) + " AND m.subint_num <> -1", {device, intName}).has_value();
}

bool HasMainInterfaceMap(store::Session& s, const std::string& device, const std::string& intName) {
  return s.db->Scalar("SELECT 1" + MapsOfInterface(s) + " AND m.subint_num = -1", {device, intName}).has_value();
}

bool DlciInUse(store::Session& s, long long index, long long dlci) {
  return s.db->Scalar("SELECT 1 FROM " + s.T(Tbl::FrameMap) + " WHERE ref = ? AND dlci_num = ?", {index, dlci})
      .has_value();
}

void AddMainInterfaceMap(store::Session& s, long long index, const FrameMap& map) {
  s.db->Exec("INSERT INTO " + s.T(Tbl::FrameMap) +
                 " (subint_num, subint_ip, subint_mask, protocol_name, dest_ipadd, "
                 "dlci_num, broadcast, frame_type, ref) VALUES (-1, ?, ?, ?, ?, ?, ?, ?, ?)",
             {store::kNotApplicableMarker, store::kNotApplicableMarker, map.protocol, map.address, map.dlci,
              map.broadcast, FrameTypeText(map), index});
}

void RemoveMainInterfaceMap(store::Session& s, long long index, const FrameMap& map) {
  auto params = SameMapValues(map, index);
  params.insert(params.end(), {store::kNotApplicableMarker, store::kNotApplicableMarker});
  s.db->Exec(
      "DELETE FROM " + s.T(Tbl::FrameMap) + kSameMap + " AND subint_num = -1 AND subint_ip = ? AND subint_mask = ?",
      params);
}

void SetSubInterfaceMap(store::Session& s, long long index, long long subIntNum, const FrameMap& map) {
  s.db->Exec("UPDATE " + s.T(Tbl::FrameMap) +
                 " SET protocol_name = ?, dest_ipadd = ?, dlci_num = ?, broadcast = ?, "
                 "frame_type = ? WHERE ref = ? AND subint_num = ?",
             {map.protocol, map.address, map.dlci, map.broadcast, FrameTypeText(map), index, subIntNum});
}

void ClearSubInterfaceMap(store::Session& s, long long index, long long subIntNum, const FrameMap& map) {
  common::Params params{store::kNotApplicableMarker};
  auto match = SameMapValues(map, index);
  params.insert(params.end(), match.begin(), match.end());
  params.push_back(subIntNum);
  s.db->Exec("UPDATE " + s.T(Tbl::FrameMap) +
                 " SET protocol_name = NULL, dest_ipadd = NULL, dlci_num = 0, broadcast = 0, frame_type = ?" +
                 kSameMap + " AND subint_num = ?",
             params);
}

void SetSubInterfaceDlci(store::Session& s, long long index, long long subIntNum, long long dlci) {
  s.db->Exec("UPDATE " + s.T(Tbl::FrameMap) + " SET intDlciNum = ? WHERE ref = ? AND subint_num = ?",
             {dlci, index, subIntNum});
}

void AddSubInterfaceMap(store::Session& s, long long index, long long subIntNum) {
  s.db->Exec("INSERT INTO " + s.T(Tbl::FrameMap) + " (subint_num, ref) VALUES (?, ?)", {subIntNum, index});
}

void SetSubInterfaceMapAddress(store::Session& s, long long index, long long subIntNum,
                               const std::optional<AddressAndMask>& address) {
  std::string ip = address ? address->address : store::kUnassignedMarker;
  std::string mask = address ? address->mask : store::kUnassignedMarker;
  s.db->Exec("UPDATE " + s.T(Tbl::FrameMap) + " SET subint_ip = ?, subint_mask = ? WHERE ref = ? AND subint_num = ?",
             {ip, mask, index, subIntNum});
}

std::vector<SubInterfaceMap> SubInterfaceMapsOf(store::Session& s, const std::string& device,
                                                const std::string& intName) {
  std::vector<SubInterfaceMap> out;
  for (const auto& r :
       s.db->Query("SELECT m.subint_num, m.shutdown" + MapsOfInterface(s) + " AND m.subint_num <> -1 ORDER BY m.rowid",
                   {device, intName})
           .rows)
    out.push_back({r[0].Int(), r[1].Int() != 0});
  return out;
}

std::vector<SubInterfaceOwner> SubInterfacesWithAddress(store::Session& s, const std::string& address) {
  std::vector<SubInterfaceOwner> out;
  for (const auto& r :
       s.db->Query("SELECT d.dev_name, i.int_name, m.subint_num FROM " + s.T(Tbl::FrameDevice) + " d INNER JOIN " +
                       s.T(Tbl::FrameIp) + " i ON d.dev_no = i.ref INNER JOIN " + s.T(Tbl::FrameMap) +
                       " m ON i.\"index\" = m.ref WHERE m.subint_ip = ? COLLATE BINARY ORDER BY m.rowid",
                   {address})
           .rows)
    out.push_back({r[0].Text(), r[1].Text(), r[2].Int()});
  return out;
}

}  // namespace net::tables
