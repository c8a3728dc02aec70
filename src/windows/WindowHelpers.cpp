#include "windows/WindowHelpers.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <algorithm>

#include "common/FileKind.h"
#include "windows/PageView.h"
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

void BringForward(QWidget* window) {
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
}

void ReturnPressesButtons(QWidget* window) {
  for (auto* button : window->findChildren<QPushButton*>()) button->setAutoDefault(true);
}

namespace {

// Tells whether the Escape key being handled came while a drop-down list, a
// completer or a menu was open. The popup takes that key and closes, and yet
// the window's shortcut hears it after: the popup is gone by then, so the
// shortcut asks here whether there was one.
class EscapeOverPopup : public QObject {
 public:
  static EscapeOverPopup& Watch() {
    static auto* watcher = new EscapeOverPopup(qApp);
    return *watcher;
  }
  bool Now() const { return overPopup_; }

 private:
  explicit EscapeOverPopup(QObject* app) : QObject(app) { app->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto type = event->type();
    if (type == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) overPopup_ = false;
    if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && QApplication::activePopupWidget() && !overPopup_) {
      overPopup_ = true;
      // Forgotten once this key press is done with: at its release, or once
      // the events waiting are handled where no release comes.
      QTimer::singleShot(0, this, [this] { overPopup_ = false; });
    }
    return QObject::eventFilter(watched, event);
  }
  bool overPopup_ = false;
};

// Escape in `window` does `leave`, once nothing is open over it: an open
// drop-down list, completer or menu closes first, as Escape closes it
// anywhere else, and the window stays.
void OnEscape(QWidget* window, QObject* context, std::function<void()> leave) {
  EscapeOverPopup::Watch();
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  escape->setContext(Qt::WindowShortcut);
  QObject::connect(escape, &QShortcut::activated, context, [leave = std::move(leave)] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
      return;
    }
    if (EscapeOverPopup::Watch().Now()) return;
    leave();
  });
}

}  // namespace

void CloseOnEscape(QWidget* window) {
  OnEscape(window, window, [window] { window->close(); });
}

void EscapePresses(QAbstractButton* button) {
  OnEscape(button->window(), button, [button] { button->click(); });
}

void MakeFixedWindow(QWidget* window, int width, int height) {
  window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  window->setFixedSize(width, height);
}

void MakeMaximisableWindow(QWidget* window) {
  window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint);
}

void MakeWindowWithin(QWidget* window, int width, int height) {
  window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  window->setMaximumSize(width, height);
  ResizeWithin(window, QSize(width, height));
}

QString WithAccessKey(const QString& text, QString& taken) {
  QString shown = QString(text).replace(u'&', QStringLiteral("&&"));
  for (int i = 0; i < shown.size(); ++i) {
    QChar key = shown[i].toLower();
    if (shown[i] == u'&') {
      ++i;  // a doubled "&" stays text
      continue;
    }
    if (!key.isLetterOrNumber() || taken.contains(key)) continue;
    taken += key;
    return shown.insert(i, u'&');
  }
  return shown;
}

int TreeWidthForNames(const QTreeWidget* tree) {
  QFontMetrics metrics(tree->font());
  int widest = 0;
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
    int depth = 1;
    for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) ++depth;
    widest = std::max(widest, depth * tree->indentation() + metrics.horizontalAdvance((*it)->text(0)));
  }
  const int room = 2 * tree->frameWidth() + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
  return widest + room;
}

QLabel* LogoPicture(QWidget* parent) {
  auto* label = new QLabel(parent);
  QPixmap logo;
  if (common::KindOf(LogoPicturePath()) == common::FileKind::Regular)
    logo.load(QString::fromStdString(LogoPicturePath().string()));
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
  const auto kind = common::KindOf(page);
  if (kind == common::FileKind::Regular) {
    browser->setSource(QUrl::fromLocalFile(file));
  } else if (kind == common::FileKind::Missing) {
    browser->setPlainText(QStringLiteral("The page %1 cannot be found.").arg(file));
  } else {
    browser->setPlainText(QStringLiteral("The page %1 cannot be shown: %2.")
                              .arg(file, QString::fromStdString(*common::WhyNotAFile(page))));
  }
}

namespace {

// What a picture of a page was before it was fitted to its pane: its own
// size and the name it is loaded by.
constexpr int kNaturalSize = QTextFormat::UserProperty + 1;
constexpr int kSourceName = QTextFormat::UserProperty + 2;

// The picture as its file holds it; null when it cannot be read.
QImage SourceImage(QTextBrowser* browser, const QString& name) {
  QVariant resource = browser->document()->resource(QTextDocument::ImageResource, QUrl(name));
  if (!resource.isValid()) resource = browser->loadResource(QTextDocument::ImageResource, QUrl(name));
  if (resource.canConvert<QImage>()) {
    QImage image = resource.value<QImage>();
    if (!image.isNull()) return image;
  }
  if (resource.typeId() == QMetaType::QByteArray) return QImage::fromData(resource.toByteArray());
  return {};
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

QSizeF NaturalPictureSize(const QTextImageFormat& image, QSize own) {
  const QSizeF size = own;
  if (size.isEmpty()) return {};
  // A page that sets one side scales the other with it.
  if (image.width() > 0 && image.height() > 0) return {image.width(), image.height()};
  if (image.width() > 0) return {image.width(), size.height() * image.width() / size.width()};
  if (image.height() > 0) return {size.width() * image.height() / size.height(), image.height()};
  return size;
}

double ReadableScale(double fit) { return std::max(std::min(1.0, fit), kReadablePictureScale); }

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
    QString source = p.format.hasProperty(kSourceName) ? p.format.stringProperty(kSourceName) : p.format.name();
    QImage image = SourceImage(browser, source);
    QSizeF natural = p.format.hasProperty(kNaturalSize) ? p.format.property(kNaturalSize).toSizeF()
                                                        : NaturalPictureSize(p.format, image.size());
    if (natural.isEmpty()) continue;
    const qreal scale = ReadableScale(room / natural.width());
    QSize shown = (natural * scale).toSize();
    QTextImageFormat fitted = p.format;
    fitted.setProperty(kNaturalSize, natural);
    fitted.setProperty(kSourceName, source);
    fitted.setWidth(shown.width());
    fitted.setHeight(shown.height());
    if (shown == image.size()) {
      fitted.setName(source);
    } else {
      // Scaled here, smoothly: the text box would pick pixels, and thin
      // lines and small figures would break up ("192.168" reading "192.108").
      QString name = source + QStringLiteral("#shown");
      // The document looks its resources up by their names resolved against the page.
      doc->addResource(QTextDocument::ImageResource, doc->baseUrl().resolved(QUrl(name)),
                       image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
      fitted.setName(name);
    }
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
  auto* browser = new PageView(parent);
  browser->setOpenLinks(true);
  ShowPage(browser, page);
  return browser;
}

}  // namespace windows
