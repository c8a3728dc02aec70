// The end-user agreement page, shown until the agreement is accepted.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace mainwindow {

class frmLicenceAgreement : public QWidget {
  Q_OBJECT
 public:
  explicit frmLicenceAgreement(QWidget* parent = nullptr);

  QLabel* Picture1;
  QTextBrowser* WebBrowser1;
  QCheckBox* Check1;
  QPushButton* Command1;

 signals:
  // The acceptance is recorded; the page closes after this.
  void Accepted();

 private:
  void Command1_Click();
};

}  // namespace mainwindow
