/*
 * Plane geometry for the drawing: hit tests on device icons, link colours, short interface labels,
 * and the placement of interface labels and device names. Placement works in two steps.
 * LabelPlaces or NamePlaces first lists candidate boxes in order of preference. StandClear then
 * takes the first candidate its test accepts, or else searches rings of shifted copies of the
 * first candidate. StandsClear and StandsBeside are those tests, built on Crosses and Distance
 * between a segment and a box.
 */
#include "designer/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "common/Text.h"

namespace designer {

// nearbyint follows the current rounding mode, which by default rounds halves to even: 2.5 gives 2
// and 3.5 gives 4.
long long RoundEven(double v) { return static_cast<long long>(std::nearbyint(v)); }

namespace {
double Number(const std::string& text) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // Text that does not begin with a number reads as 0, while a leading number is kept: "12abc"
  // reads as 12.
  return end == text.c_str() ? 0 : v;
}
}  // namespace

double DevicePosRow::X() const { return Number(x); }
double DevicePosRow::Y() const { return Number(y); }

bool InDeviceBox(const DevicePosRow& row, double X, double Y) {
  if (row.Empty()) return false;
  double x = row.X(), y = row.Y();
  // The inequalities are strict, so a point on the box's edge is outside it.
  return x < X && X < x + kDeviceBox && y < Y && Y < y + kDeviceBox;
}

bool InPlacementSquare(const DevicePosRow& row, double X, double Y) {
  if (row.Empty()) return false;
  double x = row.X(), y = row.Y();
  return x < X && X < x + kPlacementSquare && y < Y && Y < y + kPlacementSquare;
}

std::int32_t ConnectorColor(const std::string& connector) {
  if (connector == "Ethernet") return kColorEthernet;
  if (connector == "IsdnBri") return kColorIsdn;
  if (connector == "Frame Relay") return kColorFrameRelay;
  // Any other connector, including an empty name, gets the button-text colour.
  return kColorButtonText;
}

std::string IntLabelText(const std::string& name) {
  std::string prefix, part = name;
  if (auto slash = name.find('/'); slash != std::string::npos) {
    std::string before = name.substr(0, slash);
    if (!before.empty()) prefix = {before.front(), before.back()};
    part = name.substr(slash + 1);
    part = part.substr(0, part.find('/'));
  }
  std::string tail = part;
  if (part.size() >= 2) {
    char last = part.back();
    // For a part of two or more characters, the tail is its first character plus its last if that
    // is 1 to 9, and otherwise the name's last character. So "Ethernet0" gives "E0", "Serial0/1"
    // gives "S0/1", and "FastEthernet0/12" gives "F0/12".
    tail = {part.front(), last >= '1' && last <= '9' ? last : name.back()};
  }
  return prefix.empty() ? tail : prefix + "/" + tail;
}

Point LabelPosition(const LinkLine& line, long long x, long long y, double farX, double farY) {
  long long dx = std::llabs(RoundEven(line.x1) - RoundEven(line.x2));
  long long dy = std::llabs(RoundEven(line.y1) - RoundEven(line.y2));
  long long hx = RoundEven(dx / 2.0), hy = RoundEven(dy / 2.0);
  Point p;
  // The label moves toward the far end by half the link's extent, capped at 44 and 39 going right
  // and down and at 14 and 9 going left and up. With dx 100, hx is 50, so x gains 44 when the far
  // end lies to the right, and otherwise loses 14.
  p.x = x <= farX ? x + std::min(hx, 44LL) : x - std::min(hx, 14LL);
  p.y = y <= farY ? y + std::min(hy, 39LL) : y - std::min(hy, 9LL);
  return p;
}

