// Printing as the exam windows do it: an image of a window, or a text.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace exam::ui {

// An image of `window` as shown, scaled to fit the page.
bool PrintWindowImage(QWidget* window, QPrinter& printer);
// Plain text on as many pages as it takes.
void PrintText(const QString& text, QPrinter& printer);
// Prints an image of `window` on the default printer without asking; with
// no printer installed it is written as a PDF file in the user's folder and
// the user is told where.
void PrintOnDefaultPrinter(QWidget* window);

}  // namespace exam::ui
