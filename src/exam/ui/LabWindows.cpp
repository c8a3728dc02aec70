#include "exam/ui/LabWindows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>

#include "common/FileKind.h"
#include "exam/ExamState.h"
#include "exam/LabWindows.h"
#include "exam/ui/Logo.h"
#include "exam/ui/Printing.h"
#include "exam/ui/Program.h"
#include "exam/ui/QuestionView.h"
#include "windows/FittedPicture.h"
#include "windows/WindowHelpers.h"

namespace exam::ui {

using windows::Twips;

namespace {

QPlainTextEdit* LockedBox(QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setReadOnly(true);
  return box;
}

// A text read whole: it wraps, and takes the height it needs from the
// console below, never hidden behind a scroll.
QLabel* WrappedText(QWidget* parent) {
  auto* box = new QLabel(parent);
  box->setWordWrap(true);
  box->setTextFormat(Qt::PlainText);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  box->setFrameShape(QFrame::StyledPanel);
  box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  return box;
}

// A lab operation that the database refuses is reported, not left to end
// the program.
template <class F>
bool Reported(QWidget* parent, F&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    QMessageBox::warning(parent, kAppTitle, QStringLiteral("The lab database cannot be read:\n%1").arg(e.what()));
    return false;
  }
}

}  // namespace

LabMenuWindow::LabMenuWindow(Program& program) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Router SImulator"));
  mnulabex = menuBar()->addMenu(QStringLiteral("&Lab Exercises"));
  std::vector<LabMenu> menus;
  Reported(this, [&] { menus = exam::LabMenus::Open(program.lab); });
  // The names come from the lab database: each gets an access key of its own.
  QString labKeys = QStringLiteral("x");  // Exit's
  for (auto& m : menus) {
    QMenu* lab = mnulabex->addMenu(windows::WithAccessKey(QString::fromStdString(m.caption), labKeys));
    lab->setObjectName(QStringLiteral("mnuMainlab%1").arg(m.lab));
    QString sublabKeys;
    for (auto& s : m.sublabs) {
      QAction* item = lab->addAction(windows::WithAccessKey(QString::fromStdString(s.name), sublabKeys));
      std::string name = s.name;
      connect(item, &QAction::triggered, this, [this, &program, name] { program.ChooseSublab(name, messages_); });
    }
  }
  mnulabex->addSeparator();
  mnuexit = mnulabex->addAction(QStringLiteral("E&xit"));
  connect(mnuexit, &QAction::triggered, this, &QWidget::close);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  setCentralWidget(line);
  windows::MakeFixedWindow(this, 420, 120);
}

ConsoleEdit::ConsoleEdit(exam::LabConsole& console, QWidget* parent) : QPlainTextEdit(parent), console_(console) {
  // A long line goes on below, as on a terminal: the window cannot be
  // widened, and an answer read to its end is one a learner can follow.
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setToolTip(QStringLiteral("Please enter device commands one at time at the prompt."));
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::Monospace);
  setFont(font);
}

bool ConsoleEdit::Refresh() {
  const std::string& text = console_.Text();
  if (text == shown_) return false;
  setPlainText(FromCrLf(text));
  shown_ = text;
  PutCaretBack(true);
  return true;
}

void ConsoleEdit::PutCaretBack(bool scroll) {
  const int top = verticalScrollBar()->value();
  QTextCursor c = textCursor();
  c.setPosition(FromCrLf(console_.Text().substr(0, console_.Caret())).size());
  setTextCursor(c);
  if (scroll)
    ensureCursorVisible();
  else
    verticalScrollBar()->setValue(top);
}

namespace {

// A key that only changes the next one (Ctrl on its way to Ctrl+C).
bool ModifierAlone(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
      return true;
    default:
      return false;
  }
}

}  // namespace

