// The text browser every page of both programs is shown in. A page, or a
// picture or page that one names, is asked what it is before the browser
// reads it: one that is no regular file (a pipe above all, which the
// browser would wait on for ever) is not opened.
#pragma once

#include <QTextBrowser>
#include <filesystem>
#include <vector>

namespace windows {

class PageView : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int type, const QUrl& name) override;

  // The browser asks for room enough to show every picture of `pages`
  // whole, at its own size, below what comes before it on its page; a
  // window laid out around it opens that large where the screen has room.
  void MakeRoomFor(const std::vector<std::filesystem::path>& pages);
  QSize sizeHint() const override;

 private:
  // The room asked for inside the frame, without the scroll bar.
  QSize room_;
};

}  // namespace windows
