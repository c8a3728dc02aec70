#include "commands/DeviceRows.h"

#include "common/Text.h"
#include "store/Markers.h"

namespace commands {

using store::Tbl;

long long RoutingDeviceNumber(store::Session& s) { return RoutingDeviceNumber(s, s.CurDeviceColumn); }

long long RoutingDeviceNumber(store::Session& s, const std::string& device) {
  auto no = s.db->Scalar("SELECT dev_no FROM " + s.T(Tbl::RoutDev) + " WHERE dev_name = ? ORDER BY rowid", {device});
  return no ? no->Int() : 0;
}

long long InterfaceDeviceIndex(store::Session& s) {
  auto no = s.db->Scalar("SELECT \"index\" FROM int_device WHERE dev_name = ? ORDER BY rowid", {s.CurDeviceColumn});
  return no ? no->Int() : 0;
}

bool HasInterfaceSettings(store::Session& s, long long index, const std::string& intName) {
  return s.db->Scalar("SELECT 1 FROM int_det WHERE int_name = ? AND ref = ?", {intName, index}).has_value();
}

void UpdateInterfaceRows(store::Session& s, const std::string& assignments, common::Params values,
                         const std::string& intName, long long ref) {
  values.push_back(intName);
  values.push_back(ref);
  for (auto t : {Tbl::RouteIp, Tbl::OspfIp, Tbl::EigrpIp})
    s.db->Exec("UPDATE " + s.T(t) + " SET " + assignments + " WHERE int_name = ? AND ref = ?", values);
}

void RefuseUnknownDevice(store::Session& s) {
  s.CmdResponse = "% Device " + s.CurDeviceColumn + " is not in the network tables; the command was not applied";
}

void RefuseUnknownInterface(store::Session& s, const std::string& intName) {
  s.CmdResponse = "% Interface " + intName + " does not exist on this device; the command was not applied";
}

std::string InterfaceAddress(store::Session& s, long long ref) {
  auto ip = s.db->Scalar("SELECT ip FROM " + s.T(Tbl::RouteIp) + " WHERE int_name = ? AND ref = ? ORDER BY rowid",
                         {s.CurIntName, ref});
  return ip ? ip->Text() : std::string();
}

bool IsUnassigned(const std::string& value) {
  return value.empty() || common::IEquals(value, store::kUnassignedMarker) ||
         common::IEquals(value, store::kNotApplicableMarker) || common::IEquals(value, "Unassigned");
}

}  // namespace commands
