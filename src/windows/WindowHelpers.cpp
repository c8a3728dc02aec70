#include "windows/WindowHelpers.h"

#include <QLabel>
#include <QPixmap>
#include <QTextBrowser>
#include <QUrl>

#include "windows/ShippedPages.h"

namespace windows {

void OpenFrom(QWidget* opener, QWidget* window, std::function<void()> onClosed) {
  window->setAttribute(Qt::WA_DeleteOnClose);
  if (opener) {
    opener->setEnabled(false);
    QObject::connect(window, &QObject::destroyed, opener, [opener, onClosed] {
      opener->setEnabled(true);
      if (onClosed) onClosed();
    });
  }
  window->show();
}

void MakeFixedWindow(QWidget* window, int width, int height) {
  window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  window->setFixedSize(width, height);
}

QLabel* LogoPicture(QWidget* parent) {
  auto* label = new QLabel(parent);
  QPixmap logo(QString::fromStdString(windows::LogoPicturePath().string()));
  if (logo.isNull()) {
    label->setText(QStringLiteral("Router Simulator"));
  } else {
    label->setPixmap(logo);
    label->setFixedSize(logo.size());
  }
  return label;
}

void ShowPage(QTextBrowser* browser, const std::filesystem::path& page) {
  QString file = QString::fromStdString(page.string());
  if (std::filesystem::exists(page)) {
    browser->setSource(QUrl::fromLocalFile(file));
  } else {
    browser->setPlainText(QStringLiteral("The page %1 cannot be found.").arg(file));
  }
}

QTextBrowser* PageBrowser(const std::filesystem::path& page, QWidget* parent) {
  auto* browser = new QTextBrowser(parent);
  browser->setOpenLinks(true);
  ShowPage(browser, page);
  return browser;
}

}  // namespace windows
