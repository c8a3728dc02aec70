#include "exam/ui/Printing.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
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

QString PrintFileName(const QString& documentName) {
  QString name;
  // A dot would pass for the start of an extension; the others cannot stand
  // in a file name on one desktop or another.
  static const QString kUnfit = QStringLiteral("./\\:*?\"<>|");
  for (QChar c : documentName) name += c.isPrint() && !kUnfit.contains(c) ? c : u' ';
  name = name.simplified();
  if (name.isEmpty()) name = QString::fromUtf8(kAppTitle);
  return QDir::home().filePath(name + QStringLiteral(".pdf"));
}

void PrintThroughDialog(QWidget* parent, const QString& text, const QString& documentName) {
  QPrinter printer(QPrinter::HighResolution);
  // The name the print queue shows, and the dialog turns into a file name.
  printer.setDocName(QFileInfo(PrintFileName(documentName)).completeBaseName());
  // Where a file is the only place to print, the dialog offers it under the
  // document's name; with printers installed, the dialog's own file entry
  // is named after the document too.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) printer.setOutputFileName(PrintFileName(documentName));
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!PrintText(text, printer)) {
    QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    QMessageBox::warning(parent, QString::fromUtf8(kAppTitle),
                         QStringLiteral("%1 cannot be printed on %2.").arg(documentName, where));
  }
}

}  // namespace exam::ui
