// The designer's questions and modal dialogs as Qt dialogs over their logic.
#pragma once

#include <QPointer>
#include <QWidget>

#include "designer/DesignerUi.h"

namespace designer::ui {

// Implements DesignerUi with Qt dialogs, each shown modally over the widget given at construction.
class DialogsUi : public DesignerUi {
 public:
  explicit DialogsUi(QWidget* parent) : parent_(parent) {}
  Answer Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) override;
  bool OkCancel(const std::string& text, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title, const std::string& proposed) override;
  std::string ChooseFile(FileDialog kind) override;
  void ShowModal(SlotPicker& d) override;
  void ShowModal(InterfacePicker& d) override;
  void ShowModal(AddressAssignment& d) override;
  void ShowModal(DeviceStats& d) override;
  void ShowModal(SwitchStats& d) override;
  void ShowModal(SubInterfaceLinks& d) override;
  void ShowModal(ConnectionRemoval& d) override;
  PopupCommand Popup() override;

 private:
  // A QPointer turns null when its widget is destroyed, so later dialogs then open without a
  // parent instead of through a dangling pointer.
  QPointer<QWidget> parent_;
};

}  // namespace designer::ui
