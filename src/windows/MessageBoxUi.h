// The questions core steps ask, answered through message boxes.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "common/Ui.h"

namespace windows {

class MessageBoxUi : public common::Ui {
 public:
  explicit MessageBoxUi(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  Answer Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) override;

 private:
  QPointer<QWidget> parent_;
};

// The message box's own picture for each icon a message names.
QMessageBox::Icon BoxIcon(common::Ui::Icon icon);

}  // namespace windows
