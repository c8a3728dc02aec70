// The designer's questions and modal dialogs as Qt dialogs over their logic.
#pragma once

#include <QPointer>
#include <QWidget>

#include "designer/DesignerUi.h"

namespace designer::ui {

class DialogsUi : public DesignerUi {
 public:
  explicit DialogsUi(QWidget* parent) : parent_(parent) {}
  Answer Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) override;
  bool OkCancel(const std::string& text, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title, const std::string& proposed) override;
  std::string ChooseFile(FileDialog kind) override;
  void ShowModal(frmSlotSel& d) override;
  void ShowModal(frminterfaces& d) override;
  void ShowModal(frmIpassign& d) override;
  void ShowModal(frmdevicestats& d) override;
  void ShowModal(frmSwdevicestats& d) override;
  void ShowModal(frmSubintProp& d) override;
  void ShowModal(frmRemcon& d) override;
  PopupCommand Popup() override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace designer::ui
