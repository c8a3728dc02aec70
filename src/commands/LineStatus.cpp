#include "commands/LineStatus.h"

#include <optional>

#include "commands/DeviceRows.h"
#include "common/Text.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace commands::ModRoutSim {

using store::Tbl;

namespace {

// One setting of the console's interface in int_det; nullopt when the
// interface has no row there.
std::optional<std::string> InterfaceSetting(store::Session& s, const char* column) {
  auto v = s.db->Scalar(std::string("SELECT i.") + column +
                            " FROM int_device d INNER JOIN int_det i ON d.\"index\" = i.ref "
                            "WHERE d.dev_name = ? AND i.int_name = ? ORDER BY i.rowid",
                        {s.CurDeviceColumn, s.CurIntName});
  if (!v) return std::nullopt;
  return v->Text();
}

bool IsSet(const std::optional<std::string>& v) { return v && !common::IEquals(*v, store::kNotSetMarker); }

}  // namespace

void UpdateIsdnLineStatus(store::Session& s) {
  long long no = RoutingDeviceNumber(s);
  if (no == 0) return;
  store::RouterVariables vars(*s.db, s.tables);
  auto dlist = vars.Get("dlist_type", s.CurDeviceColumn);
  bool up = IsSet(vars.Get("isdn_switch_type", s.CurDeviceColumn)) && InterfaceSetting(s, "encap_short") == "ppp" &&
            IsSet(InterfaceSetting(s, "dailer_dest_ip")) && dlist && common::IEquals(*dlist, "permit") &&
            IsSet(InterfaceSetting(s, "d_group_num")) && IsSet(InterfaceSetting(s, "d_string"));
  UpdateInterfaceRows(s, "l2_isdn = ?", {up ? 1 : 0}, s.CurIntName, no);
}

void UpdateFrameLineStatus(store::Session& s) {
  long long no = RoutingDeviceNumber(s);
  if (no == 0) return;
  const std::string mapsOfInterface = " FROM " + s.T(Tbl::FrameDevice) + " d INNER JOIN " + s.T(Tbl::FrameIp) +
                                      " i ON d.dev_no = i.ref INNER JOIN " + s.T(Tbl::FrameMap) +
                                      " m ON i.\"index\" = m.ref WHERE d.dev_name = ? AND i.int_name = ?";
  bool up = false;
  std::string judged;
  if (s.Mode == store::ConsoleMode::Interface) {
    judged = s.CurIntName;
    bool encapsulated = InterfaceSetting(s, "encap_short") == "framerelay";
    bool typed = IsSet(InterfaceSetting(s, "frame_type")) ||
                 s.db->Scalar("SELECT 1" + mapsOfInterface, {s.CurDeviceColumn, s.CurIntName}).has_value();
    up = encapsulated && typed;
  } else if (s.Mode == store::ConsoleMode::SubInterface) {
    judged = s.CurIntName + "." + std::to_string(s.CurSubIntNum);
    auto encap = s.db->Scalar("SELECT m.encap_short" + mapsOfInterface + " AND m.subint_num = ? ORDER BY m.rowid",
                              {s.CurDeviceColumn, s.CurIntName, s.CurSubIntNum});
    up = encap && encap->Text() == "framerelay";
  } else {
    return;
  }
  UpdateInterfaceRows(s, "l2_frame = ?", {up ? 1 : 0}, judged, no);
}

}  // namespace commands::ModRoutSim
