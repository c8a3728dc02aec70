// Printing as the exam windows do it: a text, through the print dialog
// (which also offers a PDF file).
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace exam::ui {

// Plain text on as many pages as it takes. False when the printer or the
// file could not take it.
bool PrintText(const QString& text, QPrinter& printer);
// The file a print of `documentName` is offered under when it goes to a
// PDF file: the name in the home folder, without what a file name cannot
// hold (a folder separator, a dot that would pass for an extension ...).
QString PrintFileName(const QString& documentName);
// Lets the user choose a printer or a PDF file, then prints `text` there;
// a failure is told over `parent`.
void PrintThroughDialog(QWidget* parent, const QString& text, const QString& documentName);

}  // namespace exam::ui
