// Where a lab's picture puts its devices, cables and the words that name
// each cable end, worked out before anything is painted, so that the
// picture can be checked against its source without reading pixels.
#pragma once

#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

#include "LabSource.h"

namespace labbuild {

struct PictureDevice {
  QRectF box;
  QString name, kind;  // kind: "router 2501", "switch 2950", "PC"
  std::string model;
};

// The words by one cable end (its interface and address), on a white ground.
struct PictureLabel {
  QRectF ground;  // the white ground, the words centred in it
  QString text;
  QString device;  // the device whose end it names
  QPointF end;     // where its cable leaves the device's box
  QLineF line;     // the cable or stub it names, as drawn
};

struct PictureLayout {
  QSize size;
  std::vector<PictureDevice> devices;
  std::vector<QLineF> lines;  // cables, and the stubs of LANs without one
  std::vector<PictureLabel> labels;
};

// The font of the cable ends' words.
QFont PictureFont();

// Every label stands clear of the boxes, the lines and the other labels,
// inside the picture, by its own end of its cable.
PictureLayout LayOutPicture(const Lab& lab, const QFont& font = PictureFont());

}  // namespace labbuild
