/*
 * Builds a fixed-size window that shows the shipped page of supported commands in a browser below
 * the logo, with a Close button at the bottom right. Return presses its buttons, Escape closes it,
 * and Close simply closes the window.
 */
#include "console/ui/SupportedCommandsWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "windows/ShippedPages.h"
#include "windows/WindowHelpers.h"

namespace console::ui {

SupportedCommandsWindow::SupportedCommandsWindow(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Supported Commands"));
  windows::MakeFixedWindow(this, 640, 560);
  WebBrowser1 = windows::PageBrowser(windows::SupportedCommandsPage(), this);
  Picture1 = windows::LogoPicture(this);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
  windows::ReturnPressesButtons(this);
  windows::CloseOnEscape(this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Picture1);
  layout->addWidget(WebBrowser1, 1);
  auto* bottom = new QHBoxLayout;
  // The stretch before the button pushes Close to the right edge.
  bottom->addStretch();
  bottom->addWidget(cmdClose);
  layout->addLayout(bottom);
}

}  // namespace console::ui
