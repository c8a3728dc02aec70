// The end-user agreement page, shown until the agreement is accepted.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace mainwindow {

class AgreementPage : public QWidget {
  Q_OBJECT
 public:
  explicit AgreementPage(QWidget* parent = nullptr);

  QLabel* Picture1;
  QTextBrowser* WebBrowser1;
  QCheckBox* Check1;
  QPushButton* Command1;

 signals:
  // The acceptance is recorded; the page closes after this.
  void Accepted();

 private:
  void Accept();
};

}  // namespace mainwindow
