// The practice-exam windows as the keys and buttons meet them: Return and
// Space on the test card, the exhibit button, Escape on the side windows,
// the help's captions, the score sheet's headings and the flash card's print.
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <optional>

#include "StartProgram.h"
#include "common/Paths.h"
#include "exam/QuestionDb.h"
#include "exam/ui/ExamWindows.h"
#include "exam/ui/HelpWindows.h"
#include "exam/ui/LabWindows.h"
#include "exam/ui/MainWindow.h"
#include "exam/ui/Printing.h"
#include "exam/ui/Program.h"
#include "exam/ui/ReviewWindows.h"
#include "exam/ui/ScoreWindow.h"
#include "exam/ui/StartWindows.h"
#include "support/TestDb.h"
#include "support/WindowChecks.h"
#include "windows/WindowHelpers.h"

using namespace exam::ui;

namespace {

// Answers the candidate's name box that opens next.
void AnswerNameBox(const QString& name) {
  QTimer::singleShot(0, [name] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QInputDialog*>(w); box && box->isVisible()) {
        box->setTextValue(name);
        box->accept();
      }
  });
}

// (qWaitForWindowActive takes a dialog for active while the window it is
// transient for has the keys.)
bool Active(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

using examuitest::Visible;

}  // namespace

class WindowKeysTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  std::optional<common::Db> db_;
  std::unique_ptr<Program> program_;

  TestInfoCard* OpenCard(int exam) {
    AnswerNameBox(QStringLiteral("Ada"));
    program_->Main()->mnuExamsub[exam - 1]->trigger();
    TestInfoCard* card = program_->Splash();
    return card && Active(card) ? card : nullptr;
  }

  ExamWindow* StartExam(int exam) {
    TestInfoCard* card = OpenCard(exam);
    if (!card) return nullptr;
    card->Command1->click();
    program_->Rules()->OKButton->click();
    return program_->Exam();
  }

  LabConsoleWindow* OpenLab(const char* sublab) {
    program_->OpenLabMenu();
    program_->lab.SelectedSublab = sublab;
    program_->OpenLabConsole();
    LabConsoleWindow* console = program_->LabConsole();
    if (console) QTest::keyClick(console->txtRC, Qt::Key_Return);
    return console;
  }

 private slots:
  void init() { program_ = examuitest::StartProgram(home_, db_); }
  void cleanup() {
    program_.reset();
    db_.reset();
  }

  // Return and Space press "Next >>" on the test card, wherever its keys
  // are: the rules prompt follows, as after a click. Return used to close
  // the card and drop the exam start without a word.
  void returnAndSpaceGoOnFromTheCard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }
  void returnAndSpaceGoOnFromTheCard() {
    QFETCH(int, key);
    QPointer<TestInfoCard> card = OpenCard(2);
    QVERIFY(card);
    for (QWidget* where : std::initializer_list<QWidget*>{card->Text4, card->Command1}) {
      QTest::keyClick(where, Qt::Key(key));
      QVERIFY(card && !card->isVisible());
      QVERIFY(program_->Rules() && program_->Rules()->isVisible());
      program_->Rules()->CancelButton->click();
      AnswerNameBox(QStringLiteral("Ada"));
      program_->Main()->mnuExamsub[1]->trigger();  // the card comes back
      QVERIFY(card && Active(card));
    }
    program_->Splash()->Command1->click();
    program_->Rules()->OKButton->click();
    QVERIFY(program_->Exam());
    QCOMPARE(program_->state.CandidateName, std::string("Ada"));
  }

  // The exhibit button shows exactly for a question with an exhibit, from
  // the first question of each review on (the first used to show it always).
  void theExhibitButtonOnlyWithAnExhibit() {
    ExamWindow* exam = StartExam(1);
    QVERIFY(exam);
    program_->EndExam();  // nothing answered: every question is wrong
    program_->ScoreSheet()->CmdAnswers->click();
    WrongAnswerWindow* wrong = program_->WrongAnswers(1);
    QVERIFY(wrong && wrong->isVisible());
    int with = 0, without = 0;
    for (int seen = 0; seen < 200; ++seen) {
      bool exhibit = !wrong->core().Current().key.diagram.empty();
      QCOMPARE(wrong->Picture1->isVisible(), exhibit);
      ++(exhibit ? with : without);
      long long id = wrong->core().Current().key.id;
      wrong->cmdNextQ->click();
      if (wrong->core().Current().key.id == id) break;
    }
    QVERIFY(with > 0 && without > 0);
    wrong->cmdScoreRep->click();
    program_->ScoreSheet()->CmdExit->click();

    for (int k = 1; k <= 3; ++k) {
      program_->Main()->menuFileSubExam[k - 1]->trigger();
      AnswerKeyWindow* review = program_->Review(k);
      QVERIFY(review && review->isVisible());
      with = without = 0;
      for (int n = 1; n <= 108; ++n) {
        bool exhibit = !review->core().Walk().Current().diagram.empty();
        QVERIFY2(review->Picture1->isVisible() == exhibit, qPrintable(QString("exam %1 question %2").arg(k).arg(n)));
        ++(exhibit ? with : without);
        review->CmdNextQ->click();
      }
      QVERIFY(with > 0 && without > 0);
      review->cmdEnd->click();  // back to the first question
      QCOMPARE(review->Picture1->isVisible(), !review->core().Walk().Current().diagram.empty());
    }
  }

  // Escape is the way out of the side windows and the lab's score, as their
  // Return or Close is.
  void escapeClosesTheSideWindows() {
    ExamWindow* exam = StartExam(1);
    QVERIFY(exam);
    exam->Command1->click();
    QPointer<AnswerWindow> answer = program_->Answer();
    QVERIFY(answer && Active(answer));
    QTest::keyClick(answer->Text3, Qt::Key_Escape);
    QTRY_VERIFY(!answer);
    QVERIFY(exam->isVisible());
    program_->EndExam();
    program_->ScoreSheet()->CmdExit->click();

    for (int page = 1; page <= 4; ++page) {
      program_->Main()->mnuHelp[page - 1]->trigger();
      HelpPage* help = program_->Help(page);
      QVERIFY(help && Active(help));
      QTest::keyClick(help->text, Qt::Key_Escape);
      QVERIFY2(!help->isVisible(), qPrintable(help->windowTitle()));
      QVERIFY(program_->Main()->isVisible());
    }

    LabConsoleWindow* console = OpenLab("RIP between R1 and R2");
    QVERIFY(console);
    console->cmdShowNetDgm->click();
    QPointer<LabDiagramWindow> diagram = Visible<LabDiagramWindow>();
    QVERIFY(diagram && Active(diagram));
    QTest::keyClick(diagram->Combo1, Qt::Key_Escape);
    QTRY_VERIFY(!diagram || !diagram->isVisible());
    QTRY_VERIFY(console->isEnabled());
    QCOMPARE(program_->lab.CurLabDevice, std::string("R1"));

    // Show Answer and the flash card (which used to take no Escape at all).
    for (QPushButton* button : {console->cmdShowAns, console->cmdShowFlsah}) {
      button->click();
      QPointer<QWidget> side = console->InFront();
      QVERIFY(side != console && Active(side));
      QTest::keyClick(side, Qt::Key_Escape);
      QTRY_VERIFY2(!side || !side->isVisible(), qPrintable(button->text()));
      QTRY_VERIFY(console->isEnabled());
      QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(console));
    }

    // The lab's score, as its Close: the lab menus come back.
    console->cmdScore->click();
    QPointer<LabScoreWindow> score = Visible<LabScoreWindow>();
    QVERIFY(score && Active(score));
    QTest::keyClick(score, Qt::Key_Escape);
    QTRY_VERIFY(!score);
    QTRY_VERIFY(Visible<LabMenuWindow>());
  }

  // A link leads to another help page, whose caption the window takes; its
  // menu entry opens each page again at its own page, with its own caption.
  void helpCaptionsFollowThePage() {
    program_->Main()->mnuHelp[0]->trigger();
    HelpPage* help = program_->Help(1);
    QVERIFY(help && Active(help));
    QCOMPARE(help->windowTitle(), HelpPageCaption(1));
    // Tab reaches the page's links in turn and Return follows the one to
    // another page, as a user does.
    help->text->setFocus();
    QString own = QFileInfo(HelpPageFile(1)).fileName();
    for (int tab = 0; tab < 8 && help->text->textCursor().charFormat().anchorHref() != own; ++tab)
      QTest::keyClick(help->text, Qt::Key_Tab);
    for (int tab = 0; tab < 8 && help->text->textCursor().charFormat().anchorHref() == own; ++tab)
      QTest::keyClick(help->text, Qt::Key_Tab);
    QVERIFY(help->text->textCursor().hasSelection());
    QUrl before = help->text->source();
    QTest::keyClick(help->text, Qt::Key_Return);
    QVERIFY(help->text->source() != before);
    int shown = 0;
    for (int page = 1; page <= 4; ++page)
      if (QFileInfo(help->text->source().toLocalFile()) == QFileInfo(HelpPageFile(page))) shown = page;
    QVERIFY2(shown > 1, qPrintable(help->text->source().toString()));
    QCOMPARE(help->windowTitle(), HelpPageCaption(shown));

    help->Command1->click();
    program_->Main()->mnuHelp[0]->trigger();
    QCOMPARE(QFileInfo(help->text->source().toLocalFile()), QFileInfo(HelpPageFile(1)));
    QCOMPARE(help->windowTitle(), HelpPageCaption(1));
  }

  // "% Correct" heads the percentages once; the grid's own column does not
  // say it again.
  void theScoreSheetSaysPercentCorrectOnce() {
    QVERIFY(StartExam(3));
    program_->EndExam();
    ScoreWindow* score = program_->ScoreSheet();
    QVERIFY(score && score->isVisible());
    int said = 0;
    for (auto* label : score->findChildren<QLabel*>())
      if (label->isVisible() && label->text().contains(QStringLiteral("% Correct"))) ++said;
    for (auto* grid : score->findChildren<QTableWidget*>())
      for (int c = 0; c < grid->columnCount(); ++c)
        if (grid->horizontalHeaderItem(c)->text().contains(QStringLiteral("% Correct"))) ++said;
    QCOMPARE(said, 1);
  }

  // A flash card's print is offered as a file named after its lab, not as
  // one "print.pdf" that each card would overwrite.
  void aFlashCardPrintIsNamedAfterItsLab() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
      QSKIP("printers are installed: the dialog then names the file from the document on X11 only");
    LabConsoleWindow* console = OpenLab("R1 host name and passwords");
    QVERIFY(console);
    FlashCardWindow card(*program_, "R1 host name and passwords");
    QString offered;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
      QVERIFY(file);
      offered = file->text();
      dialog->reject();
    });
    card.Command2->click();
    QCOMPARE(offered, QDir::home().filePath(QStringLiteral("R1 host name and passwords flash card.pdf")));
  }

  // Every item of every menu of the program's windows has an access key,
  // and no two items of one menu (or of a menu bar) share one, the lab
  // menus made from the lab database's names too: the exam menu gave
  // exams #1 and #2 both X.
  void everyMenuHasItsOwnAccessKeys() {
    QStringList faults = uitest::MenuFaults(program_->Main(), "main window");
    program_->OpenLabMenu();
    QVERIFY(program_->LabMenu());
    QVERIFY(program_->LabMenu()->mnulabex->actions().size() > 3);
    faults << uitest::MenuFaults(program_->LabMenu(), "lab menus");
    // The lab console's text box offers its own menu on a right click.
    LabConsoleWindow* console = OpenLab("R1 host name and passwords");
    QVERIFY(console);
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      shown = true;
      faults << uitest::AccessKeyFaults(menu->actions(), "lab console's text box");
      menu->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), console->txtRC->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(console->txtRC->viewport(), &click);
    QVERIFY(shown);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }

  void menuItemsFromData_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("item");
    QTest::newRow("first letter") << "RIP between R1 and R2"
                                  << ""
                                  << "&RIP between R1 and R2";
    QTest::newRow("first free letter") << "RIP between R1 and R2"
                                       << "r"
                                       << "R&IP between R1 and R2";
    QTest::newRow("ampersand shown") << "R&D labs"
                                     << "r"
                                     << "R&&&D labs";
    QTest::newRow("none free") << "ab"
                               << "ab"
                               << "ab";
  }
  void menuItemsFromData() {
    QFETCH(QString, name);
    QFETCH(QString, taken);
    QFETCH(QString, item);
    QCOMPARE(windows::WithAccessKey(name, taken), item);
    QAction shown(item);
    QCOMPARE(shown.iconText().remove(u'&'), QString(name).remove(u'&'));
  }

  // What a file name cannot hold leaves the offered name.
  void printFileNames_data() {
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "Exam #1 score sheet"
                           << "Exam #1 score sheet.pdf";
    QTest::newRow("apostrophe") << "Addressing R1's interfaces flash card"
                                << "Addressing R1's interfaces flash card.pdf";
    QTest::newRow("dots and slashes") << "Lab 2.1 a/b flash card"
                                      << "Lab 2 1 a b flash card.pdf";
    QTest::newRow("nothing left") << "../"
                                  << "Vantry.pdf";
  }
  void printFileNames() {
    QFETCH(QString, document);
    QFETCH(QString, file);
    QCOMPARE(PrintFileName(document), QDir::home().filePath(file));
  }
};

QTEST_MAIN(WindowKeysTest)
#include "WindowKeysTest.moc"
