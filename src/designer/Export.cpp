/*
 * Stages the drawing for the console and writes the export file. StageExport empties and refills
 * configdata, its per-device rows and values, and the live routing tables from the design tables.
 * ExportLines then reads those staged tables back as text lines. Designer::ExportConfig first
 * checks the drawing for faults, then runs staging and writing under one transaction that is
 * committed only after the file is written. Last, it saves a picture of the drawing beside the
 * export file.
 */
#include "designer/Export.h"

#include "common/TextFile.h"
#include "configfiles/RecordWriter.h"
#include "designer/DesignTables.h"
#include "designer/Designer.h"
#include "designer/ExportRules.h"
#include "net/NetworkBuild.h"
#include "net/tables/DesignedRoutingRows.h"
#include "net/tables/DeviceRows.h"
#include "store/Markers.h"

namespace designer {

using common::Db;

namespace {

// The export stages the drawing in the console's live tables, whatever set
// the console has in force.
store::Tables Staged(Db& db) { return {&db, store::TableSet::Live}; }

// A host that is not among the staged routing devices gets device number 0. StageExport inserts
// every host before any of its interfaces, so lookups made during staging find it.
long long DeviceNumber(Db& db, const std::string& host) {
  return net::tables::RoutingDeviceNumber(Staged(db), host).value_or(0);
}

}  // namespace

void StageExport(Db& db) {
  auto hosts = HostList(db);
  // Every staging table is emptied before it is refilled, so nothing from an earlier export
  // remains.
  db.Exec("DELETE FROM configdata");
  db.Exec("DELETE FROM configdata_devices");
  db.Exec("DELETE FROM configdata_values");
  // configdata takes the template's variables in template order; a null default becomes empty
  // text.
  db.Exec(
      "INSERT INTO configdata (Config_Variable, \"default\") "
      "SELECT Config_Variable, COALESCE(\"default\", '') FROM config_template ORDER BY rowid");
  net::tables::EmptyRoutingRows(Staged(db));

  for (std::size_t k = 0; k < hosts.size(); ++k) {
    // Devices are numbered from 1 in HostList order, so the third host gets 3. configdata_devices
    // and the routing devices use that same number.
    long long number = static_cast<long long>(k) + 1;
    db.Exec("INSERT INTO configdata_devices (pos, hostname) VALUES (?, ?)", {number, hosts[k]});
    net::tables::InsertDesignedDevice(Staged(db), number, hosts[k]);
  }
  // The cross join gives every device one row per variable, seeded with the variable's default.
  // The address loop below overwrites some of these values.
  db.Exec(
      "INSERT OR IGNORE INTO configdata_values (Config_Variable, hostname, value) "
      "SELECT c.Config_Variable, d.hostname, c.\"default\" FROM configdata_devices d, configdata c "
      "ORDER BY d.pos, c.rowid");

  const char* set = "UPDATE configdata_values SET value = ? WHERE Config_Variable = ? AND hostname = ?";
  // Interfaces whose address holds the not-applicable marker keep their defaults. An empty address
  // writes the unassigned-word marker into both the address and the mask. Variable names are the
  // interface type plus a suffix, for example "Ethernet0_ip_address".
  for (auto& r : IpRows(db, "ipadd <> ?", {store::kNotApplicableMarker})) {
    bool none = r.ipadd.empty();
    db.Exec(set, {none ? store::kUnassignedWordMarker : r.ipadd, r.interfacetype + "_ip_address", r.hostname});
    db.Exec(set, {none ? store::kUnassignedWordMarker : r.maskadd, r.interfacetype + "_dec_mask", r.hostname});
    // The hostname variable is rewritten once for each qualifying interface, always with the same
    // value.
    db.Exec(set, {r.hostname, "hostname", r.hostname});
  }

  // Every interface is up: the console then finds the drawn links without
  // the user retyping what the drawing already says. What each end sees of
  // the other the export file takes from the network model.
  long long n = 0;
  // n numbers the staged interfaces from 1, in row order. A link counts only when the interface is
  // connected and its peer is named. Otherwise both peer columns get the unassigned marker, as do
  // an empty address and an empty mask.
  for (auto& r : IpRows(db, "todevice <> ?", {store::kNotApplicableMarker})) {
    ++n;
    bool linked = r.connected && !r.todevice.empty();
    net::tables::InsertDesignedInterface(
        Staged(db),
        {r.interfacetype, r.ipadd.empty() ? store::kUnassignedMarker : r.ipadd,
         r.maskadd.empty() ? store::kUnassignedMarker : r.maskadd, linked ? r.todevice : store::kUnassignedMarker,
         linked ? r.tointerface : store::kUnassignedMarker, DeviceNumber(db, r.hostname), n});
  }
  auto subs = db.Query(
      "SELECT i.hostname, i.interfacetype, s.sun_int_num, s.todevice, s.tointerface, s.to_sub_int_num "
      "FROM ip i JOIN sub_int_det s ON i.\"index\" = s.ref ORDER BY s.rowid");
  // Both ends are named as interface and number joined by a dot: Serial0 with number 1 becomes
  // "Serial0.1".
  for (auto& r : subs.rows)
    net::tables::InsertDesignedSubInterface(Staged(db), DeviceNumber(db, r[0].Text()), r[1].Text() + "." + r[2].Text(),
                                            r[3].Text(), r[4].Text() + "." + r[5].Text());
}

std::vector<std::string> ExportLines(Db& db, bool descEntered, const std::string& description) {
  std::vector<std::string> out;
  auto variables = db.Query("SELECT Config_Variable FROM configdata ORDER BY rowid");
  // For each device, in pos order, the file gets a "<model>" line, a "[host]" line, and one
  // "variable:value" line per template variable in template order.
  for (auto& d : db.Query("SELECT hostname FROM configdata_devices ORDER BY pos").rows) {
    std::string host = d[0].Text();
    out.push_back("<" + ModelOfHost(db, host) + ">");
    out.push_back("[" + host + "]");
    auto values = db.Query(
        "SELECT c.Config_Variable, v.value FROM configdata c LEFT JOIN configdata_values v "
        "ON v.Config_Variable = c.Config_Variable AND v.hostname = ? ORDER BY c.rowid",
        {host});
    for (auto& r : values.rows) out.push_back(r[0].Text() + ":" + r[1].Text());
  }
  // The records are the console's live routing tables, just staged.
  configfiles::InterfaceSections(Staged(db), net::BuildNetwork(Staged(db)), out);
  out.push_back("<description>");
  if (descEntered) {
    // The description is split at each CRLF into separate lines: "a\r\nb" gives "a" and "b". A
    // trailing CRLF gives a last empty line, and text without any CRLF stays one line.
    std::size_t b = 0;
    for (;;) {
      auto e = description.find("\r\n", b);
      out.push_back(description.substr(b, e == std::string::npos ? std::string::npos : e - b));
      if (e == std::string::npos) break;
      b = e + 2;
    }
  } else {
    out.push_back(" ");
  }
  out.push_back("<subint information>");
  // Each sub-interface takes three lines: "<host>", the interface, then the sub-interface number.
  for (auto& r : db.Query("SELECT i.hostname, i.interfacetype, s.sun_int_num FROM ip i JOIN sub_int_det s "
                          "ON i.\"index\" = s.ref ORDER BY s.rowid")
                     .rows) {
    out.push_back("<" + r[0].Text() + ">");
    out.push_back(r[1].Text());
    out.push_back(r[2].Text());
  }
  return out;
}

void Designer::ExportConfig(const std::function<std::string()>& drawPicture) {
  // A drawing whose only device was refused at its name has nothing to export.
  if (!NetworkDesigned || HostList(db_).empty()) {
    ui_.Tell("No Network has been designed to export", "", common::Ui::Icon::Critical);
    return;
  }
  // What the console's reader would refuse makes the whole file one it
  // cannot open; the network file's reader refuses the same.
  if (auto fault = DrawingExportFault(db_, DescEntered, txtNetDes)) {
    ui_.Tell("The network could not be exported: " + *fault, "", common::Ui::Icon::Critical);
    return;
  }
  // An empty path means the user cancelled; nothing has been staged yet.
  std::string path = ui_.ChooseFile(FileDialog::Export);
  if (path.empty()) return;
  try {
    common::Transaction t(db_);
    StageExport(db_);
    std::string why;
    // A failed write is thrown so that the transaction is never committed.
    if (!common::WriteTextLines(path, ExportLines(db_, DescEntered, txtNetDes), &why)) throw common::DbError(why);
    t.Commit();
  } catch (const std::runtime_error& e) {  // the store's refusal or a value no record can keep
    ui_.Tell(std::string("The network could not be exported: ") + e.what(), "", common::Ui::Icon::Critical);
    return;
  }
  if (!drawPicture) return;
  // An empty picture counts as a failure and keeps the preset reason.
  std::string picturePath = PicturePath(path), bytes = drawPicture(), why = "the drawing cannot be made into a picture";
  if (bytes.empty() || !common::WriteFileReplacing(picturePath, bytes, &why))
    ui_.Tell("The picture of the network could not be saved to " + picturePath + ": " + why, "",
             common::Ui::Icon::Critical);
}

}  // namespace designer
