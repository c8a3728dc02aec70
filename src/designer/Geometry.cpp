#include "designer/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

std::string PicturePath(const std::string& exportPath) {
  auto sep = exportPath.find_last_of('/');
  std::string folder = sep == std::string::npos ? "" : exportPath.substr(0, sep + 1);
  std::string name = sep == std::string::npos ? exportPath : exportPath.substr(sep + 1);
  auto parts = common::Split(name, '.');
  if (parts.size() > 1) parts.pop_back();
  return folder + common::Join(parts, ".") + ".jpg";
}

}  // namespace designer
