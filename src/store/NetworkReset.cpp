/*
 * Restores the default table set to its shipped rows and empties the live set, each inside one
 * transaction that is committed only at the end. PutDefaultNetwork clears the single tables,
 * copies device, int_device and int_det from their _def tables, puts every default variable back
 * to its pristine value and refills each twinned default table from its _pristine copy, then sets
 * the console's device, caption and file buttons by mode. Both functions drop the cached network
 * and the remembered state only after the commit.
 */
#include "store/NetworkReset.h"

#include "common/Text.h"
#include "store/RouterVariables.h"
#include "store/SelectConsoleDevice.h"

namespace store::NetworkReset {

namespace {

// The twinned tables other than the variable store; each default table has
// a copy of its shipped rows (suffix "_pristine") that a reset restores.
constexpr Tbl kTwinned[] = {Tbl::RoutDev, Tbl::RouteIp,  Tbl::OspfDev,     Tbl::OspfIp,  Tbl::EigrpDev, Tbl::EigrpIp,
                            Tbl::NatDev,  Tbl::NatInout, Tbl::FrameDevice, Tbl::FrameIp, Tbl::FrameMap};

// Tables with no live twin; all eight are emptied, but only device, int_device and int_det are
// refilled, so the rest start empty.
constexpr const char* kSingleTables[] = {"device",     "vlan_info", "mac_addr",    "port_security",
                                         "int_device", "int_det",   "access_list", "nat_pool"};

}  // namespace

void PutDefaultNetwork(Session& s) {
  auto& db = *s.db;
  common::Transaction unit(db);
  for (const char* t : kSingleTables) db.Exec(std::string("DELETE FROM ") + t);
  db.Exec("INSERT INTO device SELECT * FROM device_def ORDER BY rowid");
  // Only values change here: the variable and device rows of the store stay as they are.
  RouterVariables(db, TableSet::Default).ResetToPristine();
  for (Tbl t : kTwinned) {
    const std::string& name = TableName(TableSet::Default, t);
    db.Exec("DELETE FROM " + name);
    db.Exec("INSERT INTO " + name + " SELECT * FROM " + name + "_pristine ORDER BY rowid");
  }
  db.Exec("INSERT INTO int_device SELECT * FROM int_device_def ORDER BY rowid");
  db.Exec("INSERT INTO int_det SELECT * FROM int_det_def ORDER BY rowid");

  // Set before SelectConsoleDevice, which reads the variable store of s.tables.
  s.tables = TableSet::Default;
  // Each opening decides the buttons afresh: a network console before does
  // not lend its file buttons to a router console after it.
  s.FileButtonsEnabled = false;
  if (!s.RouterOnlyMode && !s.SwitchOnlyMode) {
    s.FileButtonsEnabled = true;
    s.Caption = "Network Simulator";
    // PromptRule::None leaves the mode and prompt as they were; the home device becomes the first
    // device.
    SelectConsoleDevice(s, DeviceBy::FirstDevice, {}, HomeRule::SetToNew, PromptRule::None);
  } else if (s.RouterOnlyMode) {
    // The single-device modes use fixed column names without looking them up in the variable
    // store.
    s.pos.CurHostName = s.pos.CurDeviceColumn = "R1";
    s.pos.CurDeviceKind = DeviceKind::Router;
    s.Caption = "Router Simulator";
  } else {
    s.pos.CurHostName = s.pos.CurDeviceColumn = "2950";
    s.pos.CurDeviceKind = DeviceKind::Switch;
    s.Caption = "Switch Simulator";
  }
  DeviceKind kind = DeviceKind::None;
  std::string model;
  // Without a device row for the column, the kind set above stays.
  if (ReadDeviceKind(s, s.pos.CurDeviceColumn, kind, model)) s.pos.CurDeviceKind = kind;
  unit.Commit();
  // Not reached when a step throws before the commit, so the cache then stays as it was.
  s.network.reset();
  s.remembered = {};
}

void EmptyLiveNetwork(Session& s) {
  auto& db = *s.db;
  common::Transaction unit(db);
  // access_list and nat_pool below are emptied whichever set is in force.
  if (s.LiveTablesInForce()) {
    RouterVariables(db, TableSet::Live).DropAllDevices();
    for (Tbl t : kTwinned) db.Exec("DELETE FROM " + TableName(TableSet::Live, t));
  }
  db.Exec("DELETE FROM access_list");
  db.Exec("DELETE FROM nat_pool");
  unit.Commit();
  s.network.reset();
  s.remembered = {};
}

}  // namespace store::NetworkReset
