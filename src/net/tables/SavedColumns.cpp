#include "net/tables/SavedColumns.h"

#include "common/Text.h"

namespace net::tables {

namespace {

// The routing, EIGRP and OSPF records share their first columns; OSPF's go on.
std::vector<std::string_view> InterfaceRecordColumns(std::initializer_list<std::string_view> more = {}) {
  std::vector<std::string_view> columns = {
      "index",      "nwnum",        "int_name", "ip",          "mask",       "next_hop_devname", "next_hop_intname",
      "next_hopip", "next_hopmask", "metric",   "nw_protocol", "int_status", "nat_inside_int",   "nat_outside_int",
      "in_acl_num", "out_acl_num",  "l2_isdn",  "l2_frame",    "ref"};
  columns.insert(columns.end(), more);
  return columns;
}

}  // namespace

const std::vector<SavedTable>& SavedTables() {
  static const std::vector<SavedTable> tables = {
      {"route_ip", InterfaceRecordColumns()},
      {"eigrp_ip", InterfaceRecordColumns()},
      {"ospf_ip", InterfaceRecordColumns({"int_area_num", "int_area_type", "con_to_backbone", "nxt_int_area_num",
                                          "nxt_int_area_type", "nxt_con_to_backbone"})},
      {"vlan_info", {"vlan_num", "vlan_name"}},
      {"mac_addr", {"vla_num", "mac_addr", "type", "ports"}},
      {"port_security", {"port", "mac_addr"}},
      {"frame_map",
       {"subint_num", "subint_ip", "subint_mask", "protocol_name", "dest_ipadd", "dlci_num", "broadcast", "frame_type",
        "intDlciNum", "shutdown", "encap_short", "description", "ref"}},
      {"int_device", {"index", "dev_name"}},
      {"int_det",
       {"index",       "int_name",   "ip_address",    "mask_address", "shutdown",   "line",       "prot",
        "description", "frame_type", "encap_short",   "clock_rate",   "bandwidth",  "cdp_enable", "dailer_dest_ip",
        "d_group_num", "d_string",   "lmi_type",      "isdn_spid1",   "isdn_spid2", "ppp_auth",   "keepalive",
        "duplex",      "speed",      "nat_direction", "ref"}},
      {"ospf_dev", {"dev_no", "dev_name", "device_id", "virtual_link", "transit_area", "vlink_to_router"}},
      {"nat_dev", {"dev_no", "dev_name", "nat_status"}},
      // An outside static's third line holds its first address, the outside
      // global one, as every build wrote it: the earliest stored the line's
      // addresses in the order typed, under each other's column names.
      {"nat_inout",
       {"inside_local", "inside_global", "outside_global", "outside_local", "in_gl_rprot", "out_gl_rprot", "ref"}},
      {"access_list", {"accesslist_num", "ip", "wildcard_mask", "deny", "ref_devce"}},
      // overload was appended after the first files were saved.
      {"nat_pool",
       {"pool_name", "beg_in_global", "end_in_global", "subnet_mask", "accesslist_num", "glob_port", "dev_ref",
        "overload"},
       1},
      // The designer's network file: its sub-interface links.
      {"sub_int_det",
       {"ref", "sun_int_num", "todevice", "tointerface", "lineno", "label_x", "label_y", "dlci_num", "encap",
        "to_sub_int_num"}},
  };
  return tables;
}

namespace {

const SavedTable* SavedTableOf(std::string_view table) {
  if (table.size() > 4 && common::IEquals(table.substr(table.size() - 4), "_def")) table.remove_suffix(4);
  for (const auto& t : SavedTables())
    if (common::IEquals(t.table, table)) return &t;
  return nullptr;
}

}  // namespace

const std::vector<std::string_view>* SavedColumnsOf(std::string_view table) {
  const SavedTable* t = SavedTableOf(table);
  return t ? &t->columns : nullptr;
}

std::optional<RecordWidths> SavedWidthsOf(std::string_view table) {
  const SavedTable* t = SavedTableOf(table);
  if (!t) return std::nullopt;
  return RecordWidths{t->columns.size() - t->appended, t->columns.size()};
}

}  // namespace net::tables
