#include "designer/ui/DesignerWindow.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/FileKind.h"
#include "common/Paths.h"
#include "designer/Catalogue.h"
#include "windows/MessageBoxUi.h"
#include "windows/WindowHelpers.h"

namespace designer::ui {

double Contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// The drawing area's size when the window opens.
const QSize kFirstArea(585, 417);

QString Q(const std::string& s) { return QString::fromStdString(s); }

QPixmap Picture(const std::string& file) {
  const auto path = common::DataDir() / "designer" / file;
  if (common::WhyNotAFile(path)) return {};
  return QPixmap(QString::fromStdString(path.string()));
}

// A drawing colour: &H00BBGGRR, or a system colour when the top bit is set.
QColor ColorOf(std::int32_t value, const QPalette& palette) {
  auto v = static_cast<std::uint32_t>(value);
  if (v & 0x80000000u) return (v & 0xFF) == 0x05 ? palette.color(QPalette::Base) : palette.color(QPalette::ButtonText);
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// The colour a link is drawn in: its stored colour, darkened in its own hue
// until a one-pixel line of it stands out from the canvas (the pale yellow
// of Ethernet, the pink of ISDN and the bright green of Frame Relay barely
// show on white). The network file keeps the stored colour.
QColor LinkColor(std::int32_t value, const QPalette& palette) {
  QColor color = ColorOf(value, palette);
  const QColor canvas = palette.color(QPalette::Base);
  QColor shown = color.toHsl();
  while (Contrast(shown, canvas) < kLinkContrast && shown.lightnessF() > 0)
    shown.setHslF(shown.hslHueF(), shown.hslSaturationF(), std::max<float>(0, shown.lightnessF() - 0.02f));
  return shown.toRgb();
}

int ButtonsOf(Qt::MouseButtons b) {
  int out = 0;
  if (b & Qt::LeftButton) out |= kLeftButton;
  if (b & Qt::RightButton) out |= kRightButton;
  if (b & Qt::MiddleButton) out |= 4;
  return out;
}

}  // namespace

Canvas::Canvas(DesignerWindow* window) : QGraphicsView(window), w_(window) {
  setAcceptDrops(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMouseTracking(true);
}

void Canvas::mousePressEvent(QMouseEvent* e) {
  QPointF p = mapToScene(e->position().toPoint());
  int button = ButtonsOf(e->button());
  // The popup and dialogs open inside the handler; the canvas is repainted after.
  w_->core().PressOnCanvas(button, p.x(), p.y());
  w_->Refresh();
}

void Canvas::mouseMoveEvent(QMouseEvent* e) {
  QPointF p = mapToScene(e->position().toPoint());
  w_->core().MoveOnCanvas(ButtonsOf(e->buttons()), p.x(), p.y());
  w_->Refresh();
}

void Canvas::mouseReleaseEvent(QMouseEvent* e) {
  auto& core = w_->core();
  // A device dragged on the canvas drops where the button is released.
  if (core.MovingDevice) {
    QPointF p = mapToScene(e->position().toPoint());
    core.DropOnCanvas(p.x(), p.y(), w_->SelectedNode());
    core.DragCancelled();
  }
  core.ReleaseOnCanvas();
  w_->Refresh();
}

void Canvas::mouseDoubleClickEvent(QMouseEvent*) {
  w_->core().DoubleClickOnCanvas();
  w_->Refresh();
}

// Only a node of the palette is dropped here (text dragged out of the
// description would otherwise place the palette's selected model), and it is
// always a copy: a move, which Shift proposes, takes the leaf out of the tree.
bool Canvas::TakeDrop(QDropEvent* e) const {
  const QMimeData* mime = e->mimeData();
  bool fromPalette = false;
  for (const QString& format : w_->treDevices->model()->mimeTypes())
    if (mime && mime->hasFormat(format)) fromPalette = true;
  if (!fromPalette || !(e->possibleActions() & Qt::CopyAction)) {
    e->ignore();
    return false;
  }
  e->setDropAction(Qt::CopyAction);
  e->accept();
  return true;
}

void Canvas::resizeEvent(QResizeEvent* e) {
  QGraphicsView::resizeEvent(e);
  QRectF area(QPointF(0, 0), QSizeF(kFirstArea));
  area = area.united(QRectF(QPointF(0, 0), QSizeF(viewport()->size())));
  area = area.united(QRectF(QPointF(0, 0), scene()->itemsBoundingRect().bottomRight()));
  scene()->setSceneRect(area);
}

void Canvas::dragEnterEvent(QDragEnterEvent* e) { TakeDrop(e); }
void Canvas::dragMoveEvent(QDragMoveEvent* e) { TakeDrop(e); }

void Canvas::dropEvent(QDropEvent* e) {
  if (!TakeDrop(e)) return;
  QPointF p = mapToScene(e->position().toPoint());
  w_->core().DropOnCanvas(p.x(), p.y(), w_->SelectedNode());
  w_->Refresh();
}

DesignerWindow::DesignerWindow(common::Db& db, QWidget* parent, DesignerUi* ui) : QMainWindow(parent), ui_(this) {
  setWindowTitle("Network Map Designer");
  resize(792, 502);
  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  auto* left = new QVBoxLayout;
  auto* heading = new QLabel("Devices And Connectors:", central);
  QFont bold("Arial", 10, QFont::Bold);
  heading->setFont(bold);
  left->addWidget(heading);
  treDevices = new QTreeWidget(central);
  treDevices->setHeaderHidden(true);
  treDevices->setDragEnabled(true);
  treDevices->setDragDropMode(QAbstractItemView::DragOnly);
  const std::pair<const char*, std::vector<const char*>> nodes[] = {
      {"Routers", {"2501", "2503", "2610", "2620"}},
      {"Switches", {"2950", "1912"}},
      {"Other devices", {"PC"}},
      {"Connectors", {"Serial", "Ethernet", "IsdnBri", "Frame Relay"}}};
  const char* icons[] = {"router.png", "switch.png", "pc.png", "serial.png"};
  for (int n = 0; n < 4; ++n) {
    auto* top = new QTreeWidgetItem(treDevices, QStringList{nodes[n].first});
    top->setIcon(0, QIcon(Picture(icons[n])));
    top->setFlags(top->flags() & ~Qt::ItemIsDragEnabled);
    for (auto* leaf : nodes[n].second)
      (new QTreeWidgetItem(top, QStringList{leaf}))->setIcon(0, QIcon(Picture(icons[n])));
  }
  treDevices->setCurrentItem(nullptr);
  left->addWidget(treDevices);
  auto* descHeading = new QLabel("Network Description:", central);
  descHeading->setFont(bold);
  left->addWidget(descHeading);
  txtNetDes = new QPlainTextEdit(central);
  txtNetDes->setFont(QFont("Arial", 9));
  left->addWidget(txtNetDes);
  row->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  auto* areaHeading = new QLabel("Network Design Area:", central);
  areaHeading->setFont(bold);
  right->addWidget(areaHeading);
  scene = new QGraphicsScene(QRectF(QPointF(0, 0), QSizeF(kFirstArea)), this);
  picNetwork = new Canvas(this);
  picNetwork->setScene(scene);
  // The view shows the whole drawing area: what the user draws on is what
  // the picture of the export holds. The area follows the view's size; only
  // a network drawn in a larger window than this one makes it scroll.
  picNetwork->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  picNetwork->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  int frame = 2 * picNetwork->frameWidth();
  picNetwork->setMinimumSize(kFirstArea + QSize(frame, frame));
  picNetwork->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  right->addWidget(picNetwork, 1);
  row->addLayout(right, 3);
  setCentralWidget(central);

  auto* mnufile = menuBar()->addMenu("&File");
  mnufileopen = mnufile->addAction("&Open Config File", this, [this] { Run([this] { core_->OpenFromFile(); }); });
  mnufilesave = mnufile->addAction("&Save Configuaration", this, [this] { Run([this] { core_->SaveToFile(); }); });
  mnuExpCon = mnufile->addAction("&Export Configuration", this,
                                 [this] { Run([this] { core_->ExportConfig([this] { return PictureBytes(); }); }); });
  mnufile->addSeparator();
  mnuexit = mnufile->addAction("E&xit", this, &QWidget::close);

  core_ = std::make_unique<designer::Designer>(db, ui ? *ui : static_cast<DesignerUi&>(ui_));
  txtNetDes->setPlainText(Q(core_->txtNetDes).replace("\r\n", "\n"));
  // As large as the screen allows, up to its own size, and wholly on it.
  windows::ResizeWithin(this, size());
  windows::PlaceOnScreen(this);
  // The first click into the box clears the words that invite a description.
  txtNetDes->viewport()->installEventFilter(this);
  // The box is the description, however the user came to type into it (Tab
  // reaches it without the click that clears the invitation).
  connect(txtNetDes, &QPlainTextEdit::textChanged, this,
          [this] { core_->txtNetDes = txtNetDes->toPlainText().replace("\n", "\r\n").toStdString(); });
  Refresh();
}

bool DesignerWindow::eventFilter(QObject* o, QEvent* e) {
  if (o == txtNetDes->viewport() && e->type() == QEvent::MouseButtonPress && !core_->DescEntered) {
    core_->BeginDescription();
    txtNetDes->clear();
  }
  return QMainWindow::eventFilter(o, e);
}

std::string DesignerWindow::SelectedNode() const {
  auto* item = treDevices->currentItem();
  return item ? item->text(0).toStdString() : std::string();
}

void DesignerWindow::Run(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    windows::MessageBoxUi(this).Tell(e.what(), windowTitle().toStdString(), common::Ui::Icon::Critical);
  }
  QSignalBlocker block(txtNetDes);
  txtNetDes->setPlainText(Q(core_->txtNetDes).replace("\r\n", "\n"));
  Refresh();
}

namespace {

Box BoxOf(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// Moves `words` to the first clear place of `tries` (their first is where
// they stand), and keeps that place from the words placed after them.
void StandClearAt(QGraphicsSimpleTextItem* words, const std::vector<Box>& tries, std::vector<Box>& taken,
                  const std::vector<Segment>& lines) {
  const Box now = BoxOf(words->sceneBoundingRect());
  const Box clear = StandClear(tries, taken, lines, LabelReach(now));
  words->moveBy(clear.x - now.x, clear.y - now.y);
  taken.push_back(clear);
}

}  // namespace

void DesignerWindow::Refresh() {
  scene->clear();
  const QPalette& pal = palette();
  // A device's name is the text painted right after its icon; every other
  // text is an interface label.
  std::vector<Box> taken;                                                     // icons, and the words once placed
  std::vector<std::pair<QGraphicsSimpleTextItem*, Box>> names;                // with their icon
  std::vector<std::pair<QGraphicsSimpleTextItem*, const PaintItem*>> labels;  // with what names their end
  std::optional<Box> icon;
  for (auto& item : core_->picture) {
    std::optional<Box> drawnIcon;
    switch (item.kind) {
      case PaintItem::Kind::Icon: {
        auto* p = scene->addPixmap(Picture(IconFile(item.text)).scaled(kDeviceBox, kDeviceBox));
        p->setPos(item.x, item.y);
        drawnIcon = BoxOf(p->sceneBoundingRect());
        taken.push_back(*drawnIcon);
        break;
      }
      case PaintItem::Kind::Text: {
        auto* t = scene->addSimpleText(Q(item.text));
        t->setPos(item.x, item.y);
        if (icon)
          names.emplace_back(t, *icon);
        else
          labels.emplace_back(t, &item);
        break;
      }
      case PaintItem::Kind::Stroke:
        scene->addLine(item.x, item.y, item.x2, item.y2, QPen(pal.color(QPalette::WindowText)));
        break;
    }
    icon = drawnIcon;
  }
  // Words stand clear of the links; a line still following the mouse is no
  // link yet, and the words do not move about with it.
  std::vector<Segment> links;
  const auto& lines = core_->m.LinkLines;
  const std::size_t finished = core_->LinkInProgress && !lines.empty() ? lines.size() - 1 : lines.size();
  for (std::size_t k = 0; k < finished; ++k) links.push_back({lines[k].x1, lines[k].y1, lines[k].x2, lines[k].y2});
  // Names first, beside their icons; then each label beside its own link, by
  // the icon at its end, however many links leave that device the same way.
  // The stored place, which the network file keeps, stays as it was.
  for (auto& [name, at] : names) {
    const QRectF r = name->sceneBoundingRect();
    StandClearAt(name, NamePlaces(at.x, at.y, r.width(), r.height()), taken, links);
  }
  std::vector<const PaintItem*> printed;
  for (auto& [label, item] : labels) {
    // The frame-relay links over one line share its label at each end.
    auto same = [item](const PaintItem* p) {
      return p->link == item->link && p->text == item->text && p->iconX == item->iconX && p->iconY == item->iconY;
    };
    if (item->link > 0 && std::any_of(printed.begin(), printed.end(), same)) {
      delete label;
      continue;
    }
    printed.push_back(item);
    const QRectF r = label->sceneBoundingRect();
    if (item->link < 1 || item->link > static_cast<long long>(finished)) {
      StandClearAt(label, {BoxOf(r)}, taken, links);
      continue;
    }
    const Box icon{static_cast<double>(item->iconX), static_cast<double>(item->iconY), kDeviceBox, kDeviceBox};
    const Box at = PlaceLabel(links[item->link - 1], icon, r.width(), r.height(), taken, links);
    label->moveBy(at.x - r.x(), at.y - r.y());
    taken.push_back(at);
  }
  scene->setSceneRect(scene->sceneRect().united(QRectF(QPointF(0, 0), scene->itemsBoundingRect().bottomRight())));
  for (const auto& line : lines)
    scene->addLine(line.x1, line.y1, line.x2, line.y2, QPen(LinkColor(line.color, pal), 1));
  switch (core_->pointer) {
    case Pointer::Cross:
      picNetwork->viewport()->setCursor(Qt::CrossCursor);
      break;
    case Pointer::Pen:
      picNetwork->viewport()->setCursor(Qt::PointingHandCursor);
      break;
    case Pointer::Device:
      picNetwork->viewport()->setCursor(QCursor(Picture(IconFile(core_->pointerModel))));
      break;
    case Pointer::Default:
      picNetwork->viewport()->unsetCursor();
      break;
  }
}

QRectF DesignerWindow::PictureArea() const {
  // A few pixels of canvas around what is drawn.
  constexpr qreal kMargin = 10;
  const QRectF drawn = scene->itemsBoundingRect();
  if (drawn.isEmpty()) return scene->sceneRect();
  return drawn.adjusted(-kMargin, -kMargin, kMargin, kMargin).intersected(scene->sceneRect()).toAlignedRect();
}

std::string DesignerWindow::PictureBytes() {
  const QRectF area = PictureArea();
  QImage image(area.size().toSize(), QImage::Format_RGB32);
  image.fill(palette().color(QPalette::Base));
  QPainter painter(&image);
  scene->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
  painter.end();
  // JPEG, as the picture's name says, at the quality of the shipped lab
  // pictures: their thin lines and small words keep their shape. Without a
  // JPEG writer nothing is made, and the export says the picture failed.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(92);
  if (!writer.write(image)) return {};
  return bytes.toStdString();
}

void DesignerWindow::closeEvent(QCloseEvent* e) {
  bool close = true;
  Run([&] { close = core_->Close(); });
  if (close)
    e->accept();
  else
    e->ignore();
}

}  // namespace designer::ui
