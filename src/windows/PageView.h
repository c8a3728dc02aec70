// The text browser every page of both programs is shown in. A page, or a
// picture or page that one names, is asked what it is before the browser
// reads it: one that is no regular file (a pipe above all, which the
// browser would wait on for ever) is not opened.
#pragma once

#include <QTextBrowser>

namespace windows {

class PageView : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace windows
