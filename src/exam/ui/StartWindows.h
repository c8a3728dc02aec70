// Between the exam menu and the exam: the test-information card and the
// rules prompt.
#pragma once

#include <QDialog>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QFrame;

namespace exam::ui {

class Program;

class TestInfoCard : public QWidget {
  Q_OBJECT
 public:
  explicit TestInfoCard(Program& program);
  // The card is kept between exams; each start names its own exam.
  void ShowExam(int exam);
  QLabel* lblExamNumber;
  QLineEdit* Text1;
  QLineEdit* Text2;
  QLineEdit* Text3;
  QPlainTextEdit* Text4;
  QPlainTextEdit* Text5;
  QLineEdit* Text6;
  QLabel* lblProductName;
  QLabel* lblVersion;
  QPushButton* Command1;
  QFrame* Frame1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Program& program_;
};

class RulesPrompt : public QDialog {
  Q_OBJECT
 public:
  explicit RulesPrompt(Program& program);
  QPushButton* OKButton;
  QPushButton* CancelButton;

 protected:
  void reject() override;

 private:
  Program& program_;
};

}  // namespace exam::ui
