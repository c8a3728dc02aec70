/*
 * Gives tests an in-memory copy of the shipped database and builds small networks in its live
 * tables. The FixtureNetwork constructor empties the live network and restarts the live variables
 * from the template. After that, Device adds a device to the device tables and the variables,
 * Interface adds an address row to the three routing tables, Link writes each side's peer into
 * those rows, and SwitchAddress sets two variables. Interface and Link find devices and interfaces
 * by name in rows an earlier Device or Interface call wrote, so calls must come in that order.
 */
#include "support/TestDb.h"

#include "common/Paths.h"
#include "store/NetworkReset.h"
#include "store/RouterVariables.h"

namespace testsupport {

std::string DataDir() { return KESTRINE_TEST_DATA_DIR; }

common::Db ShippedDb() {
  // The data folder is set first so that SimulatorDatabase resolves under the build tree's data
  // folder.
  common::SetDataDir(DataDir());
  return common::Db::OpenCopy(common::SimulatorDatabase().string());
}

FixtureNetwork::FixtureNetwork(store::Session& s) : s_(s) {
  s_.tables = store::TableSet::Live;
  store::NetworkReset::EmptyLiveNetwork(s_);
  // These three tables are named directly rather than through s_.T, so the same tables are emptied
  // whichever table set is in force.
  for (const char* t : {"device", "int_device", "int_det"}) s_.db->Exec(std::string("DELETE FROM ") + t);
  store::RouterVariables vars(*s_.db, store::TableSet::Live);
  // The live variables start over from config_template's list, in its rowid order.
  vars.DropAllVariables();
  for (auto& r : s_.db->Query("SELECT Config_Variable FROM config_template ORDER BY rowid").rows)
    vars.AddVariable(r[0].Text());
}

int FixtureNetwork::Device(const std::string& name, int kind) {
  // Device numbers come from next_ in call order (1, 2, 3, ...), whatever the kind. The device
  // table's "index" column gets the kind instead: Device("R1", 1) as the first call returns 1 and
  // writes index 1, Dev_cat "2501".
  int no = next_++;
  static const char* models[] = {"", "2501", "2950", "PC"};
  s_.db->Exec("INSERT INTO device (\"index\", Dev_cat, Device_Name) VALUES (?, ?, ?)", {kind, models[kind], name});
  // Each device gets a row under its number in the routing, OSPF, EIGRP and NAT device tables;
  // Interface and Link look the number up by name in the routing one.
  for (auto t : {store::Tbl::RoutDev, store::Tbl::OspfDev, store::Tbl::EigrpDev, store::Tbl::NatDev})
    s_.db->Exec("INSERT INTO " + s_.T(t) + " (dev_no, dev_name) VALUES (?, ?)", {no, name});
  // Only routers (kind 1) get int_device and frame-relay device rows.
  if (kind == 1) {
    s_.db->Exec("INSERT INTO int_device (\"index\", dev_name) VALUES (?, ?)", {no, name});
    s_.db->Exec("INSERT INTO " + s_.T(store::Tbl::FrameDevice) + " (dev_no, dev_name) VALUES (?, ?)", {no, name});
  }
  store::RouterVariables vars(*s_.db, store::TableSet::Live);
  vars.AddDevice(name);
  vars.Set("hostname", name, name);
  return no;
}

void FixtureNetwork::Interface(const std::string& dev, const std::string& name, const std::string& ip,
                               const std::string& mask) {
  // The device must already have been added by Device, since its number is read from RoutDev by
  // name.
  auto no = s_.db->Scalar("SELECT dev_no FROM " + s_.T(store::Tbl::RoutDev) + " WHERE dev_name = ?", {dev});
  // The new index is one past RouteIp's row count (with two interfaces already there, 3), and the
  // same index goes into all three tables so their rows line up.
  auto index = s_.db->Scalar("SELECT count(*) + 1 FROM " + s_.T(store::Tbl::RouteIp))->Int();
  for (auto t : {store::Tbl::RouteIp, store::Tbl::OspfIp, store::Tbl::EigrpIp})
    s_.db->Exec(
        "INSERT INTO " + s_.T(t) + " (\"index\", int_name, ip, mask, int_status, ref) VALUES (?, ?, ?, ?, 1, ?)",
        {index, name, ip, mask, no->Int()});
}

void FixtureNetwork::Link(const std::string& devA, const std::string& intA, const std::string& devB,
                          const std::string& intB) {
  // Writes the peer's device, interface, address and mask into one interface's rows in all three
  // routing tables.
  auto side = [&](const std::string& dev, const std::string& in, const std::string& peerDev,
                  const std::string& peerInt) {
    auto peer =
        s_.db->Query("SELECT i.ip, i.mask FROM " + s_.T(store::Tbl::RouteIp) + " i JOIN " + s_.T(store::Tbl::RoutDev) +
                         " d ON d.dev_no = i.ref WHERE d.dev_name = ? AND i.int_name = ?",
                     {peerDev, peerInt});
    // A peer interface with no row is recorded as "UA", the same as an unaddressed one.
    std::string ip = peer.Empty() ? "UA" : peer.At(0, 0).Text();
    std::string mask = peer.Empty() ? "UA" : peer.At(0, 1).Text();
    for (auto t : {store::Tbl::RouteIp, store::Tbl::OspfIp, store::Tbl::EigrpIp})
      s_.db->Exec("UPDATE " + s_.T(t) +
                      " SET next_hop_devname = ?, next_hop_intname = ?, next_hopip = ?, "
                      "next_hopmask = ? WHERE int_name = ? AND ref = (SELECT dev_no FROM " +
                      s_.T(store::Tbl::RoutDev) + " WHERE dev_name = ?)",
                  {peerDev, peerInt, ip, mask, in, dev});
  };
  // Both directions are written: Link("R1","s0","R2","s0") puts R2's address into R1's s0 rows and
  // R1's into R2's.
  side(devA, intA, devB, intB);
  side(devB, intB, devA, intA);
}

void FixtureNetwork::SwitchAddress(const std::string& dev, const std::string& ip, const std::string& mask) {
  store::RouterVariables vars(*s_.db, store::TableSet::Live);
  // The switch's address is kept as variables rather than as rows of the interface tables.
  vars.Set("FastEthernet1_ip_address", dev, ip);
  vars.Set("FastEthernet1_dec_mask", dev, mask);
}

}  // namespace testsupport
