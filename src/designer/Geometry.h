// Where things lie on the designer canvas: device boxes, link lines and
// interface labels, all in whole canvas pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace designer {

// Nearest whole number, halves to the even neighbour.
long long RoundEven(double v);

// One placed device as the canvas's hit tests know it; x and y are text,
// empty in the spare row that follows the placed devices.
struct DevicePosRow {
  std::string x, y, model, host;
  bool Empty() const { return x.empty() || y.empty(); }
  double X() const;
  double Y() const;
};

// A device's icon is 30 pixels square; drops keep 40 pixels away. Both
// squares are open: a point on an edge lies outside.
constexpr int kDeviceBox = 30;
constexpr int kPlacementSquare = 40;
bool InDeviceBox(const DevicePosRow& row, double X, double Y);
bool InPlacementSquare(const DevicePosRow& row, double X, double Y);

// Link colours as the drawing keeps them: &H00BBGGRR, or a system colour
// when the top bit is set.
constexpr std::int32_t kColorButtonText = static_cast<std::int32_t>(0x80000012u);
constexpr std::int32_t kColorWindow = static_cast<std::int32_t>(0x80000005u);
constexpr std::int32_t kColorEthernet = 0x0080FFFF;
constexpr std::int32_t kColorIsdn = 0x00C0C0FF;
constexpr std::int32_t kColorFrameRelay = 0x0000FF00;
// The line colour of a connector ("Serial", "Ethernet", "IsdnBri", "Frame Relay").
std::int32_t ConnectorColor(const std::string& connector);

struct LinkLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::int32_t color = kColorButtonText;
};

// The short label of an interface: Serial0 -> S0, FastEthernet0/12 -> F0/12.
std::string IntLabelText(const std::string& interfaceName);

// Where the label of a link end goes: from (x, y) toward the far device, at
// most half the line's extent away and never more than 44 right, 14 left,
// 39 below or 9 above.
struct Point {
  long long x = 0, y = 0;
  bool operator==(const Point&) const = default;
};
Point LabelPosition(const LinkLine& line, long long x, long long y, double farX, double farY);

// The words the canvas prints (device names, interface labels) keep clear of
// what else it shows: the boxes of icons and of other words, and the link
// lines. Boxes are open: two that only touch do not meet.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  Box Moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
  bool Meets(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};
struct Segment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Segment&) const = default;
};
// True when the line passes through the box or touches its edge.
bool Crosses(const Segment& line, const Box& box);
// How far the line passes from the box: 0 when it crosses it.
double Distance(const Segment& line, const Box& box);
// Clear: on the canvas (not left of or above it), meeting no box of
// `taken` and crossed by none of `lines`.
bool StandsClear(const Box& box, const std::vector<Box>& taken, const std::vector<Segment>& lines);

// The first of `tries` that stands clear; else the clear place nearest to
// the first try, up to `reach` pixels away; else the first try.
Box StandClear(const std::vector<Box>& tries, const std::vector<Box>& taken, const std::vector<Segment>& lines,
               double reach);
Box StandClear(const std::vector<Box>& tries, const std::function<bool(const Box&)>& clear, double reach);
// How far an interface label may move from where its end placed it: about
// two labels' widths.
double LabelReach(const Box& label);

// An interface label stands beside its own link when it stands clear and
// lies nearer to that link (one of `lines`) than to any other, by more than
// a few pixels: it is then read with its own link.
bool StandsBeside(const Box& label, const Segment& own, const std::vector<Box>& taken,
                  const std::vector<Segment>& lines);
// The places an interface label, `w` by `h`, tries along its own link, on
// either side of it and a few pixels off it, from where the link leaves the
// icon `icon` of the device the label is at, out to the link's middle: by
// the icon first, on the side with more room from the other `lines`.
std::vector<Box> LabelPlaces(const Segment& own, const Box& icon, double w, double h,
                             const std::vector<Segment>& lines);
// Where an interface label is printed: the first of its places that stands
// beside its own link; else the nearest such place around the first, up to
// LabelReach; else the first.
Box PlaceLabel(const Segment& own, const Box& icon, double w, double h, const std::vector<Box>& taken,
               const std::vector<Segment>& lines);

// The places a device's name, `w` by `h`, tries beside its icon at (x, y):
// under it first, where the name has always stood, then above it, to its
// right and left, and at its corners.
std::vector<Box> NamePlaces(double x, double y, double w, double h);

// The diagram picture beside an export file: its last extension made "jpg".
std::string PicturePath(const std::string& exportPath);

}  // namespace designer