void ConsoleEdit::keyPressEvent(QKeyEvent* e) {
  // Copying and selecting leave the console and the view as they are.
  if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::SelectAll)) {
    QPlainTextEdit::keyPressEvent(e);
    return;
  }
  if (ModifierAlone(e->key())) {
    e->accept();
    return;
  }
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      console_.Enter();
      emit Entered();
      break;
    case Qt::Key_Backspace:
      console_.Backspace();
      break;
    default:
      // Control keys (Ctrl+Z among them) and the arrows change nothing: the
      // caret stays at the end of the prompt line.
      if (!e->text().isEmpty() && e->text().at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier))
        console_.Type(e->text().toStdString());
      break;
  }
  // Every key goes to the prompt line, which comes into view as it does on
  // a terminal.
  if (!Refresh()) PutCaretBack(true);
}

// A click puts the caret back at the prompt without scrolling the view: the
// learner reading an earlier answer keeps it in sight.
void ConsoleEdit::mouseReleaseEvent(QMouseEvent* e) {
  QPlainTextEdit::mouseReleaseEvent(e);
  if (!textCursor().hasSelection()) PutCaretBack(false);
}

void ConsoleEdit::mouseDoubleClickEvent(QMouseEvent*) { PutCaretBack(false); }

void ConsoleEdit::contextMenuEvent(QContextMenuEvent* e) {
  QMenu menu(this);
  menu.addAction(QStringLiteral("&Undo"))->setEnabled(false);
  menu.addSeparator();
  menu.addAction(QStringLiteral("Cu&t"))->setEnabled(false);
  connect(menu.addAction(QStringLiteral("&Copy")), &QAction::triggered, this, &QPlainTextEdit::copy);
  menu.addAction(QStringLiteral("&Paste"))->setEnabled(false);
  menu.addAction(QStringLiteral("&delete"))->setEnabled(false);
  menu.addSeparator();
  connect(menu.addAction(QStringLiteral("Select &All")), &QAction::triggered, this, &QPlainTextEdit::selectAll);
  menu.exec(e->globalPos());
}