bool Crosses(const Segment& line, const Box& box) {
  // The part of the line inside the box, as a stretch t0..t1 of 0..1.
  double t0 = 0, t1 = 1;
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
  // Each p/q pair belongs to one edge: left, right, top, bottom. q/p is where the line meets that
  // edge. Entering edges raise t0 and leaving edges lower t1. A stretch that empties means no
  // crossing, while touching (t0 equal to t1) still counts as a crossing.
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {line.x1 - box.x, box.x + box.w - line.x1, line.y1 - box.y, box.y + box.h - line.y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;  // beside the box and parallel to that edge
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

double Distance(const Segment& line, const Box& box) {
  if (Crosses(line, box)) return 0;
  auto toPoint = [&](double px, double py) {
    const double dx = line.x2 - line.x1, dy = line.y2 - line.y1, len2 = dx * dx + dy * dy;
    // t clamps the projection onto the segment. A zero-length segment measures from its first
    // point.
    const double t = len2 > 0 ? std::clamp(((px - line.x1) * dx + (py - line.y1) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(px - (line.x1 + t * dx), py - (line.y1 + t * dy));
  };
  auto toBox = [&](double px, double py) {
    return std::hypot(std::max({box.x - px, 0.0, px - box.x - box.w}), std::max({box.y - py, 0.0, py - box.y - box.h}));
  };
  // A segment that misses a box comes nearest either at a box corner or at one of its own ends, so
  // the smallest of these six distances is the answer.
  return std::min({toPoint(box.x, box.y), toPoint(box.x + box.w, box.y), toPoint(box.x, box.y + box.h),
                   toPoint(box.x + box.w, box.y + box.h), toBox(line.x1, line.y1), toBox(line.x2, line.y2)});
}

bool StandsClear(const Box& box, const std::vector<Box>& taken, const std::vector<Segment>& lines) {
  // Boxes that reach left of or above the origin are refused.
  if (box.x < 0 || box.y < 0) return false;
  for (const Box& t : taken)
    if (t.Meets(box)) return false;
  for (const Segment& l : lines)
    if (Crosses(l, box)) return false;
  return true;
}

Box StandClear(const std::vector<Box>& tries, const std::vector<Box>& taken, const std::vector<Segment>& lines,
               double reach) {
  return StandClear(
      tries, [&](const Box& b) { return StandsClear(b, taken, lines); }, reach);
}

Box StandClear(const std::vector<Box>& tries, const std::function<bool(const Box&)>& clear, double reach) {
  for (const Box& b : tries)
    if (clear(b)) return b;
  // tries must not be empty, because its first box anchors the search.
  const Box& first = tries.front();
  // Rings of places ever farther out; on each, the nearest clear one.
  constexpr int kStep = 2;
  // Rings are square outlines at 2, 4, and so on up to reach. The top and bottom rows are visited
  // in full and the sides skip the corners, so each point is tried once. When nothing within reach
  // is clear, the first try is returned even though it is not clear.
  for (int ring = kStep; ring <= reach; ring += kStep) {
    std::optional<Box> best;
    double bestDistance = 0;
    auto consider = [&](int dx, int dy) {
      Box moved = first.Moved(dx, dy);
      double distance = std::hypot(dx, dy);
      // Within a ring, the smallest straight-line shift wins, so a shift of (2,0) beats the corner
      // (2,2); ties keep the one found first.
      if ((!best || distance < bestDistance) && clear(moved)) {
        best = moved;
        bestDistance = distance;
      }
    };
    for (int d = -ring; d <= ring; d += kStep) {
      consider(d, -ring);
      consider(d, ring);
      if (std::abs(d) != ring) {
        consider(-ring, d);
        consider(ring, d);
      }
    }
    if (best) return *best;
  }
  return first;
}

// The reach is at least 40, or twice the label's width when larger: a label 30 wide gets 60.
double LabelReach(const Box& label) { return std::max(40.0, 2 * label.w); }

namespace {

// A label keeps this far off its own link, and this much farther off any other.
constexpr double kLabelGap = 3, kLabelApart = 3;

struct Vec {
  double x = 0, y = 0;
};

// How far from `from`, inside the box, the way along `dir` leaves it; 0
// from a point outside.
double LeavingAt(const Box& box, Vec from, Vec dir) {
  // Only a point strictly inside counts. The result is measured in steps of dir, and it is 1e9
  // when dir is zero.
  if (!(box.x < from.x && from.x < box.x + box.w && box.y < from.y && from.y < box.y + box.h)) return 0;
  double t = 1e9;
  if (dir.x > 0) t = std::min(t, (box.x + box.w - from.x) / dir.x);
  if (dir.x < 0) t = std::min(t, (box.x - from.x) / dir.x);
  if (dir.y > 0) t = std::min(t, (box.y + box.h - from.y) / dir.y);
  if (dir.y < 0) t = std::min(t, (box.y - from.y) / dir.y);
  return t;
}

// How far the nearest line other than `own` passes from a point.
double Room(Vec p, const Segment& own, const std::vector<Segment>& lines) {
  double room = 1e9;
  for (const Segment& l : lines)
    if (!(l == own)) room = std::min(room, Distance(l, Box{p.x, p.y, 0, 0}));
  return room;
}

}  // namespace

bool StandsBeside(const Box& label, const Segment& own, const std::vector<Box>& taken,
                  const std::vector<Segment>& lines) {
  if (!StandsClear(label, taken, lines) || Crosses(own, label)) return false;
  const double mine = Distance(own, label);
  for (const Segment& l : lines)
    if (!(l == own) && Distance(l, label) <= mine + kLabelApart) return false;
  return true;
}

std::vector<Box> LabelPlaces(const Segment& own, const Box& icon, double w, double h,
                             const std::vector<Segment>& lines) {
  // The link's end at this device is the one nearer the icon's middle.
  const double cx = icon.x + icon.w / 2, cy = icon.y + icon.h / 2;
  const bool first = std::hypot(own.x1 - cx, own.y1 - cy) <= std::hypot(own.x2 - cx, own.y2 - cy);
  const Vec a = first ? Vec{own.x1, own.y1} : Vec{own.x2, own.y2};
  const Vec b = first ? Vec{own.x2, own.y2} : Vec{own.x1, own.y1};
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  if (len <= 0) return {{a.x, a.y, w, h}};
  const Vec dir{(b.x - a.x) / len, (b.y - a.y) / len};
  // Across the link: the side with more room from the other links first; with
  // as much on both, the side above it (right of a link that runs straight
  // up or down).
  Vec perp{dir.y, -dir.x};
  if (perp.y > 0 || (perp.y == 0 && perp.x < 0)) perp = {-perp.x, -perp.y};
  const double out = LeavingAt(icon, a, dir);
  // Room is sampled 20 px past where the link leaves the icon, 20 px to either side. The side with
  // more room wins, and a tie keeps the side chosen above.
  const Vec probe{a.x + dir.x * (out + 20), a.y + dir.y * (out + 20)};
  if (Room({probe.x - perp.x * 20, probe.y - perp.y * 20}, own, lines) >
      Room({probe.x + perp.x * 20, probe.y + perp.y * 20}, own, lines))
    perp = {-perp.x, -perp.y};
  // Half the label's extent along the link and across it.
  const double along = std::abs(dir.x) * w / 2 + std::abs(dir.y) * h / 2;
  const double across = std::abs(perp.x) * w / 2 + std::abs(perp.y) * h / 2;
  auto at = [&](double t, double side) {
    const double mx = a.x + dir.x * (t + along) + perp.x * side * (across + kLabelGap);
    const double my = a.y + dir.y * (t + along) + perp.y * side * (across + kLabelGap);
    return Box{mx - w / 2, my - h / 2, w, h};
  };
  // By the icon the side comes first; farther out, nearness does. A label
  // stays in its own half of the link, so that it is read with its own end.
  const double near = out + 30;
  std::vector<Box> places;
  for (double side : {1.0, -1.0})
    for (double t = out; t <= near && t + along <= len / 2; t += 2) places.push_back(at(t, side));
  for (double t = near + 2; t + along <= len / 2; t += 2)
    for (double side : {1.0, -1.0}) places.push_back(at(t, side));
  // A link too short for its label still gives a place to start from.
  if (places.empty()) places.push_back(at(out, 1));
  return places;
}

Box PlaceLabel(const Segment& own, const Box& icon, double w, double h, const std::vector<Box>& taken,
               const std::vector<Segment>& lines) {
  const auto places = LabelPlaces(own, icon, w, h, lines);
  return StandClear(
      places, [&](const Box& b) { return StandsBeside(b, own, taken, lines); }, LabelReach(places.front()));
}

// Ten places in preference order: below the icon (left-aligned, then centred), above it likewise,
// right and left at mid-height, then the four corners.
std::vector<Box> NamePlaces(double x, double y, double w, double h) {
  const double icon = kDeviceBox, gap = 2;
  const double centred = x + (icon - w) / 2, middle = y + (icon - h) / 2;
  const double below = y + icon, above = y - h - gap, right = x + icon + gap, left = x - w - gap;
  return {{x, below, w, h},      {centred, below, w, h}, {x, above, w, h},     {centred, above, w, h},
          {right, middle, w, h}, {left, middle, w, h},   {right, below, w, h}, {left, below, w, h},
          {right, above, w, h},  {left, above, w, h}};
}

std::string PicturePath(const std::string& exportPath) {
  // Only '/' separates the folder from the name, and only the name's last extension is dropped:
  // "dir/net.v1.txt" gives "dir/net.v1.jpg", and a name without a dot just gains ".jpg".
  auto sep = exportPath.find_last_of('/');
  std::string folder = sep == std::string::npos ? "" : exportPath.substr(0, sep + 1);
  std::string name = sep == std::string::npos ? exportPath : exportPath.substr(sep + 1);
  auto parts = common::Split(name, '.');
  if (parts.size() > 1) parts.pop_back();
  return folder + common::Join(parts, ".") + ".jpg";
}

}  // namespace designer
