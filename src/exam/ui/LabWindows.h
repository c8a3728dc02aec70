// The lab windows: the lab menus, the lab console and its side windows.
#pragma once

#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string>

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

 private:
  // The question before another sublab replaces the open one.
  WindowMessages messages_{this};
};

// The console text box: it shows the console's text and caret and hands
// every key to the console; it edits nothing itself. The learner may scroll
// back and select while the lab runs: what is shown is redrawn only when the
// console's text changes, and then the end comes into view, as on a terminal.
class ConsoleEdit : public QPlainTextEdit {
  Q_OBJECT
 public:
  ConsoleEdit(exam::LabConsole& console, QWidget* parent);
  // Shows the console's text when it differs from what is shown, the caret
  // at the prompt and the prompt in view; false when nothing changed.
  bool Refresh();
 signals:
  void Entered();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void insertFromMimeData(const QMimeData*) override {}

 private:
  // The caret back where the console has it (a selection ends); `scroll`
  // brings it into view, else the view stays where the learner left it.
  void PutCaretBack(bool scroll);

  exam::LabConsole& console_;
  // The console's text as shown now.
  std::string shown_;
};

// The lab console: the sublab, its console text and its clock. Its side
// windows (diagram, answers, flash card) belong to it: they show its sublab
// and go with it.
class LabConsoleWindow : public QWidget {
  Q_OBJECT
 public:
  // Opens the sublab the lab menus chose last.
  explicit LabConsoleWindow(Program& program);
  ~LabConsoleWindow() override;
  exam::LabConsole& core() { return core_; }
  // The sublab it was opened on.
  const std::string& Sublab() const { return sublab_; }
  // The window the user works in: the open side window, else the console.
  QWidget* InFront();
  QLabel* txtLabDes;
  QLabel* Label4;
  QLabel* lbltime;
  QPushButton* cmdShowNetDgm;
  QPushButton* cmdShowAns;
  QPushButton* cmdShowFlsah;
  QPushButton* cmdScore;
  // Takes the height its text needs, so the whole instruction is read.
  QLabel* txtCurrentIns;
  QPlainTextEdit* txtLabIns;
  ConsoleEdit* txtRC;
  QTimer Timer1;
  // Everything the console shows, each part redrawn only where it changed.
  void Refresh();
  // The clock alone, as each second shows it.
  void ShowClock();
  // Brings the console in front with the keys going to its text box.
  void TakeFocus();

 protected:
  // While a side window is open the console is disabled and stays open,
  // close box included: the side window still works on it.
  void closeEvent(QCloseEvent* e) override;
  // The disabled console brought forward hands the keys to its side window.
  void changeEvent(QEvent* e) override;

 private:
  // Shows a side window over the console, which it disables until it goes.
  void OpenSideWindow(QWidget* window);

  Program& program_;
  const std::string sublab_;
  QPointer<QWidget> side_;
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
  LabAnswersWindow(Program& program, const std::string& sublab);
  QPlainTextEdit* Text1;
  QPushButton* Command3;
  QPushButton* Command2;
  QPushButton* Command1;
};

class FlashCardWindow : public QWidget {
  Q_OBJECT
 public:
  FlashCardWindow(Program& program, const std::string& sublab);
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
  LabScoreWindow(Program& program, const std::string& sublab);
  QLabel* Label3;
  QPushButton* Command1;
};

}  // namespace exam::ui
