#include "windows/WindowHelpers.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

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

void ReturnPressesButtons(QWidget* window) {
  for (auto* button : window->findChildren<QPushButton*>()) button->setAutoDefault(true);
}

void CloseOnEscape(QWidget* window) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  escape->setContext(Qt::WindowShortcut);
  QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

void MakeFixedWindow(QWidget* window, int width, int height) {
  window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  window->setFixedSize(width, height);
}

void MakeWindowWithin(QWidget* window, int width, int height) {
  window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  window->setMaximumSize(width, height);
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) {
    window->resize(width, height);
    return;
  }
  // The frame the window manager adds is not known before the window is
  // shown: the title bar's height and a border stand for it.
  const int border = 2 * std::max(4, window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
  const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
  QSize room = screen->availableGeometry().size() - QSize(border, title + border);
  window->resize(QSize(width, height).boundedTo(room).expandedTo(window->minimumSizeHint()));
}

QLabel* LogoPicture(QWidget* parent) {
  auto* label = new QLabel(parent);
  QPixmap logo(QString::fromStdString(windows::LogoPicturePath().string()));
  if (logo.isNull()) {
    label->setText(QString::fromUtf8(kProgramName));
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

namespace {

constexpr int kNaturalSize = QTextFormat::UserProperty + 1;

// The picture's own size, as the page gives it or as the file has it.
QSizeF NaturalSize(QTextBrowser* browser, const QTextImageFormat& image) {
  QVariant known = image.property(kNaturalSize);
  if (known.isValid()) return known.toSizeF();
  QVariant resource = browser->document()->resource(QTextDocument::ImageResource, QUrl(image.name()));
  if (!resource.isValid()) resource = browser->loadResource(QTextDocument::ImageResource, QUrl(image.name()));
  QSizeF size;
  if (resource.canConvert<QImage>()) size = resource.value<QImage>().size();
  if (size.isEmpty() && resource.typeId() == QMetaType::QByteArray)
    size = QImage::fromData(resource.toByteArray()).size();
  if (size.isEmpty()) return {};
  // A page that sets one side scales the other with it.
  if (image.width() > 0 && image.height() > 0) return {image.width(), image.height()};
  if (image.width() > 0) return {image.width(), size.height() * image.width() / size.width()};
  if (image.height() > 0) return {size.width() * image.height() / size.height(), image.height()};
  return size;
}

struct PanelResize : QObject {
  explicit PanelResize(QTextBrowser* browser) : QObject(browser), browser_(browser) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Resize) FitPictures(browser_);
    return false;
  }
  QTextBrowser* browser_;
};

}  // namespace

void FitPictures(QTextBrowser* browser) {
  QTextDocument* doc = browser->document();
  const qreal room = browser->viewport()->width() - 2 * doc->documentMargin() - 2;
  if (room <= 0) return;
  struct Picture {
    int position, length;
    QTextImageFormat format;
  };
  QList<Picture> pictures;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      QTextFragment f = it.fragment();
      if (f.isValid() && f.charFormat().isImageFormat())
        pictures.append({f.position(), f.length(), f.charFormat().toImageFormat()});
    }
  for (auto& p : pictures) {
    QSizeF natural = NaturalSize(browser, p.format);
    if (natural.isEmpty()) continue;
    qreal width = std::min(natural.width(), room);
    QTextImageFormat fitted = p.format;
    fitted.setProperty(kNaturalSize, natural);
    fitted.setWidth(width);
    fitted.setHeight(natural.height() * width / natural.width());
    if (fitted == p.format) continue;
    QTextCursor c(doc);
    c.setPosition(p.position);
    c.setPosition(p.position + p.length, QTextCursor::KeepAnchor);
    c.setCharFormat(fitted);
  }
}

void KeepPicturesInside(QTextBrowser* browser) {
  browser->viewport()->installEventFilter(new PanelResize(browser));
  QObject::connect(browser, &QTextBrowser::sourceChanged, browser, [browser] { FitPictures(browser); });
}

QTextBrowser* PageBrowser(const std::filesystem::path& page, QWidget* parent) {
  auto* browser = new QTextBrowser(parent);
  browser->setOpenLinks(true);
  ShowPage(browser, page);
  return browser;
}

}  // namespace windows
