// The practice-exam windows on the offscreen platform: the road of an exam
// from the menu to the score sheet and back, printing to PDF, and typing in
// the lab console.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QCheckBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>

#include "common/Paths.h"
#include "exam/QuestionDb.h"
#include "exam/ui/ExamWindows.h"
#include "exam/ui/Form1.h"
#include "exam/ui/HelpWindows.h"
#include "exam/ui/LabWindows.h"
#include "exam/ui/Printing.h"
#include "exam/ui/QuestionView.h"
#include "exam/ui/Program.h"
#include "exam/ui/ReviewWindows.h"
#include "exam/ui/ScoreWindow.h"
#include "exam/ui/Simulator.h"
#include "shell/ui/clsMain.h"
#include "exam/ui/StartWindows.h"
#include "support/TestDb.h"

using namespace exam::ui;

// Stands in for the simulator on the session bus.
class FakeSimulator : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kestrine.Pellomar.clsMain")
 public:
  // Counts every Create call, refused ones included.
  int creations = 0;
  // When set, Create sends a D-Bus error reply in place of the normal reply, so the caller sees
  // the call fail.
  bool refuse = false;
 public slots:
  // Q_SCRIPTABLE together with ExportScriptableSlots at registration is what puts this slot on the
  // bus.
  Q_SCRIPTABLE void Create() {
    ++creations;
    if (refuse) sendErrorReply(QDBusError::Failed, QStringLiteral("no database"));
  }
};

