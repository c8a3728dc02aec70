#include "windows/PageView.h"

#include <QUrl>

#include "common/FileKind.h"

namespace windows {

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

}  // namespace windows
