// Drawing a link: a connector dropped on a first device, a line that follows
// the mouse, a click on the second device; the picker writes the rows.
#include "designer/DesignTables.h"
#include "designer/Designer.h"
#include "designer/InterfacePicker.h"

namespace designer {

namespace {
constexpr const char* kNoFreeInterfaces = "There are no free interfaces for this device";
}

void Designer::DropConnector(double X, double Y, const std::string& connector) {
  // One link at a time: a connector dropped while a line still follows the
  // mouse would leave that line without rows behind it.
  if (LinkInProgress) {
    EndDrop();
    return;
  }
  // The first device whose icon holds the drop point; only the placed rows, 0 to DeviceCount - 1,
  // are searched.
  long long row = -1;
  for (long long n = 0; n < DeviceCount && row < 0; ++n)
    if (InDeviceBox(DevicePos[n], X, Y)) row = n;
  if (row < 0) {
    EndDrop();
    return;
  }
  m.LinkConnector = connector;
  LinkCategory = LinkCategoryOf(connector);
  // Offsets from the icon's position: an icon at (100, 200) gives sx = 130 and sy = 215, so the
  // line's second point starts at (135, 220).
  long long sx = RoundEven(DevicePos[row].X() + 30), sy = RoundEven(DevicePos[row].Y() + 15);
  m.LinkSrcHost = m.LinkDstHost = DevicePos[row].host;
  m.LinkSecondEnd = false;
  InterfacePicker picker(db_, m, ui_);
  if (!picker.Fill(m.LinkSrcHost)) {
    ui_.Tell(kNoFreeInterfaces, "", common::Ui::Icon::Critical);
    return;
  }
  ui_.ShowModal(picker);
  if (m.IntPickCancelled) {
    m.IntPickCancelled = false;
    return;
  }
  // The line starts at the drop point; x2 and y2 are the end that FinishLink later sets to the
  // second click.
  m.LinkLines.push_back({X, Y, static_cast<double>(sx + 5), static_cast<double>(sy + 5), ConnectorColor(connector)});
  LinkInProgress = true;
  EndDrop();
}

void Designer::FinishLink(double X, double Y) {
  long long d = -1;
  // Up to and including DeviceCount, where Empty skips the spare row; the source device is skipped
  // so the link cannot end on it.
  for (long long n = 0; n <= DeviceCount && d < 0; ++n)
    if (!DevicePos[n].Empty() && DevicePos[n].host != m.LinkSrcHost && InDeviceBox(DevicePos[n], X, Y)) d = n;
  bool picked = false;
  if (d >= 0) {
    m.LinkDstHost = DevicePos[d].host;
    InterfacePicker picker(db_, m, ui_);
    if (picker.Fill(m.LinkDstHost)) {
      // Set before the modal so Select writes the link's rows, and the line stops being in
      // progress.
      m.LinkSecondEnd = true;
      LinkInProgress = false;
      picked = true;
      ui_.ShowModal(picker);
    } else {
      ui_.Tell(kNoFreeInterfaces, "", common::Ui::Icon::Critical);
    }
  }
  // Cancelled at the second end: the line is kept in progress so another click can finish the
  // link.
  if (m.IntPickCancelled) {
    m.IntPickCancelled = false;
    m.LinkSecondEnd = false;
    LinkInProgress = true;
    return;
  }
  pointer = Pointer::Default;
  if (picked) {
    long long s = RowOfHost(m.LinkSrcHost);
    bool subInt = m.LinkConnector == "Frame Relay";
    // A new line: its end moves to the click, and each end gets a label, the destination's at the
    // click and the source's at its device.
    if (m.PlainLink) {
      m.LinkLines.back().x2 = X;
      m.LinkLines.back().y2 = Y;
      DrawLabelAfterDrag(m.LineCount(), d, s, m.LinkDstInt, RoundEven(X), RoundEven(Y), m.LinkSrcHost, m.LinkSrcInt,
                         subInt);
      DrawLabelAfterDrag(m.LineCount(), s, d, m.LinkSrcInt, RoundEven(DevicePos[s].X()), RoundEven(DevicePos[s].Y()),
                         m.LinkDstHost, m.LinkDstInt, subInt);
    } else {
      CopySubIntLabel(m.LinkDstHost, m.LinkDstInt, m.LinkSrcHost, m.LinkSrcInt);
      CopySubIntLabel(m.LinkSrcHost, m.LinkSrcInt, m.LinkDstHost, m.LinkDstInt);
    }
    LinkCategory.clear();
    return;
  }
  // No device was hit, or it had no free interface: OK keeps the line for another try, Cancel
  // drops it.
  if (!ui_.OkCancel(
          "Please selcet the appropritae place to make the Connection.\r\nClick on Cancel to cancel this connection",
          "Improper Selection")) {
    LinkInProgress = false;
    m.LinkLines.pop_back();
  }
}

void Designer::CopySubIntLabel(const std::string& host, const std::string& iface, const std::string& farHost,
                               const std::string& farIface) {
  auto rows = SubIntRows(db_, "i.hostname = ? AND i.interfacetype = ? AND s.todevice = ? AND s.tointerface = ?",
                         {host, iface, farHost, farIface});
  // The first row's label is copied to every row of the pair; with no row it is (0, 0).
  long long lx = rows.empty() ? 0 : rows.front().label_x, ly = rows.empty() ? 0 : rows.front().label_y;
  db_.Exec("UPDATE sub_int_det SET label_x = ?, label_y = ? WHERE ref = ? AND todevice = ? AND tointerface = ?",
           {lx, ly, IpIndexOf(db_, host, iface), farHost, farIface});
}

}  // namespace designer