// init and cleanup run around each test slot, so every test gets a fresh Program and database.
// home_ lives as long as the test object, so all tests share it.
class ExamWindowsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  // Kept optional so init can open the database and cleanup can close it, after the Program built
  // on it is gone.
  std::optional<common::Db> db_;
  std::unique_ptr<Program> program_;

  // Answers the next input box with `text`.
  static void AnswerInputBox(const QString& text) {
    // A zero timer fires once events are processed again, which happens inside the modal input
    // dialog's loop that the menu trigger opens. That is why callers arm this before the trigger.
    // Every visible QInputDialog is checked for the expected prompt and default text, then
    // answered.
    QTimer::singleShot(0, [text] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QInputDialog*>(w); box && box->isVisible()) {
          QCOMPARE(box->labelText(), QStringLiteral("Please Type your Name"));
          QCOMPARE(box->textValue(), QStringLiteral("Candidate's Name"));
          box->setTextValue(text);
          box->accept();
        }
    });
  }

  // A file fails if it cannot be opened, lacks the "%PDF-" header, or is 1000 bytes or less, so an
  // empty or stub output is rejected.
  static bool IsPdf(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-" && f.size() > 1000;
  }

 private slots:
  // The user folder is set to the temporary folder before the question database is opened and the
  // Program is built on it.
  void init() {
    testsupport::DataDir();
    common::SetUserDir(home_.path().toStdString());
    db_.emplace(exam::OpenQuestionDb());
    program_ = std::make_unique<Program>(*db_);
    program_->MainWindow()->show();
  }
  // The Program goes before the database it was constructed with.
  void cleanup() {
    program_.reset();
    db_.reset();
  }

  void anExamGoesFromTheMenuToTheScoreSheetAndBack() {
    Form1* main = program_->MainWindow();
    QCOMPARE(main->windowTitle(), QStringLiteral("Quorvex"));
    AnswerInputBox(QStringLiteral("Ada"));
    // Menu index 1 starts exam 2, as the ExamMode check shows. The input box answer armed above
    // supplies the candidate name.
    main->mnuExamsub[1]->trigger();
    QCOMPARE(program_->state.ExamMode, 2);
    QCOMPARE(program_->state.CandidateName, std::string("Ada"));
    QVERIFY(program_->Splash() && program_->Splash()->isVisible());
    QCOMPARE(program_->Splash()->Text6->text(), QStringLiteral("108"));
    program_->Splash()->Command1->click();
    QVERIFY(program_->Rules()->isVisible());
    program_->Rules()->OKButton->click();
    Form211* examWindow = program_->ExamWindow();
    QVERIFY(examWindow && examWindow->isVisible());
    QVERIFY(!main->isVisible());
    QCOMPARE(examWindow->windowTitle(), QStringLiteral("Exam #2"));
    QCOMPARE(examWindow->LblRec_Count->text(), QStringLiteral("1"));

    // Answer the first question right through its controls.
    auto& q = examWindow->core().Current();
    // The key's flags for the current question decide which controls get clicked. Radio buttons or
    // check boxes are used, depending on what the question shows.
    auto key = db_->Query("SELECT correctanswer1, correctanswer2, correctanswer3, correctanswer4 FROM IIS_Exam22 WHERE ID = ?",
                          {q.id});
    for (int k = 0; k < 4; ++k)
      if (key.At(0, k).Flag()) {
        if (examWindow->core().UseOptionButtons())
          examWindow->view->option[k]->click();
        else
          examWindow->view->check[k]->click();
      }
    examWindow->CmdNextQ->click();
    QCOMPARE(examWindow->LblRec_Count->text(), QStringLiteral("2"));
    examWindow->cmdEndExam->click();
    // The window is deleted later than the click, so the check retries until ExamWindow() is null.
    QTRY_VERIFY(!program_->ExamWindow());

    Form3* score = program_->ScoreSheet();
    QVERIFY(score && score->isVisible());
    // With one right answer, 1000 × 1/108 ≈ 9.26 is shown as 9. The other 107 questions appear in
    // the wrong answers window below.
    QCOMPARE(score->lblScoreObtained->text(), QStringLiteral("9/1000"));
    QCOMPARE(score->lblPassScore->text(), QStringLiteral("849/1000"));
    QCOMPARE(score->lblCandName->text(), QStringLiteral("Ada"));
    QCOMPARE(score->Label1->text(), QStringLiteral("Please try again!"));
    QCOMPARE(score->DBGrid1->rowCount(), static_cast<int>(db_->Scalar("SELECT COUNT(*) FROM cat")->Int()));

    QString pdf = home_.filePath("score.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The score window is printed as an image into a PDF in the temporary folder, and the result
    // is checked with IsPdf.
    QVERIFY(PrintWindowImage(score, printer));
    QVERIFY(IsPdf(pdf));

    score->CmdAnswers->click();
    WrongAnswerWindow* wrong = program_->WrongAnswers(2);
    QVERIFY(wrong && wrong->isVisible() && !score->isVisible());
    QCOMPARE(wrong->windowTitle(), QStringLiteral("Exam #2 wrong answers"));
    QCOMPARE(int(wrong->core().Count()), 107);
    // The exhibit opened from the wrong answers returns to them.
    for (int i = 0; i < 107 && !wrong->core().ExhibitVisible(); ++i) wrong->cmdNextQ->click();
    QVERIFY(wrong->Picture1->isVisible());
    wrong->Picture1->click();
    QVERIFY(program_->Exhibit() && program_->Exhibit()->isVisible() && !wrong->isVisible());
    program_->Exhibit()->Command1->click();
    QVERIFY(wrong->isVisible());
    QTRY_VERIFY(!program_->Exhibit());
    wrong->cmdScoreRep->click();
    QVERIFY(score->isVisible());
    QCOMPARE(score->lblScoreObtained->text(), QStringLiteral("9/1000"));

    // Leaving the score sheet returns to the main window with ExamMode 0. The query checks that no
    // choice is left ticked in the exam table.
    score->CmdExit->click();
    QTRY_VERIFY(!program_->ScoreSheet());
    QVERIFY(main->isVisible());
    QCOMPARE(program_->state.ExamMode, 0);
    QCOMPARE(db_->Scalar("SELECT COUNT(*) FROM IIS_Exam2 WHERE correctanswer1 + correctanswer2 + correctanswer3 + "
                         "correctanswer4 > 0")->Int(),
             0);
  }

  // The test is skipped when there is no session bus or another process owns the service name.
  // Otherwise the fake is exported at the path CreateSimulator calls. An empty returned string
  // means success, and a refused call gives a message containing "cannot start".
  void theSimulatorMenuCreatesTheRunningSimulator() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) QSKIP("no session bus: run under dbus-run-session");
    if (!bus.registerService(shell::ui::kClsMainService)) QSKIP("a simulator already owns this session bus");
    FakeSimulator fake;
    QVERIFY(bus.registerObject(shell::ui::kClsMainPath, &fake, QDBusConnection::ExportScriptableSlots));
    QCOMPARE(CreateSimulator(), QString());
    QCOMPARE(fake.creations, 1);
    fake.refuse = true;
    QVERIFY(CreateSimulator().contains(QStringLiteral("cannot start")));
    // Unregistering frees the name for later runs on the same bus.
    bus.unregisterObject(shell::ui::kClsMainPath);
    bus.unregisterService(shell::ui::kClsMainService);
  }

  // An empty name is answered, then Escape on the card closes it. QPointer turns null once the
  // card is deleted, and no exam window is made.
  void aKeyOnTheCardAbandonsTheStart() {
    AnswerInputBox(QString());
    program_->MainWindow()->mnuExamsub[0]->trigger();
    QPointer<frmSplash> card = program_->Splash();
    QVERIFY(card);
    QTest::keyClick(card->Text1, Qt::Key_Escape);
    QTRY_VERIFY(!card);
    QVERIFY(!program_->ExamWindow());
  }

  // The same review window is reused: after two Next clicks it shows record 3, and reopening from
  // the menu starts it again at record 1.
  void reviewsAndHelpReturnToTheMainWindow() {
    program_->MainWindow()->menuFileSubExam[0]->trigger();
    AnswerKeyWindow* review = program_->Review(1);
    QVERIFY(review->isVisible());
    QCOMPARE(program_->state.ExamMode, 11);
    review->CmdNextQ->click();
    review->CmdNextQ->click();
    QCOMPARE(review->LblRec_Count->text(), QStringLiteral("3"));
    review->cmdEnd->click();
    QVERIFY(!review->isVisible());
    QVERIFY(program_->MainWindow()->isVisible());
    program_->MainWindow()->menuFileSubExam[0]->trigger();
    QCOMPARE(review->LblRec_Count->text(), QStringLiteral("1"));

    // Help menu index 2 opens help page 3.
    program_->MainWindow()->mnuHelp[2]->trigger();
    HelpPage* page = program_->Help(3);
    QCOMPARE(page->windowTitle(), QStringLiteral("Read Me"));
    QVERIFY(page->text->toPlainText().contains(QStringLiteral("Distribution License")));
    page->Command1->click();
    QVERIFY(!page->isVisible());
  }

  void theAboutBoxClosesOnEscape() {
    program_->MainWindow()->mnuHelpsubCertification->trigger();
    // The about box is looked up as a child of the main window. Since Escape may either hide it or
    // delete it, the check accepts both.
    QPointer<frmAbout> about = program_->MainWindow()->findChild<frmAbout*>();
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("About Vantry"));
    QCOMPARE(about->lblVersion->text(), QStringLiteral("Version 4.1.0"));
    QTest::keyClick(about, Qt::Key_Escape);
    QTRY_VERIFY(!about || !about->isVisible());
  }

  // Left moves the caret into the typed word, yet Return still submits the whole line "enable".
  // The caret then sits just before the final newline, at size - 1.
  void theLabConsoleTakesTypedCommands() {
    program_->OpenLabMenu();
    QVERIFY(program_->LabMenu()->isVisible());
    program_->lab.SelectedSublab = "R1 host name and passwords";
    program_->OpenLabConsole();
    LabConsoleWindow* console = program_->LabConsole();
    QVERIFY(console);
    QCOMPARE(console->txtRC->toPlainText(), QStringLiteral("press enter to begin"));
    QTest::keyClick(console->txtRC, Qt::Key_Return);
    QTest::keyClicks(console->txtRC, QStringLiteral("enable"));
    QTest::keyClick(console->txtRC, Qt::Key_Left);
    QTest::keyClick(console->txtRC, Qt::Key_Return);
    QVERIFY(console->txtRC->toPlainText().endsWith(QStringLiteral("R1>enable\nR1#\n")));
    QCOMPARE(console->txtRC->textCursor().position(), console->txtRC->toPlainText().size() - 1);

    // The card is built from the Program with the sublab chosen above, printed as text to a PDF,
    // and deleted at the end of the test.
    auto* card = new frmFlashCard(*program_);
    QCOMPARE(card->Label1->text(), QStringLiteral("Passwords on a router"));
    QString pdf = home_.filePath("card.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    PrintText(card->TextToPrint(), printer);
    QVERIFY(IsPdf(pdf));
    delete card;
  }

  // The console is disabled while its network diagram is open; closing it
  // then (by its close box) used to leave the diagram working on a deleted
  // console, and Select & Exit crashed the program.
  void theConsoleStaysOpenWhileItsDiagramIsOpen() {
    program_->OpenLabMenu();
    program_->lab.SelectedSublab = "RIP between R1 and R2";
    program_->OpenLabConsole();
    QPointer<LabConsoleWindow> console = program_->LabConsole();
    QVERIFY(console);
    console->cmdShowNetDgm->click();
    frmLabNetDgm* diagram = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<frmLabNetDgm*>(w); d && d->isVisible()) diagram = d;
    QVERIFY(diagram);
    QVERIFY(!console->isEnabled());

    // close() returns false while the diagram is open. Flushing DeferredDelete makes any pending
    // deleteLater run, so the QPointer would show a deletion.
    QVERIFY(!console->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(console);
    QVERIFY(console->isVisible());

    // Closing the diagram re-enables the console, after which a close succeeds and the flushed
    // deletion clears the QPointer.
    diagram->Command1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(console);
    QVERIFY(console->isEnabled());
    QVERIFY(console->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!console);
  }
};

// QTEST_MAIN creates the QApplication and runs every private slot, with init and cleanup around
// each one.
QTEST_MAIN(ExamWindowsTest)
#include "ExamWindowsTest.moc"
