// Draws a lab's network diagram from its source:
//   kestrine-labpicture SOURCE.lab OUTPUT.jpg
// Devices are boxes at their places, cables are lines, and each cable end
// names its interface and address (PictureLayout says where).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <iostream>

#include "LabSource.h"
#include "PictureLayout.h"

namespace {

QColor Fill(const std::string& model) {
  if (model == "PC") return QColor(0xe8, 0xe8, 0xe8);
  if (model == "2950" || model == "1912") return QColor(0xd8, 0xf0, 0xd8);
  return QColor(0xd8, 0xe6, 0xf8);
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
  const QFont font = labbuild::PictureFont();
  const labbuild::PictureLayout layout = labbuild::LayOutPicture(lab, font);
  QImage image(layout.size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
  for (const QLineF& line : layout.lines) p.drawLine(line);
  for (const auto& d : layout.devices) {
    QPainterPath path;
    path.addRoundedRect(d.box, 8, 8);
    p.fillPath(path, Fill(d.model));
    p.setPen(QPen(QColor(0x30, 0x30, 0x60), 1.5));
    p.drawPath(path);
    QFont bold = font;
    bold.setBold(true);
    bold.setPointSize(10);
    p.setFont(bold);
    const double half = d.box.height() / 2;
    p.drawText(d.box.adjusted(0, 4, 0, -half), Qt::AlignCenter, d.name);
    p.setFont(font);
    p.drawText(d.box.adjusted(0, half, 0, -4), Qt::AlignCenter, d.kind);
  }
  // The words last, on their white ground: the layout keeps them clear of
  // boxes and lines, and nothing is painted over them.
  p.setPen(Qt::black);
  p.setFont(font);
  for (const auto& l : layout.labels) {
    p.fillRect(l.ground, Qt::white);
    p.drawText(l.ground, Qt::AlignCenter, l.text);
  }
  p.end();
  if (!image.save(QString::fromLocal8Bit(argv[2]), nullptr, 92)) {
    std::cerr << "kestrine-labpicture: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
