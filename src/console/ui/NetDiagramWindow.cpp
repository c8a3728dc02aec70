#include "console/ui/NetDiagramWindow.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/TextFile.h"
#include "store/NetDiagram.h"
#include "windows/FittedPicture.h"
#include "windows/WindowHelpers.h"

namespace console::ui {

using windows::Twips;

namespace {

QFont Arial(double points) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(points);
  return f;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

NetDiagramWindow::NetDiagramWindow(store::Session& s, QWidget* parent) : QWidget(parent), s_(s) {
  setWindowTitle(QStringLiteral("Form1"));
  windows::MakeMaximisableWindow(this);
  setFont(Arial(9.75));

  Picture1 = windows::LogoPicture(this);
  Label5 = new QLabel(QStringLiteral("Network Description:"), this);
  Label5->setFont(Arial(11.25));
  txtNetDesc = new QPlainTextEdit(this);
  txtNetDesc->setReadOnly(true);
  txtNetDesc->setFixedHeight(Twips(1215));
  txtNetDesc->setPlainText(Q(s_.NetDescription).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);

  // The window may be resized and maximised, and the picture follows it:
  // a lab's picture wider than the window's first size is seen whole.
  auto* pictureArea = new windows::FittedPicture(this);
  Image1 = pictureArea->Shown();
  // Only a file can be a picture: a folder, a device or a pipe would not
  // load, or would never end loading.
  QPixmap picture;
  if (s_.NetDiagramPicture.starts_with('/') && common::IsReadableRegularFile(s_.NetDiagramPicture))
    picture.load(Q(s_.NetDiagramPicture));
  pictureArea->SetPicture(picture,
                          QStringLiteral("The network diagram %1 cannot be shown.").arg(Q(s_.NetDiagramPicture)));

  Label1 = new QLabel(QStringLiteral("Select Device to Configure:"), this);
  Label1->setFont(Arial(8.25));
  // Only the host names of the network in force can be chosen.
  cboDevices = new QComboBox(this);
  cboDevices->setPlaceholderText(QStringLiteral("Device list"));
  for (auto& host : store::NetDiagram::HostNames(s_)) cboDevices->addItem(Q(host));
  cmdSelNExit = new QPushButton(QStringLiteral("Select && Exit"), this);
  cmdSelNExit->setToolTip(QStringLiteral("Select the Device And Exit Network Diagram."));
  Label2 = new QLabel(QStringLiteral("Device Configuration Details"), this);
  Label2->setFont(Arial(8.25));
  List1 = new QListWidget(this);
  cmdClose = new QPushButton(QStringLiteral("Close"), this);
  cmdClose->setToolTip(QStringLiteral("Exit Network Diagram."));
  for (QPushButton* b : {cmdSelNExit, cmdClose}) b->setMinimumSize(Twips(1718), Twips(450));
  for (QWidget* w : std::initializer_list<QWidget*>{cboDevices, List1}) w->setFixedWidth(Twips(3015));

  auto* top = new QHBoxLayout;
  top->addWidget(Picture1, 0, Qt::AlignTop);
  top->addWidget(Label5, 0, Qt::AlignTop);
  top->addWidget(txtNetDesc, 1);
  auto* device = new QVBoxLayout;
  device->addWidget(Label1);
  device->addWidget(cboDevices);
  device->addWidget(cmdSelNExit, 0, Qt::AlignRight);
  device->addSpacing(Twips(150));
  device->addWidget(Label2);
  device->addWidget(List1, 1);
  device->addWidget(cmdClose, 0, Qt::AlignRight);
  auto* middle = new QHBoxLayout;
  middle->addWidget(pictureArea, 1);
  middle->addLayout(device);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(line);
  layout->addLayout(middle, 1);
  // It opens as large as the picture needs, where the screen has room.
  windows::ResizeWithin(this, QSize(Twips(11910), Twips(7695)).expandedTo(sizeHint()));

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
