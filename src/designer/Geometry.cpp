#include "designer/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "common/Text.h"

namespace designer {

long long RoundEven(double v) { return static_cast<long long>(std::nearbyint(v)); }

namespace {
double Number(const std::string& text) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  return end == text.c_str() ? 0 : v;
}
}  // namespace

double DevicePosRow::X() const { return Number(x); }
double DevicePosRow::Y() const { return Number(y); }

bool InDeviceBox(const DevicePosRow& row, double X, double Y) {
  if (row.Empty()) return false;
  double x = row.X(), y = row.Y();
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
    tail = {part.front(), last >= '1' && last <= '9' ? last : name.back()};
  }
  return prefix.empty() ? tail : prefix + "/" + tail;
}

Point LabelPosition(const LinkLine& line, long long x, long long y, double farX, double farY) {
  long long dx = std::llabs(RoundEven(line.x1) - RoundEven(line.x2));
  long long dy = std::llabs(RoundEven(line.y1) - RoundEven(line.y2));
  long long hx = RoundEven(dx / 2.0), hy = RoundEven(dy / 2.0);
  Point p;
  p.x = x <= farX ? x + std::min(hx, 44LL) : x - std::min(hx, 14LL);
  p.y = y <= farY ? y + std::min(hy, 39LL) : y - std::min(hy, 9LL);
  return p;
}

bool Crosses(const Segment& line, const Box& box) {
  // The part of the line inside the box, as a stretch t0..t1 of 0..1.
  double t0 = 0, t1 = 1;
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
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

bool StandsClear(const Box& box, const std::vector<Box>& taken, const std::vector<Segment>& lines) {
  if (box.x < 0 || box.y < 0) return false;
  for (const Box& t : taken)
    if (t.Meets(box)) return false;
  for (const Segment& l : lines)
    if (Crosses(l, box)) return false;
  return true;
}

Box StandClear(const std::vector<Box>& tries, const std::vector<Box>& taken, const std::vector<Segment>& lines,
               double reach) {
  for (const Box& b : tries)
    if (StandsClear(b, taken, lines)) return b;
  const Box& first = tries.front();
  // Rings of places ever farther out; on each, the nearest clear one.
  constexpr int kStep = 2;
  for (int ring = kStep; ring <= reach; ring += kStep) {
    std::optional<Box> best;
    double bestDistance = 0;
    auto consider = [&](int dx, int dy) {
      Box moved = first.Moved(dx, dy);
      double distance = std::hypot(dx, dy);
      if ((!best || distance < bestDistance) && StandsClear(moved, taken, lines)) {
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

double LabelReach(const Box& label) { return std::max(40.0, 2 * label.w); }

std::vector<Box> NamePlaces(double x, double y, double w, double h) {
  const double icon = kDeviceBox, gap = 2;
  const double centred = x + (icon - w) / 2, middle = y + (icon - h) / 2;
  const double below = y + icon, above = y - h - gap, right = x + icon + gap, left = x - w - gap;
  return {{x, below, w, h},      {centred, below, w, h}, {x, above, w, h},     {centred, above, w, h},
          {right, middle, w, h}, {left, middle, w, h},   {right, below, w, h}, {left, below, w, h},
          {right, above, w, h},  {left, above, w, h}};
}

std::string PicturePath(const std::string& exportPath) {
  auto sep = exportPath.find_last_of('/');
  std::string folder = sep == std::string::npos ? "" : exportPath.substr(0, sep + 1);
  std::string name = sep == std::string::npos ? exportPath : exportPath.substr(sep + 1);
  auto parts = common::Split(name, '.');
  if (parts.size() > 1) parts.pop_back();
  return folder + common::Join(parts, ".") + ".jpg";
}

}  // namespace designer
