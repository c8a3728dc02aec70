/*
 * Gathers in one pass the line settings the network model checks, per interface and per device.
 * Encapsulation and dialer completeness come from int_det, and the ISDN switch and dialer list
 * types come from the router variables. Frame relay maps, read through t.T, are split into
 * main-interface maps and sub-interfaces. KeyOfInterface lower-cases every key, so lookups ignore
 * letter case. For int_det rows and sub-interfaces, the first row by rowid of a key is kept.
 */
#include "net/tables/LineSettingRows.h"

#include "common/Text.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace net::tables {

using store::Tbl;

namespace {

// "Not Set", the store's unset marker and an empty value are all unset.
bool Given(const std::string& v) {
  // Each comparison ignores letter case, so "not set" also counts as unset.
  return !v.empty() && !common::IEquals(v, store::kNotSetMarker) && !common::IEquals(v, store::kNillMarker);
}

}  // namespace

InterfaceKey KeyOfInterface(const std::string& device, const std::string& intName) {
  return {common::ToLower(device), common::ToLower(intName)};
}

LineSettings ReadLineSettings(store::Tables t) {
  LineSettings out;
  for (const auto& r : t.db->Query("SELECT d.dev_name, i.int_name, i.encap_short, i.dailer_dest_ip, i.d_group_num, "
                                   "i.d_string FROM int_device d INNER JOIN int_det i ON d.\"index\" = i.ref "
                                   "ORDER BY i.rowid")
                           .rows) {
    InterfaceLineSettings settings;
    settings.encapsulation = common::ToLower(r[2].Text());
    // A dialer counts as complete only when the destination address, group number and string are
    // all given.
    settings.dialerComplete = Given(r[3].Text()) && Given(r[4].Text()) && Given(r[5].Text());
    // emplace keeps an existing key, so for a repeated interface the first row by rowid wins.
    out.interfaces.emplace(KeyOfInterface(r[0].Text(), r[1].Text()), settings);
  }

  store::RouterVariables vars(*t.db, t.set);
  for (const auto& cell : vars.Row("isdn_switch_type"))
    if (!cell.pristine) out.devices[common::ToLower(cell.device)].switchType = Given(cell.value);
  for (const auto& cell : vars.Row("dlist_type"))
    if (!cell.pristine) out.devices[common::ToLower(cell.device)].permitList = common::IEquals(cell.value, "permit");

  for (const auto& r :
       t.db->Query("SELECT d.dev_name, i.int_name, m.subint_num, m.dest_ipadd, m.dlci_num, "
                   "m.intDlciNum, m.shutdown FROM " +
                   t.T(Tbl::FrameDevice) + " d INNER JOIN " + t.T(Tbl::FrameIp) + " i ON d.dev_no = i.ref INNER JOIN " +
                   t.T(Tbl::FrameMap) + " m ON i.\"index\" = m.ref ORDER BY m.rowid")
           .rows) {
    const long long sub = r[2].Int();
    // A subint_num of -1 marks a map on the main interface; every such map is kept, in rowid
    // order.
    if (sub == -1) {
      out.mainMaps[KeyOfInterface(r[0].Text(), r[1].Text())].push_back({r[3].Text(), r[4].Int()});
      continue;
    }
    // Sub-interface 100 of "Serial0" becomes the key "serial0.100".
    auto key = KeyOfInterface(r[0].Text(), r[1].Text() + "." + std::to_string(sub));
    if (out.subInterfaces.count(key)) continue;  // the first row of a sub-interface is its own
    SubInterfaceSettings settings;
    // A NULL shutdown cell counts as up; otherwise the cell's Flag decides.
    settings.adminUp = r[6].IsNull() || r[6].Flag();
    // intDlciNum comes before dlci_num, and only positive numbers are kept: 0 and 102 give just
    // 102.
    for (long long dlci : {r[5].Int(), r[4].Int()})
      if (dlci > 0) settings.dlcis.push_back(dlci);
    out.subInterfaces.emplace(key, std::move(settings));
  }
  return out;
}

}  // namespace net::tables
