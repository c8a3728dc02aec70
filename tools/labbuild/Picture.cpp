// Draws a lab's network diagram from its source:
//   kestrine-labpicture SOURCE.lab OUTPUT.jpg
// Devices are boxes at their places, cables are lines, and each cable end
// names its interface and address.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <iostream>
#include <map>

#include "LabSource.h"

namespace {

constexpr int kBoxW = 96, kBoxH = 46;

QColor Fill(const std::string& model) {
  if (model == "PC") return QColor(0xe8, 0xe8, 0xe8);
  if (model == "2950" || model == "1912") return QColor(0xd8, 0xf0, 0xd8);
  return QColor(0xd8, 0xe6, 0xf8);
}

// The words at `at`, on a white ground so that a crossing line does not hide them.
void Label(QPainter& p, QPointF at, const QString& text) {
  QFontMetrics fm(p.font());
  QRectF box = fm.boundingRect(QRect(0, 0, 400, 100), Qt::AlignCenter, text);
  box.moveCenter(at);
  box.adjust(-2, -1, 2, 1);
  p.fillRect(box, Qt::white);
  p.drawText(box, Qt::AlignCenter, text);
}

bool IsSwitch(const labbuild::Lab& lab, const std::string& device) {
  for (const auto& d : lab.devices)
    if (d.name == device) return d.model == "2950" || d.model == "1912";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kestrine-labpicture SOURCE.lab OUTPUT.jpg\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  labbuild::Lab lab;
  try {
    lab = labbuild::ReadLab(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "kestrine-labpicture: " << e.what() << "\n";
    return 1;
  }
  std::map<std::string, QPointF> centre;
  int width = 0, height = 0;
  for (const auto& d : lab.devices) {
    centre[d.name] = QPointF(d.x, d.y);
    width = std::max(width, d.x + kBoxW / 2 + 40);
    height = std::max(height, d.y + kBoxH / 2 + 30);
  }
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font("DejaVu Sans", 8);
  p.setFont(font);

  std::map<std::pair<std::string, std::string>, std::string> subs;
  for (const auto& s : lab.subInterfaces) subs[{s.device, s.iface}] += "." + s.number;
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
  for (const auto& i : lab.interfaces) {
    if (i.peerDevice == "UA" || i.device > i.peerDevice) continue;
    p.drawLine(centre[i.device], centre[i.peerDevice]);
  }
  // An addressed interface without a cable is a LAN of its own: a short
  // stub below the device.
  std::map<std::string, int> stubs;
  for (const auto& i : lab.interfaces) {
    if (i.peerDevice != "UA" || i.ip == "UA") continue;
    QPointF a = centre[i.device] + QPointF(28 * stubs[i.device]++ - 14, kBoxH / 2);
    p.drawLine(a, a + QPointF(0, 22));
  }
  p.setPen(Qt::black);
  stubs.clear();
  for (const auto& i : lab.interfaces) {
    // Switch ports crowd round their switch: they go by the short name.
    std::string name = i.name;
    if (name.rfind("FastEthernet", 0) == 0 && IsSwitch(lab, i.device)) name = "Fa" + name.substr(12);
    QString text = QString::fromStdString(name + subs[{i.device, i.name}]);
    if (i.ip != "UA") text += "\n" + QString::fromStdString(i.ip);
    if (i.peerDevice == "UA") {
      if (i.ip != "UA") Label(p, centre[i.device] + QPointF(60 * stubs[i.device]++ - 14, kBoxH / 2 + 38), text);
      continue;
    }
    QPointF a = centre[i.device], b = centre[i.peerDevice];
    QPointF d = b - a;
    double len = std::hypot(d.x(), d.y());
    QPointF dir = d / len, perp(-dir.y(), dir.x());
    // From the box's edge along the cable, set off to one side of it.
    double edge = std::min(std::abs(dir.x()) > 1e-6 ? (kBoxW / 2.0) / std::abs(dir.x()) : 1e9,
                           std::abs(dir.y()) > 1e-6 ? (kBoxH / 2.0) / std::abs(dir.y()) : 1e9);
    QRectF size = QFontMetrics(p.font()).boundingRect(QRect(0, 0, 400, 100), Qt::AlignCenter, text);
    double along = edge + 6 + std::abs(dir.x()) * size.width() / 2 + std::abs(dir.y()) * size.height() / 2;
    double aside = 4 + std::abs(dir.x()) * size.height() / 2 + std::abs(dir.y()) * size.width() / 2;
    QPointF at = a + dir * along - perp * aside;
    Label(p, at, text);
  }
  for (const auto& d : lab.devices) {
    QRectF box(0, 0, kBoxW, kBoxH);
    box.moveCenter(centre[d.name]);
    QPainterPath path;
    path.addRoundedRect(box, 8, 8);
    p.fillPath(path, Fill(d.model));
    p.setPen(QPen(QColor(0x30, 0x30, 0x60), 1.5));
    p.drawPath(path);
    QFont bold = font;
    bold.setBold(true);
    bold.setPointSize(10);
    p.setFont(bold);
    p.drawText(box.adjusted(0, 4, 0, -kBoxH / 2), Qt::AlignCenter, QString::fromStdString(d.name));
    p.setFont(font);
    std::string kind =
        d.model == "PC" ? "PC" : (d.model == "2950" || d.model == "1912" ? "switch " : "router ") + d.model;
    p.drawText(box.adjusted(0, kBoxH / 2, 0, -4), Qt::AlignCenter, QString::fromStdString(kind));
  }
  p.end();
  if (!image.save(QString::fromLocal8Bit(argv[2]), nullptr, 92)) {
    std::cerr << "kestrine-labpicture: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
