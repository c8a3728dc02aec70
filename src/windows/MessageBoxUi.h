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

// The caption as the desktop shows it: the program's name follows a
// window's own caption ("Invalid Password — Kestrine").
QString ShownCaption(const QString& caption);

// Makes `box` (a message box, an input box) wide enough to show its whole
// caption as the desktop shows it, beside the window's icon and buttons,
// however short its text. Call it once the box has its caption and text,
// before it is shown.
void WideEnoughForTitle(QDialog& box);

}  // namespace windows
