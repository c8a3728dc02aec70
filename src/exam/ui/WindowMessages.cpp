#include "exam/ui/WindowMessages.h"

#include <QMessageBox>

#include "exam/Module1.h"

namespace exam::ui {

common::Ui::Answer WindowMessages::Ask(const std::string& text, const std::string& title, Buttons buttons) {
  QMessageBox::StandardButtons shown = QMessageBox::Ok;
  if (buttons == Buttons::YesNo) shown = QMessageBox::Yes | QMessageBox::No;
  if (buttons == Buttons::YesNoCancel) shown = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  QString caption = QString::fromStdString(title.empty() ? std::string(kAppTitle) : title);
  QMessageBox box(buttons == Buttons::Ok ? QMessageBox::Information : QMessageBox::Question, caption,
                  QString::fromStdString(text), shown, owner_);
  int answer = box.exec();
  // The owner takes the keys again once the message is read.
  if (owner_) owner_->activateWindow();
  switch (answer) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::Ok;
  }
}

}  // namespace exam::ui
