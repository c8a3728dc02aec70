// The window's file commands: saving and opening the network file, and the
// repaint from the drawing tables.
#include "common/TextFile.h"
#include "configfiles/SaveChecks.h"
#include "designer/Catalogue.h"
#include "designer/DesignTables.h"
#include "designer/Designer.h"
#include "designer/NetworkFile.h"

namespace designer {

bool Designer::SaveNetwork(const std::string& path) {
  std::vector<std::string> lines;
  std::string why;
  try {
    // NetworkFileLines may throw SaveRefused for a drawing it will not write. That refusal and a
    // failed write both end in the same message and a false result; true comes only after the file
    // is written.
    lines = NetworkFileLines(db_, {RouterCount, SwitchCount, PcCount}, txtNetDes, m.LinkLines);
    if (common::WriteTextLines(path, lines, &why)) return true;
  } catch (const configfiles::SaveRefused& refused) {
    why = refused.what();
  }
  ui_.Tell("The network could not be saved to " + path + ": " + why, "", common::Ui::Icon::Critical);
  return false;
}

void Designer::OpenFromFile() {
  std::string path = ui_.ChooseFile(FileDialog::OpenNetwork);
  if (path.empty()) return;
  std::string error;
  // On failure ReadNetworkFile returns nothing and fills error. The tables are loaded only after a
  // complete, successful read.
  auto data = ReadNetworkFile(db_, path, error);
  if (!data) {
    // Nothing has changed: the drawing on screen is still the one in the tables.
    ui_.Tell("The network file cannot be opened:\r\n" + error, "", common::Ui::Icon::Critical);
    return;
  }
  {
    common::Transaction t(db_);
    // Loading happens under a transaction that is committed only once LoadNetworkTables returns.
    LoadNetworkTables(db_, *data);
    t.Commit();
  }
  DescEntered = NetworkDesigned = true;
  m.LinkLines = data->lines;
  // The counters are replaced only when the file holds them; otherwise the current values stay.
  if (data->counters) {
    RouterCount = (*data->counters)[0];
    SwitchCount = (*data->counters)[1];
    PcCount = (*data->counters)[2];
  }
  txtNetDes = data->description;
  // A description equal to the placeholder, or an empty one, counts as not entered, so export
  // writes a single blank. An empty description is shown as the placeholder.
  if (txtNetDes == kDescriptionPlaceholder) DescEntered = false;
  if (txtNetDes.empty()) {
    txtNetDes = kDescriptionPlaceholder;
    DescEntered = false;
  }
  LinkInProgress = MoveArmed = MovingDevice = false;
  picture.clear();
  // With RedrawOnly false, DrawNetwork rebuilds DevicePos from the loaded tables.
  RedrawOnly = false;
  DrawNetwork();
}

void Designer::DrawNetwork() {
  auto devices = db_.Query(
      "SELECT t.device, d.hostname, d.xpos, d.ypos FROM devicetemplate t JOIN devicenames d ON t.\"index\" = d.ref "
      "ORDER BY d.\"index\"");
  for (auto& r : devices.rows) PaintDevice(r[0].Text(), r[1].Text(), r[2].Int(), r[3].Int());
  // On a rebuild, DevicePos gets one row per device in drawing order and DeviceCount holds their
  // count. One empty row is then appended, so DevicePos holds DeviceCount + 1 rows.
  if (!RedrawOnly) {
    DevicePos.clear();
    for (auto& r : devices.rows) DevicePos.push_back({r[2].Text(), r[3].Text(), r[0].Text(), r[1].Text()});
    DeviceCount = static_cast<long long>(DevicePos.size());
    DevicePos.emplace_back();
  }
  // Only connected interfaces get a label, and an interface whose stored label x is 0 gets none.
  for (auto& r : IpRows(db_, "connected = 1 AND label_x <> 0"))
    PaintLabel(r.interfacetype, r.label_x, r.label_y, r.lineno, RowOfHost(r.hostname));
  for (auto& r : db_.Query("SELECT i.interfacetype, s.label_x, s.label_y, s.lineno, i.hostname FROM ip i "
                           "JOIN sub_int_det s ON i.\"index\" = s.ref ORDER BY s.rowid")
                     .rows)
    PaintLabel(r[0].Text(), r[1].Int(), r[2].Int(), r[3].Int(), RowOfHost(r[4].Text()));
  // The flag is reset, so the next draw rebuilds DevicePos unless the caller sets it again.
  RedrawOnly = false;
}

}  // namespace designer
