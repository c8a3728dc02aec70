// The network designer window's logic: the palette's drops, the canvas's
// mouse handling, links and labels, removals, the network file and the
// export. The Qt window forwards its events here and paints what this holds.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/Db.h"
#include "designer/DesignSession.h"
#include "designer/DesignerUi.h"
#include "designer/Geometry.h"

namespace designer {

// What is painted into the canvas's own image: device icons (text = model),
// host names and labels (text), and pen strokes.
struct PaintItem {
  enum class Kind { Icon, Text, Stroke };
  Kind kind = Kind::Text;
  std::string text;
  long long x = 0, y = 0, x2 = 0, y2 = 0;
  // An interface label: the link (from 1) whose end it names, 0 for other
  // words; and the top-left of the icon of the device at that end.
  long long link = 0, iconX = 0, iconY = 0;
  bool operator==(const PaintItem&) const = default;
};

enum class Pointer { Default, Device, Cross, Pen };

constexpr const char* kDescriptionStart = "Please enter the Description of \r\nthe Network here\r\n";
constexpr const char* kDescriptionPlaceholder = "Please enter the Description of the Network here\r\n";
constexpr int kLeftButton = 1, kRightButton = 2;

class Designer {
 public:
  Designer(common::Db& db, DesignerUi& ui) : db_(db), ui_(ui) { StartAfresh(); }

  // Window state.
  long long RouterCount = 0, SwitchCount = 0, PcCount = 0;
  bool NetworkDesigned = false;
  bool DescEntered = false;
  long long DeviceCount = 0;
  std::vector<DevicePosRow> DevicePos{DevicePosRow{}};
  long long SelDevIdx = 0;
  bool MoveArmed = false;
  bool MovingDevice = false;
  bool LinkInProgress = false;
  std::string LinkCategory;
  bool PenMode = false;
  long long ClickX = 0, ClickY = 0, PenX = 0, PenY = 0;
  std::string PickedModel;
  bool SubIntEnd = false;
  std::string NewDeviceModel;
  std::string txtNetDes = kDescriptionStart;
  Pointer pointer = Pointer::Default;
  std::string pointerModel;  // the device whose icon the pointer shows
  std::vector<PaintItem> picture;
  DesignSession m;

  void StartAfresh();
  // False when the user chose to keep the window open.
  bool Close();
  void BeginDescription();
  void TakePen();
  void SaveToFile();
  void OpenFromFile();
  // `drawPicture` gives the drawing with its links as an image file's
  // bytes (empty when it cannot be drawn); it is written beside the export.
  void ExportConfig(const std::function<std::string()>& drawPicture);
  void ConnectDevices();
  void ShowDeviceProperties();
  void RemoveConnection();
  void RemoveDevice();

  // Canvas events; `node` is the palette's selected node ("" for none).
  void DropOnCanvas(double X, double Y, const std::string& node);
  void PressOnCanvas(int button, double X, double Y);
  void MoveOnCanvas(int button, double X, double Y);
  void ReleaseOnCanvas();
  void DoubleClickOnCanvas();
  // A device drag that ended anywhere but on the canvas.
  void DragCancelled() { MovingDevice = false; }

  // Paints devices, names and labels from the tables; unless RedrawOnly,
  // rebuilds the hit-test table from them as well.
  void DrawNetwork();
  void DrawIntAfterDrag(long long n, const std::string& host);
  void DrawLabelAfterDrag(long long n, long long row, long long farRow, const std::string& iface, long long x,
                          long long y, const std::string& farHost, const std::string& farIface, bool subInt);
  void CloseLineGap(long long n);
  // Writes the network file; false (the user told) when it could not be written.
  bool SaveNetwork(const std::string& path);
  bool RedrawOnly = false;

  common::Db& db() { return db_; }
  DesignerUi& ui() { return ui_; }

 private:
  void PlaceDevice(double X, double Y, const std::string& model);
  void AddPortsToIpTble();
  void MoveDevice(double X, double Y);
  void ReplaceLabels(long long k, long long moved, double X, double Y);
  void DropConnector(double X, double Y, const std::string& connector);
  void FinishLink(double X, double Y);
  void CopySubIntLabel(const std::string& host, const std::string& iface, const std::string& farHost,
                       const std::string& farIface);
  void ShowPopup();
  long long RowOfHost(const std::string& host) const;
  void PaintDevice(const std::string& model, const std::string& host, long long x, long long y);
  // The label of link n's end at the device of that DevicePos row, stored at (x, y).
  void PaintLabel(const std::string& iface, long long x, long long y, long long n, long long row);
  void Repaint();
  void EndDrop();
  common::Db& db_;
  DesignerUi& ui_;
};

}  // namespace designer
