#include "net/tables/InterfaceSettingRows.h"

#include "common/Text.h"
#include "net/tables/MarkerValues.h"

namespace net::tables {

using store::Tbl;

namespace {

NamedColumns FirstRow(const common::Recordset& rs) {
  NamedColumns row;
  if (rs.Empty()) return row;
  for (std::size_t c = 0; c < rs.columns.size(); ++c) row.columns.emplace_back(rs.columns[c], rs.At(0, c).Text());
  return row;
}

std::optional<std::string> InterfaceColumn(store::Session& s, const char* column, const std::string& device,
                                           const std::string& intName) {
  auto v = s.db->Scalar(std::string("SELECT i.") + column +
                            " FROM int_device d INNER JOIN int_det i ON d.\"index\" = i.ref "
                            "WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid",
                        {device, intName});
  if (!v) return std::nullopt;
  return v->Text();
}

}  // namespace

std::optional<std::string> NamedColumns::Get(const std::string& name) const {
  for (const auto& [column, value] : columns)
    if (common::IEquals(column, name)) return value;
  return std::nullopt;
}

NamedColumns InterfaceSettings(store::Session& s, const std::string& device, const std::string& intName) {
  return FirstRow(
      s.db->Query("SELECT i.* FROM int_device d INNER JOIN int_det i ON d.\"index\" = i.ref "
                  "WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid LIMIT 1",
                  {device, intName}));
}

NamedColumns OspfInterfaceSettings(store::Session& s, const std::string& device, const std::string& intName) {
  return FirstRow(s.db->Query("SELECT * FROM " + s.T(Tbl::OspfDev) + " d INNER JOIN " + s.T(Tbl::OspfIp) +
                                  " i ON d.dev_no = i.ref WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid "
                                  "LIMIT 1",
                              {device, intName}));
}

std::vector<InterfaceSettingRow> DeviceInterfaceSettings(store::Session& s, const std::string& device) {
  std::vector<InterfaceSettingRow> out;
  auto rs = s.db->Query(
      "SELECT i.int_name, i.ip_address, i.mask_address, i.description, i.line, i.prot, i.encap_short "
      "FROM int_device d INNER JOIN int_det i ON d.\"index\" = i.ref WHERE d.dev_name = ? "
      "ORDER BY d.rowid, i.rowid",
      {device});
  for (const auto& r : rs.rows)
    out.push_back({r[0].Text(), AssignedText(r[1]), AssignedText(r[2]), AssignedText(r[3]), r[4].Text(), r[5].Text(),
                   r[6].Text()});
  return out;
}

std::optional<std::string> InterfaceEncapsulation(store::Session& s, const std::string& device,
                                                  const std::string& intName) {
  return InterfaceColumn(s, "encap_short", device, intName);
}

std::optional<std::string> InterfaceLineState(store::Session& s, const std::string& device,
                                              const std::string& intName) {
  return InterfaceColumn(s, "line", device, intName);
}

}  // namespace net::tables
