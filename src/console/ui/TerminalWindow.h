// The console window: the console text box, the clock, the logo and the
// buttons, over the console's logic.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "configfiles/NetworkChanges.h"
#include "console/Terminal.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;

namespace console::ui {

class ConsoleView;

class TerminalWindow : public QWidget {
  Q_OBJECT
 public:
  // Loads the console: the default network is reset and the device chosen
  // by the session's mode. Throws when the reset fails; no window then.
  explicit TerminalWindow(store::Session& s, QWidget* parent = nullptr);
  ~TerminalWindow() override;

  console::Terminal& core() { return core_; }

  QLabel* Picture1;
  QLabel* Label1;
  QLabel* Label2;
  QToolButton* cmdViewLabs;
  QPushButton* cmdOpenExp;
  QPushButton* cmdSaveConfig;
  QPushButton* cmdLoadConfig;
  QPushButton* cmdLoadNwDgm;
  QPushButton* cmdSupCmds;
  QPushButton* cmdExit;
  ConsoleView* tctConsole;
  QTimer* tmrSysTimeNDate;
  QProgressBar* ProgressBar1;

  // The side window open over the console, if any.
  QWidget* OpenedWindow() const { return opened_; }

  static constexpr const char* kSaveQuestion = "Save the changes to the network?";

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Asks whether to save a network changed since its last load or save;
  // false when the console is to stay open.
  bool MayClose();
  void SaveNetwork();
  void Type(const Key& k);
  void Refresh();
  void FocusConsole();
  void OpenSupportedCommands();
  void OpenNetDiagram();
  void CloseConsole();
  void OpenLabs();
  void DeviceSelected();

  store::Session& s_;
  console::Terminal core_;
  QPointer<QWidget> opened_;
  // The lab browser opened from this console; a second View Labs brings it
  // forward rather than stacking another.
  QPointer<QWidget> labs_;
  std::unique_ptr<configfiles::NetworkChanges> changes_;
  bool closeAllowed_ = false;
};

}  // namespace console::ui
