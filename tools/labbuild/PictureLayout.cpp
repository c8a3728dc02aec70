#include "PictureLayout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <map>

namespace labbuild {

namespace {

constexpr double kBoxW = 96, kBoxH = 46;
// A label keeps kGap from the line it names, kApart from every other line
// and kClear from everything else.
constexpr double kGap = 5, kApart = 2 * kGap + 2, kClear = 3;

bool IsSwitchModel(const std::string& model) { return model == "2950" || model == "1912"; }

QString KindText(const std::string& model) {
  if (model == "PC") return QStringLiteral("PC");
  return QString::fromStdString((IsSwitchModel(model) ? "switch " : "router ") + model);
}

bool Crosses(const QLineF& line, const QRectF& box) {
  if (box.contains(line.p1()) || box.contains(line.p2())) return true;
  const QLineF edges[] = {{box.topLeft(), box.topRight()},
                          {box.topRight(), box.bottomRight()},
                          {box.bottomRight(), box.bottomLeft()},
                          {box.bottomLeft(), box.topLeft()}};
  for (const QLineF& edge : edges)
    if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection) return true;
  return false;
}

double Distance(QPointF p, const QLineF& line) {
  const QPointF d = line.p2() - line.p1();
  const double len2 = QPointF::dotProduct(d, d);
  const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - line.p1(), d) / len2, 0.0, 1.0) : 0;
  const QPointF foot = line.p1() + d * t;
  return std::hypot(p.x() - foot.x(), p.y() - foot.y());
}

double Distance(const QLineF& line, const QRectF& box) {
  if (Crosses(line, box)) return 0;
  double best = 1e18;
  for (QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
    best = std::min(best, Distance(corner, line));
  for (QPointF end : {line.p1(), line.p2()}) {
    const double dx = std::max({box.left() - end.x(), 0.0, end.x() - box.right()});
    const double dy = std::max({box.top() - end.y(), 0.0, end.y() - box.bottom()});
    best = std::min(best, std::hypot(dx, dy));
  }
  return best;
}

// Clear of boxes, lines and labels, and nearer to its own line `own` than
// to any other, so that it is read with the right cable.
bool Clear(const QRectF& ground, const QLineF& own, const PictureLayout& layout) {
  const QRectF kept = ground.adjusted(-kClear, -kClear, kClear, kClear);
  if (kept.left() < 0 || kept.top() < 0) return false;
  for (const auto& d : layout.devices)
    if (kept.intersects(d.box)) return false;
  for (const auto& l : layout.lines)
    if (Crosses(l, kept) || (l != own && Distance(l, ground) < kApart)) return false;
  for (const auto& l : layout.labels)
    if (kept.intersects(l.ground)) return false;
  return true;
}

QRectF At(QPointF centre, QSizeF size) {
  QRectF r(QPointF(0, 0), size);
  r.moveCenter(centre);
  return r;
}

// The first of `centres` where the ground stands clear; else the nearest
// clear place around the first; else the first (the check will tell).
QRectF FirstClear(const std::vector<QPointF>& centres, QSizeF size, const QLineF& own, const PictureLayout& layout) {
  for (const QPointF& c : centres)
    if (QRectF r = At(c, size); Clear(r, own, layout)) return r;
  const QPointF first = centres.front();
  for (int ring = 2; ring <= 80; ring += 2)
    for (int d = -ring; d <= ring; d += 2)
      for (QPointF off : {QPointF(d, -ring), QPointF(d, ring), QPointF(-ring, d), QPointF(ring, d)})
        if (QRectF r = At(first + off, size); Clear(r, own, layout)) return r;
  return At(first, size);
}

// How far the edge of a device's box lies from its centre along `dir`.
double EdgeAlong(QPointF dir) {
  return std::min(std::abs(dir.x()) > 1e-6 ? (kBoxW / 2) / std::abs(dir.x()) : 1e9,
                  std::abs(dir.y()) > 1e-6 ? (kBoxH / 2) / std::abs(dir.y()) : 1e9);
}

// How far the nearest line other than `own` passes from `p`.
double Room(QPointF p, const QLineF& own, const std::vector<QLineF>& lines) {
  double room = 1e9;
  for (const QLineF& l : lines)
    if (l != own) room = std::min(room, Distance(p, l));
  return room;
}

// Places beside the cable from `a` toward `b` (drawn as `own`), nearest to
// `a` first, on either side: the ground keeps kGap from the cable's line
// and stays in `a`'s half of it, its middle at least. The side with more
// room from the other lines comes first, so that a label does not stand
// between two cables when it need not.
std::vector<QPointF> BesideCable(QPointF a, QPointF b, QSizeF size, const QLineF& own,
                                 const std::vector<QLineF>& lines) {
  const QPointF d = b - a;
  const double len = std::hypot(d.x(), d.y());
  const QPointF dir = d / len;
  QPointF perp(-dir.y(), dir.x());
  const QPointF probe = a + dir * (EdgeAlong(dir) + 20);
  if (Room(probe - perp * 20, own, lines) > Room(probe + perp * 20, own, lines)) perp = -perp;
  // Half the ground's extent along the cable and across it.
  const double along = std::abs(dir.x()) * size.width() / 2 + std::abs(dir.y()) * size.height() / 2;
  const double across = std::abs(perp.x()) * size.width() / 2 + std::abs(perp.y()) * size.height() / 2;
  auto at = [&](double t, double side) { return a + dir * (t + along) + perp * side * (across + kGap); };
  // Close to the box the side comes first; farther out, closeness does.
  const double near = EdgeAlong(dir) + 30;
  std::vector<QPointF> out;
  for (double side : {1.0, -1.0})
    for (double t = 0; t <= near && t + along <= len / 2; t += 2) out.push_back(at(t, side));
  for (double t = near + 2; t + along <= len / 2; t += 2)
    for (double side : {1.0, -1.0}) out.push_back(at(t, side));
  // A cable too short for its words still gets a place to start from.
  if (out.empty()) out.push_back(at(EdgeAlong(dir) + kClear, 1));
  return out;
}

// Below the end of a stub first, then beside it.
std::vector<QPointF> ByStub(const QLineF& stub, QSizeF size) {
  std::vector<QPointF> out;
  const QPointF below = stub.p2() + QPointF(0, kGap + size.height() / 2);
  for (int shift = 0; shift <= 60; shift += 2) {
    out.push_back(below + QPointF(shift, 0));
    if (shift) out.push_back(below - QPointF(shift, 0));
  }
  for (double y = stub.p1().y(); y <= stub.p2().y(); y += 2)
    for (double side : {1.0, -1.0})
      out.push_back(QPointF(stub.p1().x() + side * (size.width() / 2 + kGap), y + size.height() / 2));
  return out;
}

}  // namespace

