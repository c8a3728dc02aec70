/*
 * Keeps one help window behind a static QPointer. ShowContents creates the window when none
 * exists, shows the contents page and brings the window to the front. Instance returns the window,
 * or null once it has closed, because WA_DeleteOnClose deletes it and the QPointer then clears
 * itself. Back follows the browser's history and is enabled only while there is a page to go back
 * to. Contents returns to the contents page, and both Close and Escape close the window.
 */
#include "mainwindow/HelpWindow.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "windows/ShippedPages.h"
#include "windows/WindowHelpers.h"

namespace mainwindow {

namespace {
QPointer<HelpWindow>& Open() {
  static QPointer<HelpWindow> window;
  return window;
}
}  // namespace

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
  // The desktop puts the program's name after every caption of ours.
  setWindowTitle(QStringLiteral("Help"));
  setAttribute(Qt::WA_DeleteOnClose);
  Browser = windows::PageBrowser(windows::HelpContentsPage(), this);
  auto* back = new QPushButton(QStringLiteral("&Back"), this);
  auto* contents = new QPushButton(QStringLiteral("C&ontents"), this);
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  connect(back, &QPushButton::clicked, Browser, &QTextBrowser::backward);
  connect(Browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  // Starts disabled because a new browser has nothing to go back to, and backwardAvailable enables
  // it later.
  back->setEnabled(false);
  connect(contents, &QPushButton::clicked, this, [this] { windows::ShowPage(Browser, windows::HelpContentsPage()); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back);
  buttons->addWidget(contents);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(Browser, 1);
  resize(720, 560);
  windows::CloseOnEscape(this);
  windows::ReturnPressesButtons(this);
}

HelpWindow* HelpWindow::ShowContents() {
  if (!Open()) Open() = new HelpWindow;
  windows::ShowPage(Open()->Browser, windows::HelpContentsPage());
  Open()->show();
  Open()->raise();
  Open()->activateWindow();
  return Open();
}

HelpWindow* HelpWindow::Instance() { return Open(); }

}  // namespace mainwindow
