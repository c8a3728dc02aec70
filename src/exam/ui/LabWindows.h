// The lab windows: the lab menus, the lab console and its side windows.
#pragma once

#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "exam/LabConsole.h"
#include "exam/ui/WindowMessages.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace exam::ui {

class Program;

// The menus of the labs and their sublabs.
class LabMenuWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit LabMenuWindow(Program& program);
  QMenu* mnulabex;
  QAction* mnuexit;
};

// The console text box: it shows the console's text and caret and hands
// every key to the console; it edits nothing itself.
class ConsoleEdit : public QPlainTextEdit {
  Q_OBJECT
 public:
  ConsoleEdit(exam::LabConsole& console, QWidget* parent);
  void Refresh();
 signals:
  void Entered();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void insertFromMimeData(const QMimeData*) override {}

 private:
  exam::LabConsole& console_;
};

// The lab console: the sublab, its console text and its clock.
class LabConsoleWindow : public QWidget {
  Q_OBJECT
 public:
  explicit LabConsoleWindow(Program& program);
  exam::LabConsole& core() { return core_; }
  QPlainTextEdit* txtLabDes;
  QLabel* Label4;
  QLabel* lbltime;
  QPushButton* cmdShowNetDgm;
  QPushButton* cmdShowAns;
  QPushButton* cmdShowFlsah;
  QPushButton* cmdScore;
  QPlainTextEdit* txtCurrentIns;
  QPlainTextEdit* txtLabIns;
  ConsoleEdit* txtRC;
  QTimer Timer1;
  void Refresh();
  // Brings the console in front with the keys going to its text box.
  void TakeFocus();

 protected:
  // While a side window is open the console is disabled and stays open,
  // close box included: the side window still works on it.
  void closeEvent(QCloseEvent* e) override;

 private:
  Program& program_;
  // Messages of the lab belong to the console window.
  WindowMessages messages_{this};
  exam::LabConsole core_;
};

class LabDiagramWindow : public QWidget {
  Q_OBJECT
 public:
  LabDiagramWindow(Program& program, LabConsoleWindow& console);
  QLabel* Image1;
  QComboBox* Combo1;
  QPushButton* Command1;

 private:
  Program& program_;
  QPointer<LabConsoleWindow> console_;
  WindowMessages messages_{this};
};

class LabAnswersWindow : public QWidget {
  Q_OBJECT
 public:
  explicit LabAnswersWindow(Program& program);
  QPlainTextEdit* Text1;
  QPushButton* Command3;
  QPushButton* Command2;
  QPushButton* Command1;
};

class FlashCardWindow : public QWidget {
  Q_OBJECT
 public:
  explicit FlashCardWindow(Program& program);
  QLabel* Label1;
  QPlainTextEdit* rtfData;
  QPushButton* Command2;
  QPushButton* Command1;
  // The selection, or the whole card when nothing is selected.
  QString TextToPrint() const;
};

class LabScoreWindow : public QWidget {
  Q_OBJECT
 public:
  explicit LabScoreWindow(Program& program);
  QLabel* Label3;
  QPushButton* Command1;
};

}  // namespace exam::ui