LabConsoleWindow::LabConsoleWindow(Program& program)
    : program_(program), sublab_(program.lab.SelectedSublab), core_(program.lab, messages_) {
  setAttribute(Qt::WA_DeleteOnClose);
  auto* grid = new QGridLayout(this);
  grid->addWidget(VantryLogo(this), 0, 0);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel(QStringLiteral("Lab Description:"), this));
  // The sublab's description is read whole, as the current instruction
  // is: it wraps and takes the height its text needs.
  txtLabDes = WrappedText(this);
  right->addWidget(txtLabDes);
  grid->addLayout(right, 0, 1);
  auto* bar = new QHBoxLayout;
  Label4 = new QLabel(QStringLiteral("Time remaining:"), this);
  lbltime = new QLabel(this);
  cmdShowNetDgm = new QPushButton(QStringLiteral("Show &Network"), this);
  cmdShowAns = new QPushButton(QStringLiteral("Show &Answer"), this);
  cmdShowFlsah = new QPushButton(QStringLiteral("&Flash Card"), this);
  cmdScore = new QPushButton(QStringLiteral("Score &Exit"), this);
  bar->addWidget(Label4);
  bar->addWidget(lbltime);
  bar->addStretch();
  for (auto* b : {cmdShowNetDgm, cmdShowAns, cmdShowFlsah, cmdScore}) bar->addWidget(b);
  grid->addLayout(bar, 1, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Current Instruction:"), this), 2, 0);
  // The instruction to do now is read whole: it wraps and takes the
  // height it needs from the console below, never hidden behind a scroll.
  txtCurrentIns = WrappedText(this);
  txtCurrentIns->setStyleSheet(QStringLiteral("color: darkblue; font-weight: bold"));
  grid->addWidget(txtCurrentIns, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("Lab Instructions:"), this), 3, 0);
  txtLabIns = LockedBox(this);
  txtLabIns->setMaximumHeight(120);
  grid->addWidget(txtLabIns, 3, 1);
  grid->addWidget(new QLabel(QStringLiteral("        Router Console"), this), 4, 0, 1, 2);
  txtRC = new ConsoleEdit(core_, this);
  grid->addWidget(txtRC, 5, 0, 1, 2);
  grid->setRowStretch(5, 1);
  grid->setColumnStretch(1, 1);
  windows::MakeFixedWindow(this, Twips(11880), Twips(8115));

  connect(txtRC, &ConsoleEdit::Entered, this, [this] { Refresh(); });
  // Each second redraws the clock alone; the time-up that stops it locks
  // the console, which is shown as it then is.
  connect(&Timer1, &QTimer::timeout, this, [this] {
    if (core_.Tick()) {
      ShowClock();
      return;
    }
    Timer1.stop();
    Refresh();
  });
  connect(cmdShowNetDgm, &QPushButton::clicked, this, [this] {
    core_.OpenDiagram();
    OpenSideWindow(new LabDiagramWindow(program_, *this));
  });
  connect(cmdShowAns, &QPushButton::clicked, this, [this] {
    auto* w = new LabAnswersWindow(program_, sublab_);
    w->move(Twips(1450), Twips(1500));
    OpenSideWindow(w);
  });
  connect(cmdShowFlsah, &QPushButton::clicked, this, [this] {
    auto* w = new FlashCardWindow(program_, sublab_);
    w->move(Twips(2500), Twips(2300));
    OpenSideWindow(w);
  });
  connect(cmdScore, &QPushButton::clicked, this, [this] {
    (new LabScoreWindow(program_, sublab_))->show();
    close();
  });

  bool loaded = Reported(this, [this] { core_.OpenSublab(); });
  setWindowTitle(QString::fromStdString(sublab_));
  if (!loaded) {
    for (QWidget* w : std::initializer_list<QWidget*>{txtRC, cmdShowNetDgm, cmdShowAns, cmdShowFlsah})
      w->setEnabled(false);
    return;
  }
  Timer1.start(1000);
  Refresh();
  txtRC->setFocus();
}

namespace {

// A box set anew goes back to its top: one that shows the same text keeps
// the place its reader scrolled to.
void ShowText(QPlainTextEdit* box, const QString& text) {
  if (box->toPlainText() != text) box->setPlainText(text);
}

}  // namespace

void LabConsoleWindow::Refresh() {
  const QString description = FromCrLf(core_.LabDescription());
  if (txtLabDes->text() != description) txtLabDes->setText(description);
  ShowText(txtLabIns, FromCrLf(core_.InstructionList()));
  const QString current = QString::fromStdString(program_.lab.CurrentInstructionText);
  if (txtCurrentIns->text() != current) txtCurrentIns->setText(current);
  ShowClock();
  cmdShowNetDgm->setEnabled(core_.ShowNetworkEnabled());
  cmdShowAns->setEnabled(core_.ShowAnswerEnabled());
  cmdShowFlsah->setEnabled(core_.FlashCardEnabled());
  txtRC->setEnabled(core_.ConsoleEnabled());
  txtRC->Refresh();
}

void LabConsoleWindow::ShowClock() {
  lbltime->setText(QString::fromStdString(core_.TimeText()));
  Label4->setVisible(core_.TimeLabelsVisible());
  lbltime->setVisible(core_.TimeLabelsVisible());
}

LabConsoleWindow::~LabConsoleWindow() {
  // The side window goes with its console (another sublab chosen, the
  // program ending) without handing the keys back to it.
  if (side_) {
    side_->disconnect(this);
    delete side_;
  }
}

QWidget* LabConsoleWindow::InFront() { return side_ ? side_.data() : this; }

void LabConsoleWindow::TakeFocus() {
  raise();
  activateWindow();
  txtRC->setFocus();
}

