#include "net/tables/SavedColumnKinds.h"

#include <algorithm>
#include <stdexcept>

#include "common/Text.h"
#include "store/Markers.h"

namespace net::tables {

namespace {

// Beside each kind, the markers a save writes in its column: the store's
// default for a value not set ("UA"), the empty line of a Null, a routing
// protocol's letter. What each column holds follows the commands and loads
// that write it, and the files earlier builds saved.
const std::vector<ColumnKind>& Kinds() {
  const std::string_view ua = store::kUnassignedMarker, na = store::kNotApplicableMarker;
  const std::vector<std::string_view> letters = {"d", "r", "o", "e"};
  const std::vector<std::string_view> areas = {"N", "S", "T"};
  static const std::vector<ColumnKind> kinds = {
      {RecordTable::Vlans, "vlan_num", Kind::WholeNumber},
      {RecordTable::Vlans, "vlan_name", Kind::Text},

      {RecordTable::MacEntries, "vla_num", Kind::WholeNumber, {""}},
      {RecordTable::MacEntries, "mac_addr", Kind::Text},
      {RecordTable::MacEntries, "type", Kind::Text},
      {RecordTable::MacEntries, "ports", Kind::Text},

      {RecordTable::PortSecurity, "port", Kind::Text},
      {RecordTable::PortSecurity, "mac_addr", Kind::Text},

      // A map typed on the main interface stands under sub-interface -1,
      // with no address of a sub-interface ("NA").
      {RecordTable::FrameMaps, "subint_num", Kind::Number, {""}},
      {RecordTable::FrameMaps, "subint_ip", Kind::Address, {ua, na}},
      {RecordTable::FrameMaps, "subint_mask", Kind::Mask, {ua, na}},
      {RecordTable::FrameMaps, "protocol_name", Kind::Text},
      {RecordTable::FrameMaps, "dest_ipadd", Kind::Text},
      {RecordTable::FrameMaps, "dlci_num", Kind::WholeNumber},
      {RecordTable::FrameMaps, "broadcast", Kind::Flag},
      {RecordTable::FrameMaps, "frame_type", Kind::Text},
      {RecordTable::FrameMaps, "intDlciNum", Kind::WholeNumber},
      {RecordTable::FrameMaps, "shutdown", Kind::Flag},
      {RecordTable::FrameMaps, "encap_short", Kind::Text},
      {RecordTable::FrameMaps, "description", Kind::Text},
      // The interface's row, not a device: none where an export's
      // sub-interface named no interface of its host.
      {RecordTable::FrameMaps, "ref", Kind::WholeNumber, {""}},

      // The device-keyed records find their row by the name alone; a name
      // no row carries changes nothing, as a hand-written file may give the
      // host name.
      {RecordTable::InterfaceDevices, "index", Kind::Device},
      {RecordTable::InterfaceDevices, "dev_name", Kind::Text},

      // Its first columns are the routing records' own, taken there as
      // written: an export may give any text. An interface typed at the
      // console (a loopback) has no index.
      {RecordTable::InterfaceSettings, "index", Kind::Number, {""}},
      {RecordTable::InterfaceSettings, "int_name", Kind::Text},
      {RecordTable::InterfaceSettings, "ip_address", Kind::Text},
      {RecordTable::InterfaceSettings, "mask_address", Kind::Text},
      {RecordTable::InterfaceSettings, "shutdown", Kind::Text},
      {RecordTable::InterfaceSettings, "line", Kind::Text},
      {RecordTable::InterfaceSettings, "prot", Kind::Text},
      {RecordTable::InterfaceSettings, "description", Kind::Text},
      {RecordTable::InterfaceSettings, "frame_type", Kind::Text},
      {RecordTable::InterfaceSettings, "encap_short", Kind::Text},
      {RecordTable::InterfaceSettings, "clock_rate", Kind::Text},
      {RecordTable::InterfaceSettings, "bandwidth", Kind::Text},
      {RecordTable::InterfaceSettings, "cdp_enable", Kind::Text},
      {RecordTable::InterfaceSettings, "dailer_dest_ip", Kind::Text},
      {RecordTable::InterfaceSettings, "d_group_num", Kind::Text},
      {RecordTable::InterfaceSettings, "d_string", Kind::Text},
      {RecordTable::InterfaceSettings, "lmi_type", Kind::Text},
      {RecordTable::InterfaceSettings, "isdn_spid1", Kind::Text},
      {RecordTable::InterfaceSettings, "isdn_spid2", Kind::Text},
      {RecordTable::InterfaceSettings, "ppp_auth", Kind::Text},
      {RecordTable::InterfaceSettings, "keepalive", Kind::Text},
      {RecordTable::InterfaceSettings, "duplex", Kind::Text},
      {RecordTable::InterfaceSettings, "speed", Kind::Text},
      {RecordTable::InterfaceSettings, "nat_direction", Kind::Text},
      {RecordTable::InterfaceSettings, "ref", Kind::Device},

      {RecordTable::OspfDevices, "dev_no", Kind::Device},
      {RecordTable::OspfDevices, "dev_name", Kind::Text},
      {RecordTable::OspfDevices, "device_id", Kind::Address, {ua}},
      {RecordTable::OspfDevices, "virtual_link", Kind::Flag},
      {RecordTable::OspfDevices, "transit_area", Kind::WholeNumber},
      {RecordTable::OspfDevices, "vlink_to_router", Kind::Address, {ua}},

      {RecordTable::NatDevices, "dev_no", Kind::Device},
      {RecordTable::NatDevices, "dev_name", Kind::Text},
      {RecordTable::NatDevices, "nat_status", Kind::Flag},

      // The letter of the routing protocol that advertises a global
      // address: RIP, OSPF, EIGRP, or "d" for none.
      {RecordTable::NatStatics, "inside_local", Kind::Address, {ua}},
      {RecordTable::NatStatics, "inside_global", Kind::Address, {ua}},
      {RecordTable::NatStatics, "outside_local", Kind::Address, {ua}},
      {RecordTable::NatStatics, "outside_global", Kind::Address, {ua}},
      {RecordTable::NatStatics, "in_gl_rprot", Kind::Markers, letters},
      {RecordTable::NatStatics, "out_gl_rprot", Kind::Markers, letters},
      {RecordTable::NatStatics, "ref", Kind::Device},

      // An entry for any address keeps "any" in both.
      {RecordTable::AccessLists, "accesslist_num", Kind::WholeNumber},
      {RecordTable::AccessLists, "ip", Kind::Address, {"any"}},
      {RecordTable::AccessLists, "wildcard_mask", Kind::Address, {"any"}},
      {RecordTable::AccessLists, "deny", Kind::Flag},
      {RecordTable::AccessLists, "ref_devce", Kind::Device},

      // A pool is named by a word; its range and its list are set by
      // separate commands, so either may still be unset ("UA", list 0).
      {RecordTable::NatPools, "pool_name", Kind::Word},
      {RecordTable::NatPools, "beg_in_global", Kind::Address, {ua}},
      {RecordTable::NatPools, "end_in_global", Kind::Address, {ua}},
      {RecordTable::NatPools, "subnet_mask", Kind::Mask, {ua}},
      {RecordTable::NatPools, "accesslist_num", Kind::WholeNumber},
      {RecordTable::NatPools, "glob_port", Kind::Markers, letters},
      {RecordTable::NatPools, "dev_ref", Kind::Device},
      {RecordTable::NatPools, "overload", Kind::Flag},

      // The routing, OSPF and EIGRP records: an interface of the record's
      // device, its address, the device and interface at the far end of
      // its link ("UA" where it has none), the routing protocol's letter
      // that covers it, its NAT side and lists (-1 for none), and OSPF's
      // areas: -1 for none, N(ormal), S(tub) or T(otally stubby).
      {std::nullopt, "index", Kind::WholeNumber},
      {std::nullopt, "nwnum", Kind::Address, {ua}},
      {std::nullopt, "int_name", Kind::Interface},
      // A drawn switch's ports: no address of their own ("NA").
      {std::nullopt, "ip", Kind::Address, {ua, na}},
      {std::nullopt, "mask", Kind::Mask, {ua, na}},
      {std::nullopt, "next_hop_devname", Kind::DeviceName, {ua}},
      {std::nullopt, "next_hop_intname", Kind::Interface, {ua}},
      {std::nullopt, "next_hopip", Kind::Address, {ua}},
      {std::nullopt, "next_hopmask", Kind::Mask, {ua}},
      {std::nullopt, "metric", Kind::WholeNumber},
      {std::nullopt, "nw_protocol", Kind::Markers, letters},
      {std::nullopt, "int_status", Kind::Flag},
      {std::nullopt, "nat_inside_int", Kind::Flag},
      {std::nullopt, "nat_outside_int", Kind::Flag},
      {std::nullopt, "in_acl_num", Kind::WholeNumber, {"-1"}},
      {std::nullopt, "out_acl_num", Kind::WholeNumber, {"-1"}},
      {std::nullopt, "l2_isdn", Kind::Flag},
      {std::nullopt, "l2_frame", Kind::Flag},
      {std::nullopt, "ref", Kind::Device},
      {std::nullopt, "int_area_num", Kind::WholeNumber, {"-1"}},
      {std::nullopt, "int_area_type", Kind::Markers, areas},
      {std::nullopt, "con_to_backbone", Kind::Flag},
      {std::nullopt, "nxt_int_area_num", Kind::WholeNumber, {"-1"}},
      {std::nullopt, "nxt_int_area_type", Kind::Markers, areas},
      {std::nullopt, "nxt_con_to_backbone", Kind::Flag},
  };
  return kinds;
}

// The four numbers of a dotted address, or nothing.
std::optional<unsigned long> DottedQuad(const std::string& value) {
  const auto parts = common::Split(value, '.');
  if (parts.size() != 4) return std::nullopt;
  unsigned long bits = 0;
  for (const auto& p : parts) {
    if (p.empty() || p.size() > 3 || !std::all_of(p.begin(), p.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    const unsigned long n = std::stoul(p);
    if (n > 255) return std::nullopt;
    bits = bits << 8 | n;
  }
  return bits;
}

// An interface as a device or a drawing names it: "Serial0", "ethernet0",
// "Serial0/0.100", a slot module's "WAN 1/Serial0". No marker and no
// address has a letter first and a digit after it.
bool IsInterfaceName(const std::string& value) {
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (value.empty() || !letter(value[0])) return false;
  return value.find_first_of("0123456789") != std::string::npos;
}

bool IsWholeNumber(const std::string& value, bool negativeToo) {
  long long n = 0;
  return !value.empty() && value[0] != '+' && common::ParseInt(value, n) && (negativeToo || n >= 0);
}

}  // namespace

const ColumnKind& KindOf(RecordTable table, std::string_view column) {
  for (const auto& k : Kinds())
    if (k.table == table && common::IEquals(k.column, column)) return k;
  throw std::logic_error("the saved column " + std::string(column) + " has no kind to be read by");
}

const ColumnKind& InterfaceRecordKindOf(std::string_view column) {
  for (const auto& k : Kinds())
    if (!k.table && common::IEquals(k.column, column)) return k;
  throw std::logic_error("the saved column " + std::string(column) + " of the routing records has no kind");
}

bool IsHostAddress(const std::string& value) {
  const auto bits = DottedQuad(value);
  if (!bits) return false;
  const unsigned long first = *bits >> 24;
  return first != 0 && first != 127 && first < 224;
}

bool Fits(const ColumnKind& kind, const std::string& value, const FileDevices& devices) {
  if (std::find(kind.markers.begin(), kind.markers.end(), value) != kind.markers.end()) return true;
  switch (kind.kind) {
    case Kind::Address:
      return DottedQuad(value).has_value();
    case Kind::Mask: {
      const auto bits = DottedQuad(value);
      if (!bits) return false;
      const unsigned long zeros = ~*bits & 0xFFFFFFFFul;  // the host bits: ones at the end only
      return (zeros & (zeros + 1)) == 0;
    }
    case Kind::WholeNumber:
      return IsWholeNumber(value, false);
    case Kind::Number:
      return IsWholeNumber(value, true);
    case Kind::Device: {
      long long n = 0;
      return IsWholeNumber(value, false) && common::ParseInt(value, n) && devices.numbers.count(n) > 0;
    }
    case Kind::DeviceName:
      return devices.names.count(common::ToLower(value)) > 0;
    case Kind::Interface:
      return IsInterfaceName(value);
    case Kind::Flag:
      return value == "0" || value == "1" || value == "True" || value == "False";
    case Kind::Word:
      return !value.empty() && value.find_first_of(" \t") == std::string::npos;
    case Kind::Text:
      return true;
    case Kind::Markers:
      return false;
  }
  return false;
}

std::string Describe(const ColumnKind& kind) {
  std::string what;
  switch (kind.kind) {
    case Kind::Address:
      what = "an address";
      break;
    case Kind::Mask:
      what = "a mask";
      break;
    case Kind::WholeNumber:
      what = "a whole number";
      break;
    case Kind::Number:
      what = "a number";
      break;
    case Kind::Device:
      what = "a device number";
      break;
    case Kind::DeviceName:
      what = "a device of the file";
      break;
    case Kind::Interface:
      what = "an interface";
      break;
    case Kind::Flag:
      what = "0 or 1";
      break;
    case Kind::Word:
      what = "a name";
      break;
    case Kind::Text:
      what = "text";
      break;
    case Kind::Markers:
      break;
  }
  std::vector<std::string> markers;
  for (auto m : kind.markers) markers.push_back(m.empty() ? "an empty line" : std::string(m));
  if (markers.empty()) return what;
  if (what.empty()) {
    // Only markers: "one of d, r, o or e".
    const std::string last = markers.back();
    markers.pop_back();
    return markers.empty() ? last : "one of " + common::Join(markers, ", ") + " or " + last;
  }
  return what + ", or " + common::Join(markers, " or ");
}

}  // namespace net::tables
