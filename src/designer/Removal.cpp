// Removing links and devices, and closing the gap a removed line leaves in
// the link numbering.
#include <algorithm>

#include "common/Text.h"
#include "designer/ConnectionRemoval.h"
#include "designer/DesignTables.h"
#include "designer/Designer.h"
#include "designer/DeviceProperties.h"
#include "store/Markers.h"

namespace designer {

using common::Ui;

namespace {
constexpr const char* kRemoved = "The Connection has been removed successfully";
// The statement frees one interface, found by hostname and interface type. It clears the connected
// flag, line number and label position, and writes the two given values into the far-end fields.
constexpr const char* kFree =
    "UPDATE ip SET connected = 0, todevice = ?, tointerface = ?, lineno = 0, label_x = 0, label_y = 0 "
    "WHERE hostname = ? AND interfacetype = ?";

// A parent interface without sub-interface links left is no longer connected.
void ReleaseParentIfEmpty(common::Db& db, long long ref) {
  // A ref of 0 returns at once without touching the database.
  if (ref == 0) return;
  if (!db.Scalar("SELECT 1 FROM sub_int_det WHERE ref = ?", {ref}))
    db.Exec("UPDATE ip SET connected = 0 WHERE \"index\" = ?", {ref});
}
}  // namespace

void Designer::CloseLineGap(long long n) {
  if (n < 1 || n > m.LineCount()) return;
  m.LinkLines.erase(m.LinkLines.begin() + (n - 1));
  db_.Exec("UPDATE ip SET lineno = lineno - 1 WHERE lineno > 0 AND lineno > ?", {n});
  db_.Exec("UPDATE sub_int_det SET lineno = lineno - 1 WHERE lineno > 0 AND lineno > ?", {n});
}

// Only interfaces of the selected host with connected = 1 are listed. The list is ordered without
// regard to case, and selected indexes into it.
ConnectionRemoval::ConnectionRemoval(Designer& w) : w_(w) {
  for (auto& r : IpRows(w.db(), "hostname = ? AND connected = 1", {w.m.SelHostName}))
    lstRemInt.push_back(r.interfacetype);
  std::sort(lstRemInt.begin(), lstRemInt.end(),
            [](const std::string& a, const std::string& b) { return common::ToLower(a) < common::ToLower(b); });
}

void Designer::RemoveConnection() {
  ConnectionRemoval dialog(*this);
  ui_.ShowModal(dialog);
  // The repaint runs after the dialog closes, whether or not anything was removed.
  Repaint();
}

void ConnectionRemoval::PickInterface(int index) {
  if (index < 0 || index >= static_cast<int>(lstRemInt.size())) return;
  selected = index;
  w_.m.SubIntParentIf = lstRemInt[index];
  SubInterfaceLinks view;
  // When Fill fails, no sub-interface dialog opens, and selected stays set for Remove.
  if (!view.Fill(w_.db(), w_.m.SelHostName, w_.m.SubIntParentIf)) return;
  view.removeVisible = true;
  view.lblFormPurpose = "Please select the Subinterface to remove";
  view.onRemove = [this](SubInterfaceLinks& v) { SubIntRemove(v); };
  view.onClose = [this](SubInterfaceLinks& v) { SubIntClose(v); };
  // SubIntClose acts only while this flag is set, so it must be set before the view opens.
  w_.m.SubIntRemoveMode = true;
  w_.ui().ShowModal(view);
  // If the view is not marked unloaded, SubIntClose runs here anyway. It drops a parent that is no
  // longer connected and leaves remove mode.
  if (!view.unloaded) SubIntClose(view);
}

void ConnectionRemoval::Remove() {
  auto& ui = w_.ui();
  auto& db = w_.db();
  if (ui.Ask("Are you sure you want to remove the connection", "Confirm Remove Connection", Ui::Buttons::YesNo,
             Ui::Icon::Question) != Ui::Answer::Yes)
    return;
  std::vector<IpRow> rows;
  if (selected >= 0 && selected < static_cast<int>(lstRemInt.size()))
    rows = IpRows(db, "hostname = ? AND interfacetype = ?", {w_.m.SelHostName, lstRemInt[selected]});
  // A frame-relay parent has no line of its own: its links go one by one
  // through their sub-interfaces.
  if (rows.empty() || rows.front().lineno < 1) {
    ui.Tell("please select the interface to be removed", "");
    return;
  }
  // rows is not read again, so the far end in r still holds its values after the near end is
  // freed.
  const IpRow& r = rows.front();
  common::Transaction t(db);
  // Drawing is given the link's line number before CloseLineGap shifts the numbering.
  w_.DrawIntAfterDrag(r.lineno, w_.m.SelHostName);
  db.Exec(kFree, {store::kUnassignedMarker, store::kUnassignedMarker, w_.m.SelHostName, r.interfacetype});
  // A non-empty rows proves that selected passed the bounds check above.
  lstRemInt.erase(lstRemInt.begin() + selected);
  selected = -1;
  // The far end is freed by the device and interface that the near row named.
  db.Exec(kFree, {store::kUnassignedMarker, store::kUnassignedMarker, r.todevice, r.tointerface});
  w_.CloseLineGap(r.lineno);
  t.Commit();
  ui.Tell(kRemoved, "Connection Removal Success");
}

void ConnectionRemoval::SubIntRemove(SubInterfaceLinks& view) {
  auto& ui = w_.ui();
  auto& db = w_.db();
  if (view.selected < 0 || view.selected >= static_cast<int>(view.lstSubInt.size())) {
    ui.Tell("Please Select SubInterface to remove", "");
    return;
  }
  const std::string& text = view.lstSubInt[view.selected];
  long long s = 0;
  // The number after the last dot is taken, so "Serial0.5" gives 5. With no dot, rfind gives npos,
  // npos + 1 wraps to 0, and the whole text is parsed.
  common::ParseInt(text.substr(text.rfind('.') + 1), s);
  long long r = IpIndexOf(db, w_.m.SelHostName, w_.m.SubIntParentIf);
  auto rows = SubIntRows(db, "s.sun_int_num = ? AND s.ref = ?", {s, r});
  if (rows.empty()) return;
  const SubIntRow link = rows.front();
  // k counts this parent's sub-interface links to the same far interface. Only when k is below 2,
  // so this is the last such link, is the line redrawn and its gap closed.
  auto k = db.Scalar("SELECT COUNT(*) FROM sub_int_det WHERE ref = ? AND todevice = ? AND tointerface = ?",
                     {r, link.todevice, link.tointerface})
               ->Int();
  common::Transaction t(db);
  if (k < 2) w_.DrawIntAfterDrag(link.lineno, w_.m.SelHostName);
  db.Exec("DELETE FROM sub_int_det WHERE sun_int_num = ? AND ref = ?", {s, r});
  long long r2 = IpIndexOf(db, link.todevice, link.tointerface);
  // The far end's row is found by the far parent's index and the far sub-interface number.
  db.Exec("DELETE FROM sub_int_det WHERE sun_int_num = ? AND ref = ?", {link.to_sub_int_num, r2});
  if (k < 2) w_.CloseLineGap(link.lineno);
  // Each parent is marked unconnected only when no sub-interface rows refer to it any more.
  ReleaseParentIfEmpty(db, r);
  ReleaseParentIfEmpty(db, r2);
  t.Commit();
  ui.Tell(kRemoved, "Connection Removal Success");
  view.RemoveRow(view.selected);
}

void ConnectionRemoval::SubIntClose(SubInterfaceLinks&) {
  // Outside remove mode this returns at once, so a second call changes nothing.
  if (!w_.m.SubIntRemoveMode) return;
  auto rows = IpRows(w_.db(), "hostname = ? AND interfacetype = ?", {w_.m.SelHostName, w_.m.SubIntParentIf});
  if (!rows.empty() && !rows.front().connected) {
    auto it = std::find(lstRemInt.begin(), lstRemInt.end(), w_.m.SubIntParentIf);
    if (it != lstRemInt.end()) lstRemInt.erase(it);
  }
  selected = -1;
  w_.m.SubIntRemoveMode = false;
}

void Designer::RemoveDevice() {
  if (ui_.Ask("Are you sure you want to remove the Device", "Confirm Remove Device", Ui::Buttons::YesNo,
              Ui::Icon::Question) == Ui::Answer::Yes) {
    const std::string host = m.SelHostName;
    common::Transaction t(db_);
    // Every removal renumbers the links above it, so each round reads the
    // device's rows afresh.
    for (;;) {
      auto rows = db_.Query(
          "SELECT lineno, todevice, tointerface FROM ip WHERE hostname = ? AND connected = 1 AND lineno <> 0 "
          "ORDER BY lineno",
          {host});
      if (rows.Empty()) break;
      long long n = rows.At(0, 0).Int();
      DrawIntAfterDrag(n, host);
      // The far interface is freed before this host's row is deleted.
      db_.Exec(kFree, {store::kUnassignedMarker, store::kUnassignedMarker, rows.At(0, 1).Text(), rows.At(0, 2).Text()});
      db_.Exec("DELETE FROM ip WHERE hostname = ? AND lineno = ?", {host, n});
      CloseLineGap(n);
    }
    for (;;) {
      auto rows = SubIntRows(db_, "i.hostname = ? AND i.connected = 1", {host}, "s.lineno, s.rowid");
      if (rows.empty()) break;
      const SubIntRow link = rows.front();
      // onLine counts rows on this line across all devices. At most 2 means only this link's two
      // ends use it. With 4, two pairs share the line, so it is kept.
      long long onLine = db_.Scalar("SELECT COUNT(*) FROM sub_int_det WHERE lineno = ?", {link.lineno})->Int();
      if (onLine <= 2) DrawIntAfterDrag(link.lineno, host);
      long long r2 = IpIndexOf(db_, link.todevice, link.tointerface);
      db_.Exec("DELETE FROM sub_int_det WHERE ref = ? AND sun_int_num = ?", {r2, link.to_sub_int_num});
      ReleaseParentIfEmpty(db_, r2);
      // The near parent is not released, because all of this host's ip rows are deleted below.
      db_.Exec("DELETE FROM sub_int_det WHERE ref = ? AND sun_int_num = ?", {link.ref, link.sun_int_num});
      if (onLine <= 2) CloseLineGap(link.lineno);
    }
    db_.Exec("DELETE FROM ip WHERE hostname = ?", {host});
    db_.Exec("DELETE FROM devicenames WHERE hostname = ?", {host});
    t.Commit();

    // The device position is removed only when SelDevIdx is in range.
    if (SelDevIdx >= 0 && SelDevIdx < DeviceCount) {
      DevicePos.erase(DevicePos.begin() + SelDevIdx);
      --DeviceCount;
    }
    ui_.Tell("The device and all its connections have been removed successfully", "Device Removal Success");
    // Once no device is left, the counters reset and the network counts as not designed.
    if (!db_.Scalar("SELECT 1 FROM devicenames")) {
      RouterCount = SwitchCount = PcCount = 0;
      NetworkDesigned = false;
    }
  }
  Repaint();
}

}  // namespace designer
