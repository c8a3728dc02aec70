#include "windows/PageView.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <cmath>

#include "common/FileKind.h"
#include "common/TextFile.h"
#include "windows/WindowHelpers.h"

namespace windows {

namespace {

// The room `page` needs to show its pictures at their own size: as wide as
// the widest, as high as the foot of the lowest. Empty for a page without
// pictures, or one that cannot be read.
QSizeF PicturesRoom(const std::filesystem::path& page, const QFont& font) {
  std::string html;
  if (!common::ReadTextFile(page, html)) return {};
  QTextDocument doc;
  doc.setDefaultFont(font);
  doc.setBaseUrl(QUrl::fromLocalFile(QString::fromStdString(page.string())));
  doc.setHtml(QString::fromStdString(html));
  struct Picture {
    QTextBlock block;
    int position, length;
    QTextImageFormat format;
  };
  QList<Picture> pictures;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat())
        pictures.append(
            {block, it.fragment().position(), it.fragment().length(), it.fragment().charFormat().toImageFormat()});
  // Each picture takes its own size.
  qreal widest = 0;
  QList<QTextBlock> withPictures;
  for (Picture& p : pictures) {
    const QString file = doc.baseUrl().resolved(QUrl(p.format.name())).toLocalFile();
    QImage picture;
    if (!file.isEmpty() && common::KindOf(file.toStdString()) == common::FileKind::Regular) picture.load(file);
    const QSizeF natural = NaturalPictureSize(p.format, picture.size());
    if (natural.isEmpty()) continue;
    p.format.setWidth(natural.width());
    p.format.setHeight(natural.height());
    QTextCursor c(&doc);
    c.setPosition(p.position);
    c.setPosition(p.position + p.length, QTextCursor::KeepAnchor);
    c.setCharFormat(p.format);
    widest = std::max(widest, natural.width());
    withPictures << p.block;
  }
  if (withPictures.isEmpty()) return {};
  const qreal margin = doc.documentMargin();
  doc.setTextWidth(widest + 2 * margin);
  qreal foot = 0;
  for (const QTextBlock& block : withPictures)
    foot = std::max(foot, doc.documentLayout()->blockBoundingRect(block).bottom());
  // FitPictures keeps two pixels beside the margins.
  return {widest + 2 * margin + 2, foot + margin};
}

}  // namespace

QVariant PageView::loadResource(int type, const QUrl& name) {
  const QUrl url = source().resolved(name);
  if (url.isLocalFile() || (url.scheme().isEmpty() && !url.path().isEmpty())) {
    const std::string file = (url.isLocalFile() ? url.toLocalFile() : url.path()).toStdString();
    // A missing file is the browser's to look for along its search paths.
    const auto kind = common::KindOf(file);
    if (kind != common::FileKind::Regular && kind != common::FileKind::Missing) return {};
  }
  return QTextBrowser::loadResource(type, name);
}

void PageView::MakeRoomFor(const std::vector<std::filesystem::path>& pages) {
  QSizeF room;
  for (const auto& page : pages) room = room.expandedTo(PicturesRoom(page, font()));
  room_ = QSize(static_cast<int>(std::ceil(room.width())), static_cast<int>(std::ceil(room.height())));
  updateGeometry();
}

QSize PageView::sizeHint() const {
  const QSize own = QTextBrowser::sizeHint();
  if (room_.isEmpty()) return own;
  // The page's text runs on below the pictures: its scroll bar stands beside them.
  const int frame = 2 * frameWidth();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return own.expandedTo(room_ + QSize(frame + bar, frame));
}

}  // namespace windows