QFont PictureFont() { return QFont(QStringLiteral("DejaVu Sans"), 8); }

PictureLayout LayOutPicture(const Lab& lab, const QFont& font) {
  PictureLayout layout;
  std::map<std::string, QPointF> centre;
  std::map<std::string, std::string> model;
  for (const auto& d : lab.devices) {
    centre[d.name] = QPointF(d.x, d.y);
    model[d.name] = d.model;
    layout.devices.push_back(
        {At(centre[d.name], QSizeF(kBoxW, kBoxH)), QString::fromStdString(d.name), KindText(d.model), d.model});
  }

  // The lines first: every label is then placed clear of all of them.
  for (const auto& i : lab.interfaces)
    if (i.peerDevice != "UA" && i.device < i.peerDevice)
      layout.lines.emplace_back(centre[i.device], centre[i.peerDevice]);
  // An addressed interface without a cable is a LAN of its own: a short
  // stub below the device.
  std::map<std::string, int> stubs;
  std::map<const Interface*, QLineF> stubOf;
  for (const auto& i : lab.interfaces) {
    if (i.peerDevice != "UA" || i.ip == "UA") continue;
    QPointF top = centre[i.device] + QPointF(28 * stubs[i.device]++ - 14, kBoxH / 2);
    stubOf[&i] = QLineF(top, top + QPointF(0, 22));
    layout.lines.push_back(stubOf[&i]);
  }

  std::map<std::pair<std::string, std::string>, std::string> subs;
  for (const auto& s : lab.subInterfaces) subs[{s.device, s.iface}] += "." + s.number;
  const QFontMetricsF metrics(font);
  for (const auto& i : lab.interfaces) {
    if (i.peerDevice == "UA" && i.ip == "UA") continue;
    // Switch ports crowd round their switch: they go by the short name.
    std::string name = i.name;
    if (name.rfind("FastEthernet", 0) == 0 && IsSwitchModel(model[i.device])) name = "Fa" + name.substr(12);
    QString text = QString::fromStdString(name + subs[{i.device, i.name}]);
    if (i.ip != "UA") text += "\n" + QString::fromStdString(i.ip);
    const QSizeF size = metrics.boundingRect(QRectF(0, 0, 400, 100), Qt::AlignCenter, text).size() + QSizeF(4, 2);
    PictureLabel label{{}, text, QString::fromStdString(i.device), {}, {}};
    if (i.peerDevice == "UA") {
      label.line = stubOf[&i];
      label.end = label.line.p1();
      label.ground = FirstClear(ByStub(label.line, size), size, label.line, layout);
    } else {
      const QPointF a = centre[i.device], b = centre[i.peerDevice];
      const QPointF dir = (b - a) / QLineF(a, b).length();
      label.line = i.device < i.peerDevice ? QLineF(a, b) : QLineF(b, a);  // as drawn
      label.end = a + dir * EdgeAlong(dir);
      label.ground = FirstClear(BesideCable(a, b, size, label.line, layout.lines), size, label.line, layout);
    }
    layout.labels.push_back(label);
  }

  int width = 0, height = 0;
  for (const auto& d : layout.devices) {
    width = std::max(width, static_cast<int>(d.box.right()) + 40);
    height = std::max(height, static_cast<int>(d.box.bottom()) + 30);
  }
  for (const auto& l : layout.labels) {
    width = std::max(width, static_cast<int>(std::ceil(l.ground.right() + 2 * kClear)));
    height = std::max(height, static_cast<int>(std::ceil(l.ground.bottom() + 2 * kClear)));
  }
  layout.size = QSize(width, height);
  return layout;
}

}  // namespace labbuild
