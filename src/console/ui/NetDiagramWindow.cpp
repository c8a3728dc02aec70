#include "console/ui/NetDiagramWindow.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

#include "common/TextFile.h"
#include "store/NetDiagram.h"
#include "windows/WindowHelpers.h"

namespace console::ui {

using windows::Twips;

namespace {

template <class W>
W* Place(W* w, int left, int top, int width, int height) {
  w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
  return w;
}

QFont Arial(double points) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(points);
  return f;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

NetDiagramWindow::NetDiagramWindow(store::Session& s, QWidget* parent) : QWidget(parent), s_(s) {
  setWindowTitle(QStringLiteral("Form1"));
  windows::MakeFixedWindow(this, Twips(11910), Twips(7695));
  setFont(Arial(9.75));

  Picture1 = windows::LogoPicture(this);
  Picture1->move(0, 0);
  Label5 = Place(new QLabel(QStringLiteral("Network Description:"), this), 3840, 0, 2055, 255);
  Label5->setFont(Arial(11.25));
  txtNetDesc = Place(new QPlainTextEdit(this), 5880, 0, 4100, 1215);
  txtNetDesc->setReadOnly(true);
  txtNetDesc->setPlainText(Q(s_.NetDescription).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  auto* line = Place(new QFrame(this), 0, 1200, 11880, 15);
  line->setFrameShape(QFrame::HLine);

  // The picture is shown whole where it fits, else scaled down, but never
  // below the scale at which the lab pages show their pictures: a larger
  // picture scrolls, so that its labels and addresses still read.
  auto* pictureArea = Place(new QScrollArea(this), 120, 1320, 8775, 6255);
  pictureArea->setFrameShape(QFrame::NoFrame);
  pictureArea->setAlignment(Qt::AlignCenter);
  Image1 = new QLabel;
  Image1->setAlignment(Qt::AlignCenter);
  // Only a file can be a picture: a folder, a device or a pipe would not
  // load, or would never end loading.
  QPixmap picture;
  if (s_.NetDiagramPicture.starts_with('/') && common::IsReadableRegularFile(s_.NetDiagramPicture))
    picture.load(Q(s_.NetDiagramPicture));
  if (picture.isNull()) {
    Image1->setWordWrap(true);
    Image1->setText(QStringLiteral("The network diagram %1 cannot be shown.").arg(Q(s_.NetDiagramPicture)));
    pictureArea->setWidgetResizable(true);
  } else {
    const QSizeF room = pictureArea->size(), own = picture.size();
    const double scale = windows::ReadableScale(std::min(room.width() / own.width(), room.height() / own.height()));
    if (scale < 1) picture = picture.scaled((own * scale).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Image1->setPixmap(picture);
    Image1->resize(picture.size());
  }
  pictureArea->setWidget(Image1);

  Label1 = Place(new QLabel(QStringLiteral("Select Device to Configure:"), this), 9120, 1440, 2775, 255);
  Label1->setFont(Arial(8.25));
  // Only the host names of the network in force can be chosen.
  cboDevices = Place(new QComboBox(this), 9120, 1800, 2000, 360);
  cboDevices->setPlaceholderText(QStringLiteral("Device list"));
  for (auto& host : store::NetDiagram::HostNames(s_)) cboDevices->addItem(Q(host));
  cmdSelNExit = Place(new QPushButton(QStringLiteral("Select && Exit"), this), 10080, 2280, 1718, 450);
  cmdSelNExit->setToolTip(QStringLiteral("Select the Device And Exit Network Diagram."));
  Label2 = Place(new QLabel(QStringLiteral("Device Configuration Details"), this), 8880, 2880, 2775, 255);
  Label2->setFont(Arial(8.25));
  List1 = Place(new QListWidget(this), 8880, 3240, 3015, 2700);
  cmdClose = Place(new QPushButton(QStringLiteral("Close"), this), 10080, 6240, 1718, 450);
  cmdClose->setToolTip(QStringLiteral("Exit Network Diagram."));

  if (cboDevices->count() > 0) cboDevices->setCurrentIndex(0);
  ShowDetails(false);

  connect(cboDevices, &QComboBox::activated, this, &NetDiagramWindow::ShowChosenDevice);
  connect(cmdSelNExit, &QPushButton::clicked, this, &NetDiagramWindow::SelectDeviceAndClose);
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
  windows::ReturnPressesButtons(this);
  windows::CloseOnEscape(this);
  // The keys start on the device list, where the window's work is; the
  // description, which only reads, comes last.
  cboDevices->installEventFilter(this);
  setTabOrder(cboDevices, cmdSelNExit);
  setTabOrder(cmdSelNExit, List1);
  setTabOrder(List1, cmdClose);
  setTabOrder(cmdClose, txtNetDesc);
  cboDevices->setFocus();
}

// Return on the device list selects the device shown, as Select && Exit does.
bool NetDiagramWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == cboDevices && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      SelectDeviceAndClose();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void NetDiagramWindow::ShowDetails(bool naAsUnassigned) {
  List1->clear();
  std::string host = cboDevices->currentText().toStdString();
  if (cboDevices->currentIndex() < 0) return;
  for (auto& line : store::NetDiagram::DetailLines(s_, host, naAsUnassigned)) List1->addItem(Q(line));
}

void NetDiagramWindow::ShowChosenDevice() { ShowDetails(true); }

void NetDiagramWindow::SelectDeviceAndClose() {
  if (cboDevices->currentIndex() >= 0 && store::NetDiagram::SelectDevice(s_, cboDevices->currentText().toStdString()))
    emit DeviceSelected();
  close();
}

}  // namespace console::ui
