#include "exam/ui/Printing.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QWidget>

#include "common/Paths.h"
#include "exam/Module1.h"

namespace exam::ui {

bool PrintWindowImage(QWidget* window, QPrinter& printer) {
  QPixmap image = window->grab();
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QRect page = painter.viewport();
  QSize size = image.size();
  size.scale(page.size(), Qt::KeepAspectRatio);
  painter.setViewport(page.x(), page.y(), size.width(), size.height());
  painter.setWindow(image.rect());
  painter.drawPixmap(0, 0, image);
  return painter.end();
}

void PrintText(const QString& text, QPrinter& printer) {
  QTextDocument doc;
  // The cards line their columns up with blanks, on paper as on screen.
  doc.setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  doc.setPlainText(text);
  doc.print(&printer);
}

void PrintOnDefaultPrinter(QWidget* window) {
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (!info.isNull()) {
    QPrinter printer(info, QPrinter::HighResolution);
    if (!PrintWindowImage(window, printer))
      QMessageBox::warning(window, kAppTitle, QStringLiteral("The printer %1 cannot print.").arg(info.printerName()));
    return;
  }
  QString file = QString::fromStdString((common::UserDir() / "").string()) +
                 QStringLiteral("vantry-print-%1.pdf").arg(QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  if (PrintWindowImage(window, printer))
    QMessageBox::information(window, kAppTitle,
                             QStringLiteral("No printer is installed; the page was saved as %1.").arg(file));
  else
    QMessageBox::warning(window, kAppTitle,
                         QStringLiteral("No printer is installed, and %1 cannot be written.").arg(file));
}

}  // namespace exam::ui