void LabConsoleWindow::OpenSideWindow(QWidget* window) {
  // A dialog stays above the window it is transient for: the window manager
  // keeps it there, so a click on the greyed console cannot bury the one
  // window that can still be used.
  window->setWindowFlag(Qt::Dialog);
  window->winId();
  window->windowHandle()->setTransientParent(windowHandle());
  side_ = window;
  windows::OpenFrom(this, window, [this] { TakeFocus(); });
}

void LabConsoleWindow::closeEvent(QCloseEvent* e) {
  if (!isEnabled()) {
    e->ignore();
    return;
  }
  QWidget::closeEvent(e);
}

void LabConsoleWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && side_ && side_->isVisible())
    windows::BringForward(side_);
}

LabDiagramWindow::LabDiagramWindow(Program& program, LabConsoleWindow& console)
    : program_(program), console_(&console) {
  setWindowTitle(QString::fromStdString(console.Sublab()));
  windows::MakeMaximisableWindow(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(VantryLogo(this));
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  layout->addWidget(line);
  // The window may be resized and maximised, the picture following it.
  auto* pictureArea = new windows::FittedPicture(this);
  Image1 = pictureArea->Shown();
  layout->addWidget(pictureArea, 1);
  auto* bar = new QHBoxLayout;
  bar->addWidget(new QLabel(QStringLiteral("Select the Device to Configure it"), this));
  // The list offers the sublab's devices only: nothing typed joins it.
  Combo1 = new QComboBox(this);
  Combo1->setPlaceholderText(QStringLiteral("devices"));
  Command1 = new QPushButton(QStringLiteral("Select && Exit"), this);
  Command1->setToolTip(QStringLiteral("Exit Network Diagram."));
  bar->addWidget(Combo1);
  bar->addWidget(Command1);
  layout->addLayout(bar);

  QPixmap pix;
  Reported(this, [&] {
    auto picture = exam::LabDiagram::DiagramPicture(program.lab, console.Sublab());
    if (picture && !common::WhyNotAFile(*picture)) pix.load(QString::fromStdString(picture->string()));
  });
  pictureArea->SetPicture(pix, QStringLiteral("The network diagram cannot be shown."));
  // It opens as large as the picture needs, where the screen has room.
  windows::ResizeWithin(this, QSize(Twips(11880), Twips(8445)).expandedTo(sizeHint()));
  windows::PlaceOnScreen(this);
  for (auto& d : exam::LabDiagram::DeviceList(program.lab)) Combo1->addItem(QString::fromStdString(d));
  Combo1->setCurrentIndex(-1);
  windows::CloseOnEscape(this);
  // Return takes the device chosen, as Select & Exit does.
  for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* select = new QShortcut(QKeySequence(key), this);
    select->setContext(Qt::WindowShortcut);
    connect(select, &QShortcut::activated, Command1, &QAbstractButton::click);
  }
  connect(Command1, &QPushButton::clicked, this, [this] {
    if (!console_) {
      close();
      return;
    }
    if (exam::LabDiagram::SelectDevice(program_.lab, console_->core(), Combo1->currentText().toStdString(),
                                       messages_)) {
      console_->Refresh();
      close();
      console_->TakeFocus();
    }
  });
}

