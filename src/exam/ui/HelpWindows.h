// The help pages and the About box.
#pragma once

#include <QDialog>
#include <QWidget>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace exam::ui {

class Program;

// Form31 to Form34: a shipped HTML page with its links and a Return button.
class HelpPage : public QWidget {
  Q_OBJECT
 public:
  HelpPage(Program& program, int page);
  // Back on the page of its own menu entry, after links led elsewhere.
  void ShowOwnPage();
  QTextBrowser* text;
  QPushButton* Command1;

 private:
  int page_;
};

// The shipped page of help page 1 to 4 and its caption.
QString HelpPageFile(int page);
QString HelpPageCaption(int page);

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent);
  QLabel* lblTitle;
  QLabel* lblVersion;
  QPushButton* cmdOK;
  QPushButton* cmdSysInfo;

 private:
  void StartSysInfo();
};

}  // namespace exam::ui
