/*
 * Holds the network designer's state and handles its canvas events; the Qt window paints `picture`
 * and `pointer`. A placed device lives in three places kept in step: its devicenames and ip rows,
 * a DevicePos row for hit-testing, and items in picture. DevicePos rows 0 to DeviceCount - 1 hold
 * devices, with one spare empty row after them. Placing a device inserts its rows in one
 * transaction, shows the slot picker for configurable models, then the address dialog. Moving one
 * rewrites its DevicePos row, shifts the link-line ends inside its old box and repaints from the
 * tables.
 */
#include "designer/Designer.h"

#include "common/Text.h"
#include "designer/AddressAssignment.h"
#include "designer/Catalogue.h"
#include "designer/DesignTables.h"
#include "designer/DeviceProperties.h"
#include "designer/SlotPicker.h"
#include "store/Markers.h"

namespace designer {

using common::Ui;

// DevicePos becomes one empty row: the spare that PlaceDevice fills and that loops running up to
// DeviceCount inclusive read.
void Designer::StartAfresh() {
  // Everything starts afresh, so a reopened window continues no link, move
  // or pen stroke of the window closed before.
  DelDesTblesEntries(db_);
  m = DesignSession{};
  RouterCount = SwitchCount = PcCount = DeviceCount = 0;
  NetworkDesigned = DescEntered = false;
  DevicePos.assign(1, DevicePosRow{});
  SelDevIdx = 0;
  MoveArmed = MovingDevice = LinkInProgress = PenMode = SubIntEnd = RedrawOnly = false;
  LinkCategory.clear();
  PickedModel.clear();
  NewDeviceModel.clear();
  txtNetDes = kDescriptionStart;
  pointer = Pointer::Default;
  picture.clear();
}

// Returns false only on Cancel or a failed save. After Yes or No the tables are emptied, even when
// no file was chosen. An undesigned network closes without touching them.
bool Designer::Close() {
  if (NetworkDesigned) {
    auto a =
        ui_.Ask("Do you want to save the netwotk", "Save the Network?", Ui::Buttons::YesNoCancel, Ui::Icon::Question);
    if (a == Ui::Answer::Cancel) return false;
    if (a == Ui::Answer::Yes) {
      std::string path = ui_.ChooseFile(FileDialog::SaveNetwork);
      // The user has been told; the drawing stays so that it can be saved elsewhere.
      if (!path.empty() && !SaveNetwork(path)) return false;
    }
    DelDesTblesEntries(db_);
  }
  return true;
}

// Only the first call clears the placeholder, so text typed later is kept.
void Designer::BeginDescription() {
  if (DescEntered) return;
  DescEntered = true;
  txtNetDes.clear();
}

void Designer::TakePen() {
  PenMode = true;
  pointer = Pointer::Pen;
}

// An empty path means the file dialog was cancelled and nothing is written.
void Designer::SaveToFile() {
  if (!NetworkDesigned) {
    ui_.Tell("No Network has been designed to save", "", Ui::Icon::Critical);
    return;
  }
  std::string path = ui_.ChooseFile(FileDialog::SaveNetwork);
  if (!path.empty()) SaveNetwork(path);
}

// The dialog reads the session's host and model when built, so callers set them first.
void Designer::ConnectDevices() {
  AddressAssignment dialog(db_, m, ui_);
  ui_.ShowModal(dialog);
}

// Every device whose box holds the last click opens its properties, so overlapping boxes open more
// than one.
void Designer::ShowDeviceProperties() {
  for (long long i = 0; i < DeviceCount; ++i)
    if (InDeviceBox(DevicePos[i], ClickX, ClickY)) {
      m.SelDeviceModel = DevicePos[i].model;
      ShowDevProp(db_, m, ui_);
    }
}

// The scan includes the spare row, whose empty host is skipped. 0 is returned both for row 0 and
// for no match.
long long Designer::RowOfHost(const std::string& host) const {
  for (long long i = 0; i <= DeviceCount; ++i)
    if (!DevicePos[i].host.empty() && DevicePos[i].host == host) return i;
  return 0;
}

// A model without an icon paints nothing, not even its name; the name sits kDeviceBox below the
// icon.
void Designer::PaintDevice(const std::string& model, const std::string& host, long long x, long long y) {
  if (IconFile(model).empty()) return;
  picture.push_back({PaintItem::Kind::Icon, model, x, y});
  picture.push_back({PaintItem::Kind::Text, host, x, y + kDeviceBox});
}

void Designer::PaintLabel(const std::string& iface, long long x, long long y, long long n, long long row) {
  const DevicePosRow& at = DevicePos[row];
  picture.push_back({PaintItem::Kind::Text, IntLabelText(iface), x, y, 0, 0, n, RoundEven(at.X()), RoundEven(at.Y())});
}

void Designer::EndDrop() {
  pointer = Pointer::Default;
  MoveArmed = false;
}

// A drop inside any device's placement square ends a move or placement, but connectors pass. A
// drag in progress takes precedence over a connector drop.
void Designer::DropOnCanvas(double X, double Y, const std::string& node) {
  bool connector = node == "Serial" || node == "Ethernet" || node == "IsdnBri" || node == "Frame Relay";
  for (long long k = 0; k <= DeviceCount; ++k)
    if (InPlacementSquare(DevicePos[k], X, Y) && !connector) {
      pointer = Pointer::Default;
      // A refused move ends the drag, so that the next drop is taken for
      // what it is.
      MovingDevice = false;
      return;
    }
  if (MovingDevice) {
    MoveDevice(X, Y);
  } else if (connector) {
    DropConnector(X, Y, node);
  } else if (KindOfModel(node) != DeviceKind::None) {
    PlaceDevice(X, Y, node);
    EndDrop();
  }
}

// The counter is raised first so the proposed name numbers the new device: the third router is
// offered "R3". It is lowered again when the name is empty or taken, or the model is unknown, so
// the number is offered again.
void Designer::PlaceDevice(double X, double Y, const std::string& t) {
  NetworkDesigned = true;
  DeviceKind kind = KindOfModel(t);
  long long& counter = kind == DeviceKind::Router ? RouterCount : kind == DeviceKind::Switch ? SwitchCount : PcCount;
  ++counter;
  m.SelHostName = NamePrefix(kind) + std::to_string(counter);
  NewDeviceModel = t;
  m.SelHostName = ui_.InputBox("Enter The Hostname:", "Host Name", m.SelHostName);
  // The drawing's tables find a device by its name without regard to case,
  // so two names that differ only in case would share their rows.
  bool taken = false;
  for (auto& host : HostList(db_))
    if (common::IEquals(host, m.SelHostName)) {
      ui_.Tell("This hosname is already used,Please choose another name", "", Ui::Icon::Critical);
      taken = true;
    }
  auto number = ModelNumber(db_, t);
  if (m.SelHostName.empty() || taken || !number) {
    --counter;
    return;
  }
  m.SelDeviceModel = t;
  long long x = RoundEven(X), y = RoundEven(Y);
  {
    // The devicenames row and all its interfaces are committed together; the slot picker runs
    // inside the transaction.
    common::Transaction tr(db_);
    db_.Exec("INSERT INTO devicenames (hostname, ref) VALUES (?, ?)", {m.SelHostName, *number});
    if (IsSwitchModel(t)) {
      AddPortsToIpTble();
    } else if (auto configurable = ModelConfigurable(db_, t)) {
      if (*configurable) {
        m.SlotSelModel = t;
        SlotPicker dialog(db_, m);
        ui_.ShowModal(dialog);
      }
      // Built-in groups use their type as both stem and category.
      for (auto& g : DefaultSlotGroups(db_, t)) AddInterfaceGroup(db_, m.SelHostName, g.type, g.count, g.type);
      if (*configurable)
        for (auto& entry : m.SlotChoice)
          if (auto g = ParseSlotChoice(entry)) AddInterfaceGroup(db_, m.SelHostName, g->stem, g->count, g->category);
      m.SlotSelModel.clear();
    }
    tr.Commit();
  }
  // Runs after the commit so the address dialog lists the new interfaces.
  ConnectDevices();
  db_.Exec("UPDATE devicenames SET xpos = ?, ypos = ? WHERE hostname = ?", {x, y, m.SelHostName});
  PaintDevice(t, m.SelHostName, x, y);
  // Fills the spare row, then appends a new spare.
  DevicePos[DeviceCount] = {std::to_string(x), std::to_string(y), t, m.SelHostName};
  ++DeviceCount;
  DevicePos.emplace_back();
}

// Each port row takes NextIpIndex at insert time, so indices rise one per row. Ports get the
// not-applicable marker for address and mask.
void Designer::AddPortsToIpTble() {
  const std::string& model = m.SelDeviceModel;
  if (!IsSwitchModel(model)) return;
  auto port = [&](const std::string& name) {
    db_.Exec(
        "INSERT INTO ip (interfacetype, ipadd, maskadd, hostname, int_category, \"index\") "
        "VALUES (?, ?, ?, ?, 'Ethernet', ?)",
        {name, store::kNotApplicableMarker, store::kNotApplicableMarker, m.SelHostName, NextIpIndex(db_)});
  };
  auto names = SwitchInterfaceNames(model);
  for (std::size_t k = 0; k + 1 < names.size(); ++k) port(names[k]);
  // The management interface takes no link.
  db_.Exec(
      "INSERT INTO ip (interfacetype, hostname, todevice, tointerface, int_category, \"index\") "
      "VALUES (?, ?, ?, ?, 'Ethernet', ?)",
      {names.back(), m.SelHostName, store::kNotApplicableMarker, store::kNotApplicableMarker, NextIpIndex(db_)});
}

// Clicks are rounded and stored for the popup and double-click. A left press during a link
// finishes it; otherwise the lowest-numbered device hit is armed for moving.
void Designer::PressOnCanvas(int button, double X, double Y) {
  PenX = RoundEven(X);
  PenY = RoundEven(Y);
  MoveArmed = false;
  ClickX = RoundEven(X);
  ClickY = RoundEven(Y);
  if (button == kLeftButton && LinkInProgress) {
    FinishLink(X, Y);
  } else if (button == kLeftButton) {
    for (long long n = 0; n < DeviceCount; ++n)
      if (InDeviceBox(DevicePos[n], X, Y)) {
        PickedModel = DevicePos[n].model;
        m.SelHostName = DevicePos[n].host;
        if (!IconFile(PickedModel).empty()) {
          pointer = Pointer::Device;
          pointerModel = PickedModel;
        }
        MoveArmed = true;
        SelDevIdx = n;
        return;
      }
  } else if (button == kRightButton) {
    ShowPopup();
  }
}

// Bounded by DevicePos's size as well as DeviceCount; each device under the click gets its own
// popup.
void Designer::ShowPopup() {
  for (long long n = 0; n <= DeviceCount && n < static_cast<long long>(DevicePos.size()); ++n) {
    if (!InDeviceBox(DevicePos[n], ClickX, ClickY)) continue;
    SelDevIdx = n;
    PickedModel = m.SelDeviceModel = DevicePos[n].model;
    m.SelHostName = DevicePos[n].host;
    switch (ui_.Popup()) {
      case PopupCommand::ConfigureDevice:
        ConnectDevices();
        break;
      case PopupCommand::DeviceProperties:
        ShowDeviceProperties();
        break;
      case PopupCommand::RemoveConnection:
        RemoveConnection();
        break;
      case PopupCommand::RemoveDevice:
        RemoveDevice();
        break;
      case PopupCommand::None:
        break;
    }
  }
}

// An armed press becomes a drag. A pen stroke runs from the last pen point to one shifted -15 in x
// and +15 in y. While a link is drawn, the last line's end follows the pointer.
void Designer::MoveOnCanvas(int button, double X, double Y) {
  pointer = Pointer::Default;
  if (button == kLeftButton && MoveArmed) {
    MovingDevice = true;
    pointer = Pointer::Device;
    pointerModel = PickedModel;
    return;
  }
  if (button == kLeftButton && PenMode) {
    long long x = RoundEven(X) - 15, y = RoundEven(Y) + 15;
    picture.push_back({PaintItem::Kind::Stroke, {}, PenX, PenY, x, y});
    PenX = x;
    PenY = y;
    return;
  }
  if (!LinkInProgress) return;
  for (long long n = 0; n <= DeviceCount; ++n)
    if (InDeviceBox(DevicePos[n], X, Y)) pointer = Pointer::Cross;
  m.LinkLines.back().x2 = X;
  m.LinkLines.back().y2 = Y;
}

// Releasing the button ends the pen, so the next move draws nothing.
void Designer::ReleaseOnCanvas() {
  pointer = Pointer::Default;
  PenMode = false;
}

// Ignored while a link is being drawn.
void Designer::DoubleClickOnCanvas() {
  if (LinkInProgress) return;
  for (long long n = 0; n < DeviceCount; ++n)
    if (InDeviceBox(DevicePos[n], ClickX, ClickY)) {
      m.SelDeviceModel = DevicePos[n].model;
      ShowDevProp(db_, m, ui_);
    }
}

// The old row is kept so line ends are tested against the old box; each line moves at most one
// end, keeping its offset from the icon. Example: icon at x 100 with an end at 130, dropped at
// 200, puts the end near 230. Lines are numbered from 1 for the redraw calls.
void Designer::MoveDevice(double X, double Y) {
  long long mrow = SelDevIdx;
  DevicePosRow old = DevicePos[mrow];
  long long x = RoundEven(X), y = RoundEven(Y);
  DevicePos[mrow] = {std::to_string(x), std::to_string(y), PickedModel, m.SelHostName};
  for (long long k = 1; k <= m.LineCount(); ++k) {
    LinkLine& line = m.LinkLines[k - 1];
    if (InDeviceBox(old, line.x1, line.y1)) {
      line.x1 = X + RoundEven(line.x1 - old.X());
      line.y1 = Y + RoundEven(line.y1 - old.Y());
    } else if (InDeviceBox(old, line.x2, line.y2)) {
      line.x2 = X + RoundEven(line.x2 - old.X());
      line.y2 = Y + RoundEven(line.y2 - old.Y());
    } else {
      continue;
    }
    DrawIntAfterDrag(k, m.SelHostName);
    ReplaceLabels(k, mrow, X, Y);
  }
  db_.Exec("UPDATE devicenames SET xpos = ?, ypos = ? WHERE hostname = ?", {x, y, m.SelHostName});
  MovingDevice = false;
  Repaint();
  EndDrop();
}

// RedrawOnly keeps DrawNetwork from rebuilding DevicePos from the tables, so the row MoveDevice
// just wrote stays.
void Designer::Repaint() {
  picture.clear();
  RedrawOnly = true;
  DrawNetwork();
}

}  // namespace designer
