/*
 * Reads and writes the device rows: the per-protocol device tables chosen by DeviceTable, rout_dev
 * and its companion tables, int_device and the `device` catalogue. Each function runs one query,
 * or a fixed batch of inserts, on the tables in force. It copies the results into DeviceRow values
 * or optionals, and keeps no state between calls.
 */
#include "net/tables/DeviceRows.h"

#include "net/tables/RoutingProtocolRows.h"

namespace net::tables {

using store::Tbl;

std::set<long long> DeviceNumbers(store::Tables t, Protocol p) {
  std::set<long long> out;
  // A set, so a number held by several rows appears once, and the numbers come out ascending.
  for (auto& r : t.db->Query("SELECT dev_no FROM " + t.T(DeviceTable(p))).rows) out.insert(r[0].Int());
  return out;
}

void InsertDeviceRow(store::Tables t, Protocol p, long long number, const std::string& name) {
  t.db->Exec("INSERT INTO " + t.T(DeviceTable(p)) + " (dev_no, dev_name) VALUES (?, ?)", {number, name});
}

void InsertRoutedDeviceCompanions(store::Tables t, long long number, const std::string& name) {
  auto& db = *t.db;
  // One parameter list serves all three inserts, so the device's int_device index equals its
  // routing number.
  common::Params dev{number, name};
  db.Exec("INSERT INTO " + t.T(Tbl::FrameDevice) + " (dev_no, dev_name) VALUES (?, ?)", dev);
  db.Exec("INSERT INTO int_device (\"index\", dev_name) VALUES (?, ?)", dev);
  db.Exec("INSERT INTO " + t.T(Tbl::NatDev) + " (dev_no, dev_name) VALUES (?, ?)", dev);
}

std::vector<DeviceRow> RoutedDevices(store::Tables t) {
  std::vector<DeviceRow> out;
  for (auto& r : t.db->Query("SELECT dev_no, dev_name FROM " + t.T(Tbl::RoutDev) + " ORDER BY rowid").rows)
    out.push_back({r[0].Int(), r[1].Text()});
  return out;
}

std::vector<DeviceRow> RoutedDevicesByName(store::Tables t) {
  std::vector<DeviceRow> out;
  for (auto& r : t.db->Query("SELECT dev_no, dev_name FROM " + t.T(Tbl::RoutDev) + " ORDER BY dev_name, dev_no").rows)
    out.push_back({r[0].Int(), r[1].Text()});
  return out;
}

std::optional<std::string> RoutedDeviceName(store::Tables t, long long number) {
  auto name = t.db->Scalar("SELECT dev_name FROM " + t.T(Tbl::RoutDev) + " WHERE dev_no = ?", {number});
  if (!name) return std::nullopt;
  return name->Text();
}

std::optional<long long> RoutingDeviceNumber(store::Tables t, const std::string& device) {
  auto no = t.db->Scalar("SELECT dev_no FROM " + t.T(Tbl::RoutDev) + " WHERE dev_name = ? ORDER BY rowid", {device});
  // A dev_no of 0 is treated as no device, so a row stored with 0 reads as unknown.
  if (!no || no->Int() == 0) return std::nullopt;
  return no->Int();
}

std::optional<long long> InterfaceDeviceIndex(store::Tables t, const std::string& device) {
  auto no = t.db->Scalar("SELECT \"index\" FROM int_device WHERE dev_name = ? ORDER BY rowid", {device});
  if (!no) return std::nullopt;
  return no->Int();
}

std::optional<std::string> FirstDeviceOfIndex(store::Tables t, long long index) {
  // With several catalogue rows of that kind, ORDER BY rowid and LIMIT 1 return the earliest.
  auto name = t.db->Scalar("SELECT Device_Name FROM device WHERE \"index\" = ? ORDER BY rowid LIMIT 1", {index});
  if (!name) return std::nullopt;
  return name->Text();
}

std::vector<DeviceRow> InterfaceSettingDevices(store::Tables t) {
  std::vector<DeviceRow> out;
  for (auto& r : t.db->Query("SELECT \"index\", dev_name FROM int_device ORDER BY rowid").rows)
    out.push_back({r[0].Int(), r[1].Text()});
  return out;
}

}  // namespace net::tables
