/*
 * Recomputes the console interface's layer-2 line states from its int_det settings, the device's
 * router variables and the frame-relay rows, and writes each result against the device's routing
 * number. SettleLineStatusOnLeaving is the entry: LineStatusDueOnLeaving picks the due states from
 * the mode, kind and interface name, then the ISDN update runs before the frame one. Each update
 * always rewrites its state, so a line that was up goes down once any one condition is cleared.
 */
#include "commands/LineStatus.h"

#include <optional>

#include "common/Text.h"
#include "net/tables/DeviceRows.h"
#include "net/tables/FrameRelayRows.h"
#include "net/tables/InterfaceRows.h"
#include "net/tables/InterfaceSettingRows.h"
#include "store/Markers.h"
#include "store/RouterVariables.h"

namespace commands {

namespace tables = net::tables;

namespace {

// One setting of the console's interface in int_det; nullopt when the
// interface has no row there.
std::optional<std::string> InterfaceSetting(store::Session& s, const char* column) {
  return tables::InterfaceSetting(s, s.CurDeviceColumn, s.CurIntName, column);
}

// A missing row counts as unset; the not-set marker matches in any letter case.
bool IsSet(const std::optional<std::string>& v) { return v && !common::IEquals(*v, store::kNotSetMarker); }

}  // namespace

void UpdateIsdnLineStatus(store::Session& s) {
  long long no = tables::RoutingDeviceNumber(s, s.CurDeviceColumn).value_or(0);
  // A device without a routing number has no line rows, so nothing is written.
  if (no == 0) return;
  store::RouterVariables vars(*s.db, s.tables);
  auto dlist = vars.Get("dlist_type", s.CurDeviceColumn);
  // The dialer list must be "permit" in any case; a missing dlist_type keeps the line down.
  bool up = IsSet(vars.Get("isdn_switch_type", s.CurDeviceColumn)) && InterfaceSetting(s, "encap_short") == "ppp" &&
            IsSet(InterfaceSetting(s, "dailer_dest_ip")) && dlist && common::IEquals(*dlist, "permit") &&
            IsSet(InterfaceSetting(s, "d_group_num")) && IsSet(InterfaceSetting(s, "d_string"));
  tables::WriteIsdnLine(s, no, s.CurIntName, up);
}

void UpdateFrameLineStatus(store::Session& s) {
  long long no = tables::RoutingDeviceNumber(s, s.CurDeviceColumn).value_or(0);
  if (no == 0) return;
  bool up = false;
  std::string judged;
  if (s.Mode == store::ConsoleMode::Interface) {
    judged = s.CurIntName;
    // A missing int_det row gives nullopt, which never equals "framerelay".
    bool encapsulated = InterfaceSetting(s, "encap_short") == "framerelay";
    bool typed =
        IsSet(InterfaceSetting(s, "frame_type")) || tables::InterfaceHasFrameMap(s, s.CurDeviceColumn, s.CurIntName);
    up = encapsulated && typed;
  } else if (s.Mode == store::ConsoleMode::SubInterface) {
    // The sub-interface is judged by its dotted name: serial0 with 1 gives "serial0.1".
    judged = s.CurIntName + "." + std::to_string(s.CurSubIntNum);
    auto encap = tables::SubInterfaceEncapsulation(s, s.CurDeviceColumn, s.CurIntName, s.CurSubIntNum);
    up = encap && *encap == "framerelay";
  } else {
    // Any other mode settles no frame line.
    return;
  }
  tables::WriteFrameLine(s, no, judged, up);
}

LineStatusDue LineStatusDueOnLeaving(const store::Session& s) {
  LineStatusDue due;
  // A plain substring test: serial0/0 is due for frame, Serial0/0 is not.
  if (s.CurDeviceKind != store::DeviceKind::Switch && s.Mode == store::ConsoleMode::Interface) {
    due.isdn = s.CurIntName.find("IsdnBri") != std::string::npos;
    due.frame = s.CurIntName.find("serial") != std::string::npos;
  }
  if (s.Mode == store::ConsoleMode::SubInterface) due.frame = true;
  return due;
}

void SettleLineStatusOnLeaving(store::Session& s) {
  LineStatusDue due = LineStatusDueOnLeaving(s);
  if (due.isdn) UpdateIsdnLineStatus(s);
  if (due.frame) UpdateFrameLineStatus(s);
}

}  // namespace commands
