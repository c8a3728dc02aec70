// The network diagram window: the network's picture and description, one
// device's addresses at a time, and the move of the console to a device.
#pragma once

#include <QWidget>

#include "store/Session.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace console::ui {

class NetDiagramWindow : public QWidget {
  Q_OBJECT
 public:
  // Filled from the network in force: its first device is shown.
  explicit NetDiagramWindow(store::Session& s, QWidget* parent = nullptr);

  QLabel* Picture1;
  QLabel* Label5;
  QPlainTextEdit* txtNetDesc;
  QLabel* Image1;
  QLabel* Label1;
  QComboBox* cboDevices;
  QPushButton* cmdSelNExit;
  QLabel* Label2;
  QListWidget* List1;
  QPushButton* cmdClose;

 signals:
  // The console's device changed; the console writes the new prompt.
  void DeviceSelected();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowChosenDevice();
  void SelectDeviceAndClose();
  void ShowDetails(bool naAsUnassigned);

  store::Session& s_;
};

}  // namespace console::ui
