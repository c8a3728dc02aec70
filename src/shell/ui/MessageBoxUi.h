// The questions core steps ask, answered through message boxes.
#pragma once

#include <QPointer>
#include <QWidget>

#include "common/Ui.h"

namespace shell::ui {

class MessageBoxUi : public common::Ui {
 public:
  explicit MessageBoxUi(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  Answer Ask(const std::string& text, const std::string& title, Buttons buttons) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace shell::ui
