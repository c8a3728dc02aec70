#include "exam/ui/Printing.h"

#include <QFontDatabase>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QWidget>

#include "exam/ExamState.h"

namespace exam::ui {

bool PrintText(const QString& text, QPrinter& printer) {
  QTextDocument doc;
  // Printouts line their columns up with blanks, on paper as on screen.
  doc.setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  doc.setPlainText(text);
  doc.print(&printer);
  return printer.printerState() != QPrinter::Error;
}

void PrintThroughDialog(QWidget* parent, const QString& text, const QString& documentName) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(documentName);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!PrintText(text, printer)) {
    QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    QMessageBox::warning(parent, QString::fromUtf8(kAppTitle),
                         QStringLiteral("%1 cannot be printed on %2.").arg(documentName, where));
  }
}

}  // namespace exam::ui
