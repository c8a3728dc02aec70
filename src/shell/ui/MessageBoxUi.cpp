/*
 * Turns the core's three kinds of question into a modal Qt message box and turns the button
 * pressed back into the core's answer.
 */
#include "shell/ui/MessageBoxUi.h"

#include <QApplication>
#include <QMessageBox>

namespace shell::ui {

common::Ui::Answer MessageBoxUi::Ask(const std::string& text, const std::string& title, Buttons buttons) {
  QMessageBox::StandardButtons shown = QMessageBox::Ok;
  if (buttons == Buttons::YesNo) shown = QMessageBox::Yes | QMessageBox::No;
  if (buttons == Buttons::YesNoCancel) shown = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  // A question without a caption of its own carries the program's name.
  QString caption = title.empty() ? QApplication::applicationDisplayName() : QString::fromStdString(title);
  // A plain Ok notice shows the information icon and any Yes/No choice shows the question icon;
  // the box is modal over parent_, which QPointer leaves null once that widget is destroyed.
  QMessageBox box(buttons == Buttons::Ok ? QMessageBox::Information : QMessageBox::Question, caption,
                  QString::fromStdString(text), shown, parent_);
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    // Ok, or a box closed without pressing Yes, No or Cancel, lands here: a YesNoCancel question
    // takes it as Cancel, every other kind as Ok.
    default: return buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::Ok;
  }
}

}  // namespace shell::ui
