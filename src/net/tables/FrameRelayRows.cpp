/*
 * Reads and edits the frame-relay tables in force. frame_device rows link to frame_ip by dev_no =
 * ref, and frame_ip rows link to frame_map by "index" = ref. Most writers therefore take that
 * frame_ip index, which FrameInterfaceIndex finds from device and interface names. In frame_map a
 * subint_num of -1 marks a static map of the main interface, and any other number a
 * sub-interface's own row. Marker strings stand for an absent type, address or encapsulation, so
 * an untyped map can still be matched by equality.
 */
#include "net/tables/FrameRelayRows.h"

#include "net/tables/MarkerValues.h"
#include "net/tables/SettingColumns.h"
#include "store/Markers.h"

namespace net::tables {

using store::Tbl;

namespace {

// The frame_map rows of one interface, reached from the device's name as
// the frame-relay tables number it.
std::string MapsOfInterface(const store::Tables t) {
  // Leaves two placeholders, device name then interface name, open at the end of a WHERE clause;
  // callers add conditions and bind those values after these two.
  return " FROM " + t.T(Tbl::FrameDevice) + " d INNER JOIN " + t.T(Tbl::FrameIp) +
         " i ON d.dev_no = i.ref INNER JOIN " + t.T(Tbl::FrameMap) +
         " m ON i.\"index\" = m.ref WHERE d.dev_name = ? AND i.int_name = ?";
}

// An absent type is stored as kNotApplicableMarker, so frame_type is always written and the
// equality in kSameMap still matches untyped maps.
std::string FrameTypeText(const FrameMap& map) { return map.frameType.value_or(store::kNotApplicableMarker); }

// The values of kSameMap, in its order.
common::Params SameMapValues(const FrameMap& map, long long index) {
  // The order must follow kSameMap's placeholders: protocol, address, dlci, broadcast, type, then
  // ref.
  return {map.protocol, map.address, map.dlci, map.broadcast, FrameTypeText(map), index};
}
constexpr char kSameMap[] =
    " WHERE protocol_name = ? AND dest_ipadd = ? AND dlci_num = ? AND broadcast = ? AND frame_type = ? AND ref = ?";

}  // namespace

std::optional<long long> FrameInterfaceIndex(store::Tables t, const std::string& device, const std::string& intName) {
  // Takes the earliest frame_ip row of that name; a NULL index is reported like a missing row.
  auto index = t.db->Scalar("SELECT i.\"index\" FROM " + t.T(Tbl::FrameDevice) + " d INNER JOIN " + t.T(Tbl::FrameIp) +
                                " i ON d.dev_no = i.ref WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid",
                            {device, intName});
  if (!index || index->IsNull()) return std::nullopt;
  return index->Int();
}

bool SubInterfaceHoldsAddress(store::Tables t, const std::string& address) {
  // COLLATE BINARY gives an exact, case-sensitive comparison of the stored address.
  return t.db->Scalar("SELECT 1 FROM " + t.T(Tbl::FrameMap) + " WHERE subint_ip = ? COLLATE BINARY", {address})
      .has_value();
}

bool InterfaceHasFrameMap(store::Tables t, const std::string& device, const std::string& intName) {
  return t.db->Scalar("SELECT 1" + MapsOfInterface(t), {device, intName}).has_value();
}

std::optional<std::string> SubInterfaceEncapsulation(store::Tables t, const std::string& device,
                                                     const std::string& intName, long long subNum) {
  // Bound in the order device, interface, sub-interface number; with duplicate rows the earliest
  // one's encapsulation is returned.
  auto encap = t.db->Scalar("SELECT m.encap_short" + MapsOfInterface(t) + " AND m.subint_num = ? ORDER BY m.rowid",
                            {device, intName, subNum});
  if (!encap) return std::nullopt;
  return encap->Text();
}

void WriteSubInterfaceSetting(store::Tables t, long long frameIndex, long long subNum, const std::string& name,
                              const std::string& value) {
  const std::string& map = t.T(Tbl::FrameMap);
  // The column name comes from SettingColumn and is spliced in; the value is bound.
  t.db->Exec("UPDATE " + map + " SET " + SettingColumn(*t.db, map, name) + " = ? WHERE ref = ? AND subint_num = ?",
             {value, frameIndex, subNum});
}

void WriteSubInterfaceEnabled(store::Tables t, long long frameIndex, long long subNum, bool up) {
  // 1 means up and 0 down, which SubInterfaceMapsOf reads back as adminUp.
  t.db->Exec("UPDATE " + t.T(Tbl::FrameMap) + " SET shutdown = ? WHERE ref = ? AND subint_num = ?",
             {up ? 1 : 0, frameIndex, subNum});
}

bool SubInterfaceMapExists(store::Tables t, long long index, long long subIntNum) {
  return t.db->Scalar("SELECT 1 FROM " + t.T(Tbl::FrameMap) + " WHERE ref = ? AND subint_num = ?", {index, subIntNum})
      .has_value();
}

bool HasSubInterfaceMaps(store::Tables t, const std::string& device, const std::string& intName) {
  // subint_num -1 is the main interface's own map, so any other number is a sub-interface row.
  return t.db->Scalar("SELECT 1" + MapsOfInterface(t) + " AND m.subint_num <> -1", {device, intName}).has_value();
}

bool HasMainInterfaceMap(store::Tables t, const std::string& device, const std::string& intName) {
  return t.db->Scalar("SELECT 1" + MapsOfInterface(t) + " AND m.subint_num = -1", {device, intName}).has_value();
}

bool DlciInUse(store::Tables t, long long index, long long dlci) {
  // Looks at every frame_map row under the interface, main maps and sub-interfaces alike, and
  // checks dlci_num only, not intDlciNum.
  return t.db->Scalar("SELECT 1 FROM " + t.T(Tbl::FrameMap) + " WHERE ref = ? AND dlci_num = ?", {index, dlci})
      .has_value();
}

void AddMainInterfaceMap(store::Tables t, long long index, const FrameMap& map) {
  // A main map takes subint_num -1 and kNotApplicableMarker as sub-interface address and mask, the
  // exact values RemoveMainInterfaceMap matches.
  t.db->Exec("INSERT INTO " + t.T(Tbl::FrameMap) +
                 " (subint_num, subint_ip, subint_mask, protocol_name, dest_ipadd, "
                 "dlci_num, broadcast, frame_type, ref) VALUES (-1, ?, ?, ?, ?, ?, ?, ?, ?)",
             {store::kNotApplicableMarker, store::kNotApplicableMarker, map.protocol, map.address, map.dlci,
              map.broadcast, FrameTypeText(map), index});
}

void RemoveMainInterfaceMap(store::Tables t, long long index, const FrameMap& map) {
  auto params = SameMapValues(map, index);
  // The two markers bind to subint_ip and subint_mask after the six kSameMap values, so only rows
  // written as main maps match; identical duplicates are all deleted.
  params.insert(params.end(), {store::kNotApplicableMarker, store::kNotApplicableMarker});
  t.db->Exec(
      "DELETE FROM " + t.T(Tbl::FrameMap) + kSameMap + " AND subint_num = -1 AND subint_ip = ? AND subint_mask = ?",
      params);
}

void SetSubInterfaceMap(store::Tables t, long long index, long long subIntNum, const FrameMap& map) {
  // Overwrites whatever map the row held. When the sub-interface has no row, the UPDATE touches
  // nothing and no row is made.
  t.db->Exec("UPDATE " + t.T(Tbl::FrameMap) +
                 " SET protocol_name = ?, dest_ipadd = ?, dlci_num = ?, broadcast = ?, "
                 "frame_type = ? WHERE ref = ? AND subint_num = ?",
             {map.protocol, map.address, map.dlci, map.broadcast, FrameTypeText(map), index, subIntNum});
}

void ClearSubInterfaceMap(store::Tables t, long long index, long long subIntNum, const FrameMap& map) {
  // The marker comes first, for the SET frame_type placeholder, then the six kSameMap values, then
  // subIntNum: for protocol ip, DLCI 102, ref 4 and sub-interface 1, the list is [marker, ip,
  // address, 102, broadcast, type, 4, 1].
  common::Params params{store::kNotApplicableMarker};
  auto match = SameMapValues(map, index);
  params.insert(params.end(), match.begin(), match.end());
  params.push_back(subIntNum);
  t.db->Exec("UPDATE " + t.T(Tbl::FrameMap) +
                 " SET protocol_name = NULL, dest_ipadd = NULL, dlci_num = 0, broadcast = 0, frame_type = ?" +
                 kSameMap + " AND subint_num = ?",
             params);
}

void SetSubInterfaceDlci(store::Tables t, long long index, long long subIntNum, long long dlci) {
  // Replaces the previous intDlciNum without checking whether another row uses the number.
  t.db->Exec("UPDATE " + t.T(Tbl::FrameMap) + " SET intDlciNum = ? WHERE ref = ? AND subint_num = ?",
             {dlci, index, subIntNum});
}

void RemoveSubInterfaceDlci(store::Tables t, long long index, long long subIntNum, long long dlci) {
  // The condition on intDlciNum makes a "no" with a different DLCI change nothing.
  t.db->Exec("UPDATE " + t.T(Tbl::FrameMap) + " SET intDlciNum = 0 WHERE ref = ? AND subint_num = ? AND intDlciNum = ?",
             {index, subIntNum, dlci});
}

void DropFrameRelayOfInterface(store::Tables t, long long index) {
  // Once the main maps are deleted, the reset below reaches only sub-interface rows. Those keep
  // subint_num, address, mask, description and shutdown, and their encapsulation becomes
  // kNotSetMarker.
  t.db->Exec("DELETE FROM " + t.T(Tbl::FrameMap) + " WHERE ref = ? AND subint_num = -1", {index});
  t.db->Exec("UPDATE " + t.T(Tbl::FrameMap) +
                 " SET protocol_name = NULL, dest_ipadd = NULL, dlci_num = 0, broadcast = 0, frame_type = ?, "
                 "intDlciNum = 0, encap_short = ? WHERE ref = ?",
             {store::kNotApplicableMarker, store::kNotSetMarker, index});
}

void AddSubInterfaceMap(store::Tables t, long long index, long long subIntNum) {
  // Only subint_num and ref are given; every other column takes the table's default.
  t.db->Exec("INSERT INTO " + t.T(Tbl::FrameMap) + " (subint_num, ref) VALUES (?, ?)", {subIntNum, index});
}

void RemoveSubInterfaceMap(store::Tables t, long long index, long long subIntNum) {
  // Removes every row with that number under the interface, duplicates included.
  t.db->Exec("DELETE FROM " + t.T(Tbl::FrameMap) + " WHERE ref = ? AND subint_num = ?", {index, subIntNum});
}

void SetSubInterfaceMapAddress(store::Tables t, long long index, long long subIntNum,
                               const std::optional<AddressAndMask>& address) {
  // Without an address, kUnassignedMarker goes into both subint_ip and subint_mask.
  std::string ip = address ? address->address : store::kUnassignedMarker;
  std::string mask = address ? address->mask : store::kUnassignedMarker;
  t.db->Exec("UPDATE " + t.T(Tbl::FrameMap) + " SET subint_ip = ?, subint_mask = ? WHERE ref = ? AND subint_num = ?",
             {ip, mask, index, subIntNum});
}

std::vector<SubInterfaceMap> SubInterfaceMapsOf(store::Tables t, const std::string& device,
                                                const std::string& intName) {
  std::vector<SubInterfaceMap> out;
  // Reads sub-interface rows only, in storage order; a nonzero shutdown value reads as
  // administratively up.
  for (const auto& r :
       t.db->Query("SELECT m.subint_num, m.shutdown" + MapsOfInterface(t) + " AND m.subint_num <> -1 ORDER BY m.rowid",
                   {device, intName})
           .rows)
    out.push_back({r[0].Int(), r[1].Int() != 0});
  return out;
}

std::vector<SubInterfaceOwner> SubInterfacesWithAddress(store::Tables t, const std::string& address) {
  std::vector<SubInterfaceOwner> out;
  // Searches every device with an exact binary match, in frame_map storage order.
  for (const auto& r :
       t.db->Query("SELECT d.dev_name, i.int_name, m.subint_num FROM " + t.T(Tbl::FrameDevice) + " d INNER JOIN " +
                       t.T(Tbl::FrameIp) + " i ON d.dev_no = i.ref INNER JOIN " + t.T(Tbl::FrameMap) +
                       " m ON i.\"index\" = m.ref WHERE m.subint_ip = ? COLLATE BINARY ORDER BY m.rowid",
                   {address})
           .rows)
    out.push_back({r[0].Text(), r[1].Text(), r[2].Int()});
  return out;
}

std::vector<FrameMapRow> FrameMaps(store::Tables t, const std::string& device) {
  std::vector<FrameMapRow> out;
  auto rs = t.db->Query(
      "SELECT i.int_name, m.subint_num, m.subint_ip, m.subint_mask, m.description, m.dest_ipadd, m.dlci_num, "
      "m.intDlciNum, m.broadcast, m.frame_type FROM " +
          t.T(Tbl::FrameDevice) + " d INNER JOIN " + t.T(Tbl::FrameIp) + " i ON d.dev_no = i.ref INNER JOIN " +
          t.T(Tbl::FrameMap) + " m ON i.\"index\" = m.ref WHERE d.dev_name = ? ORDER BY m.rowid",
      {device});
  for (const auto& r : rs.rows) {
    FrameMapRow row;
    row.interface = r[0].Text();
    // subint_num -1 marks a main-interface map, which gets no sub-interface number.
    if (r[1].Int() != -1) row.subInterface = r[1].Int();
    row.subAddress = AssignedText(r[2]);
    row.subMask = AssignedText(r[3]);
    row.description = AssignedText(r[4]);
    row.destination = r[5].Text();
    row.dlci = r[6].Int();
    row.interfaceDlci = r[7].Int();
    row.broadcast = r[8].Flag();
    // kNotApplicableMarker, written by FrameTypeText for an untyped map, reads back as no type.
    if (r[9].Text() != store::kNotApplicableMarker) row.type = r[9].Text();
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace net::tables
