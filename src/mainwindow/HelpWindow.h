// The simulator's help: HTML pages in a window of their own, beside the
// simulator's other windows and not blocking them.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace mainwindow {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  // Opens the help (or brings the open one forward) at its default page.
  static HelpWindow* ShowContents();
  // The open help window, or null.
  static HelpWindow* Instance();

  QTextBrowser* Browser;

 private:
  HelpWindow();
};

}  // namespace mainwindow