LabAnswersWindow::LabAnswersWindow(Program& program, const std::string& sublab) {
  setWindowTitle(QString::fromStdString(sublab));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(VantryLogo(this));
  layout->addWidget(new QLabel(QStringLiteral("Command Sequence:"), this));
  Text1 = LockedBox(this);
  Text1->setToolTip(QStringLiteral("Commands."));
  layout->addWidget(Text1, 1);
  auto* bar = new QHBoxLayout;
  Command3 = new QPushButton(QStringLiteral("&Instruction Answer"), this);
  Command2 = new QPushButton(QStringLiteral("&Full Answer"), this);
  Command1 = new QPushButton(QStringLiteral("&Close"), this);
  Command1->setToolTip(QStringLiteral("Exit Answers."));
  for (auto* b : {Command3, Command2, Command1}) bar->addWidget(b);
  layout->addLayout(bar);
  windows::MakeFixedWindow(this, Twips(9495), Twips(5550));
  auto show = [this, &program, sublab](bool full) {
    Reported(this, [&] {
      Text1->setPlainText(FromCrLf(full ? exam::LabAnswers::FullAnswer(program.lab, sublab)
                                        : exam::LabAnswers::InstructionAnswer(program.lab)));
    });
  };
  connect(Command3, &QPushButton::clicked, this, [show] { show(false); });
  connect(Command2, &QPushButton::clicked, this, [show] { show(true); });
  connect(Command1, &QPushButton::clicked, this, &QWidget::close);
  windows::EscapePresses(Command1);
  show(false);
}

FlashCardWindow::FlashCardWindow(Program& program, const std::string& sublab) {
  setWindowTitle(QString::fromStdString(sublab));
  auto* layout = new QVBoxLayout(this);
  Label1 = new QLabel(this);
  layout->addWidget(Label1);
  rtfData = LockedBox(this);
  // The cards line their columns up with blanks.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  rtfData->setFont(fixed);
  rtfData->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  layout->addWidget(rtfData, 1);
  auto* bar = new QHBoxLayout;
  Command2 = new QPushButton(QStringLiteral("&Print"), this);
  Command1 = new QPushButton(QStringLiteral("&Close"), this);
  bar->addWidget(Command2);
  bar->addWidget(Command1);
  layout->addLayout(bar);
  windows::MakeFixedWindow(this, Twips(7350), Twips(4365));
  Reported(this, [&] {
    auto card = exam::FlashCardReader::Read(program.lab, sublab);
    rtfData->setPlainText(FromCrLf(card.text));
    Label1->setText(QString::fromStdString(card.heading));
    Label1->setVisible(!card.heading.empty());
  });
  // A card prints under its lab's name, one file per lab.
  QString printName = QStringLiteral("%1 flash card").arg(QString::fromStdString(sublab));
  connect(Command2, &QPushButton::clicked, this,
          [this, printName] { PrintThroughDialog(this, TextToPrint(), printName); });
  connect(Command1, &QPushButton::clicked, this, &QWidget::close);
  windows::EscapePresses(Command1);
}

QString FlashCardWindow::TextToPrint() const {
  QString selected = rtfData->textCursor().selectedText();
  return selected.isEmpty() ? rtfData->toPlainText() : selected.replace(QChar::ParagraphSeparator, QChar('\n'));
}

LabScoreWindow::LabScoreWindow(Program& program, const std::string& sublab) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromStdString(sublab));
  auto* layout = new QGridLayout(this);
  layout->addWidget(VantryLogo(this), 0, 0);
  auto* Label1 = new QLabel(QStringLiteral("Score"), this);
  QFont underlined = Label1->font();
  underlined.setUnderline(true);
  Label1->setFont(underlined);
  layout->addWidget(Label1, 0, 1);
  layout->addWidget(new QLabel(QStringLiteral("You have scored "), this), 1, 0);
  Label3 = new QLabel(QString::fromStdString(exam::LabScore::ScoreText(program.lab)), this);
  layout->addWidget(Label3, 1, 1);
  layout->addWidget(new QLabel(QStringLiteral("Of 10"), this), 1, 2);
  Command1 = new QPushButton(QStringLiteral("&Close"), this);
  layout->addWidget(Command1, 2, 2);
  windows::MakeFixedWindow(this, Twips(7530), Twips(3195));
  move(Twips(2450), Twips(2000));
  connect(Command1, &QPushButton::clicked, this, &QWidget::close);
  windows::EscapePresses(Command1);
  // However the score window goes, the lab menus come back.
  connect(this, &QObject::destroyed, &program, [&program] { program.LabScoreClosed(); });
}

}  // namespace exam::ui
