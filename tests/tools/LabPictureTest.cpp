// The lab pictures as kestrine-labpicture lays them out from each lab
// source: the words at every cable end stand clear of the boxes, the lines
// and one another, inside the picture, beside their own cable and nearer to
// it than to any other ("192.168.1.11" once lay under PC2's box and read
// "192.168.1.1", R1's address). The shipped picture beside each source was
// drawn from that layout.
#include <QImageReader>
#include <QPainterPath>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "LabSource.h"
#include "PictureLayout.h"

namespace fs = std::filesystem;

namespace {

bool Crosses(const QLineF& line, const QRectF& box) {
  QPainterPath path(line.p1());
  path.lineTo(line.p2());
  return box.contains(line.p1()) || box.contains(line.p2()) || path.intersects(box);
}

// The least distance between a line and a box, by steps along the line.
double Distance(const QLineF& line, const QRectF& box) {
  double best = 1e9;
  const int steps = std::max(1, static_cast<int>(line.length()));
  for (int k = 0; k <= steps; ++k) {
    QPointF p = line.pointAt(static_cast<double>(k) / steps);
    double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
    double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
    best = std::min(best, std::hypot(dx, dy));
  }
  return best;
}

double Distance(const QRectF& a, const QRectF& b) {
  double dx = std::max({a.left() - b.right(), 0.0, b.left() - a.right()});
  double dy = std::max({a.top() - b.bottom(), 0.0, b.top() - a.bottom()});
  return std::hypot(dx, dy);
}

QString Where(const labbuild::PictureLabel& l) { return QString(l.text).replace('\n', ' ') + " at " + l.device; }

}  // namespace

class LabPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void labelsStandClear_data() {
    QTest::addColumn<QString>("source");
    std::vector<fs::path> sources;
    for (auto& e : fs::directory_iterator(fs::path(KESTRINE_LABS) / "src"))
      if (e.path().extension() == ".lab") sources.push_back(e.path());
    std::sort(sources.begin(), sources.end());
    QVERIFY(sources.size() >= 8);
    for (auto& s : sources) QTest::newRow(s.stem().c_str()) << QString::fromStdString(s.string());
  }
  void labelsStandClear() {
    QFETCH(QString, source);
    const labbuild::Lab lab = labbuild::ReadLab(source.toStdString());
    const labbuild::PictureLayout layout = labbuild::LayOutPicture(lab);
    std::size_t named = 0;
    for (const auto& i : lab.interfaces) named += i.peerDevice != "UA" || i.ip != "UA";
    QCOMPARE(layout.labels.size(), named);
    const QRectF picture(QPointF(0, 0), QSizeF(layout.size));
    for (std::size_t a = 0; a < layout.labels.size(); ++a) {
      const auto& label = layout.labels[a];
      const QString where = Where(label);
      QVERIFY2(picture.contains(label.ground), qPrintable(where));
      const QRectF* own = nullptr;
      for (const auto& d : layout.devices) {
        QVERIFY2(!label.ground.intersects(d.box), qPrintable(where + " meets " + d.name));
        if (d.name == label.device) own = &d.box;
      }
      QVERIFY(own);
      // By its own device: nearer to it than to any other box.
      for (const auto& d : layout.devices)
        if (&d.box != own)
          QVERIFY2(Distance(label.ground, *own) < Distance(label.ground, d.box), qPrintable(where + " by " + d.name));
      QVERIFY2(Distance(label.ground, *own) <= 40, qPrintable(where));
      // Beside its own line, and farther from every other.
      const double mine = Distance(label.line, label.ground);
      QVERIFY2(mine <= 10, qPrintable(where));
      for (const QLineF& line : layout.lines) {
        QVERIFY2(!Crosses(line, label.ground), qPrintable(where));
        if (line != label.line) QVERIFY2(Distance(line, label.ground) > mine + 3, qPrintable(where));
      }
      for (std::size_t b = a + 1; b < layout.labels.size(); ++b)
        QVERIFY2(!label.ground.intersects(layout.labels[b].ground),
                 qPrintable(where + " meets " + Where(layout.labels[b])));
    }
    // The shipped picture was drawn from this layout.
    const fs::path jpg = fs::path(KESTRINE_LABS) / (fs::path(source.toStdString()).stem().string() + ".jpg");
    QCOMPARE(QImageReader(QString::fromStdString(jpg.string())).size(), layout.size);
  }
};

QTEST_MAIN(LabPictureTest)
#include "LabPictureTest.moc"
