// The practice-exam windows on the offscreen platform: the road of an exam
// from the menu to the score sheet and back, printing to PDF, and typing in
// the lab console.
#include <QtTest/qtestspontaneevent.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <optional>

#include "StartProgram.h"
#include "common/Paths.h"
#include "common/SimulatorBus.h"
#include "exam/QuestionDb.h"
#include "exam/ui/ExamWindows.h"
#include "exam/ui/HelpWindows.h"
#include "exam/ui/LabWindows.h"
#include "exam/ui/Logo.h"
#include "exam/ui/MainWindow.h"
#include "exam/ui/Printing.h"
#include "exam/ui/Program.h"
#include "exam/ui/QuestionView.h"
#include "exam/ui/ReviewWindows.h"
#include "exam/ui/ScoreWindow.h"
#include "exam/ui/Simulator.h"
#include "exam/ui/StartWindows.h"
#include "support/TestDb.h"

using namespace exam::ui;

// Stands in for the simulator on the session bus.
class FakeSimulator : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kestrine.Pellomar.clsMain")
 public:
  int creations = 0;
  bool refuse = false;
 public slots:
  Q_SCRIPTABLE void Create() {
    ++creations;
    if (refuse) sendErrorReply(QDBusError::Failed, QStringLiteral("no database"));
  }
};

class ExamWindowsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  std::optional<common::Db> db_;
  std::unique_ptr<Program> program_;

  // Answers the next input box with `text`.
  static void AnswerInputBox(const QString& text) {
    // The check is queued with a zero timer because triggering the menu item blocks in the input
    // dialog's own event loop, and the lambda only runs once that loop spins. A failing QCOMPARE
    // returns from the lambda alone, so on a mismatch the dialog is left unanswered.
    QTimer::singleShot(0, [text] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QInputDialog*>(w); box && box->isVisible()) {
          // The prompt and its default text are checked before being replaced, so a changed prompt
          // fails the test that starts the exam.
          QCOMPARE(box->labelText(), QStringLiteral("Please Type your Name"));
          QCOMPARE(box->textValue(), QStringLiteral("Candidate's Name"));
          box->setTextValue(text);
          box->accept();
        }
    });
  }

  // Closes the next message box; records its text and the window it belongs to.
  struct Message {
    QString text;
    QPointer<QWidget> owner;
  };
  // Must be called before the action that opens the modal box. The queued lambda keeps the raw
  // pointer, which stays valid because it runs inside that action's modal loop, while the caller's
  // Message is still in scope.
  static void CloseMessage(Message* seen) {
    QTimer::singleShot(0, [seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      seen->text = box->text();
      // window() climbs from the box's parent to its top-level window, so the lab tests can
      // compare the owner with the diagram or the console itself; a box without a parent records
      // null.
      seen->owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
      box->accept();
    });
  }

  // Clicks the console's diagram button and returns the first visible diagram among the top-level
  // windows, or null when none shows; this relies on the diagram opening without a blocking loop.
  static LabDiagramWindow* OpenDiagram(LabConsoleWindow* console) {
    console->cmdShowNetDgm->click();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<LabDiagramWindow*>(w); d && d->isVisible()) return d;
    return nullptr;
  }

  // The label's pixmap is compared with the logo file after converting the file to the pixmap's
  // pixel format, so a mere format difference does not fail; a missing label or an unreadable file
  // gives false.
  static bool ShowsVantryLogo(QWidget* window) {
    auto* logo = window->findChild<QLabel*>(QStringLiteral("Picture1"));
    QImage expected(QString::fromStdString(VantryLogoFile().string()));
    return logo && !expected.isNull() &&
           logo->pixmap().toImage() == expected.convertToFormat(logo->pixmap().toImage().format());
  }

  static bool IsPdf(const QString& file) {
    QFile f(file);
    // The header and a size above 1000 bytes are both required, so a file that only begins a PDF
    // and holds no page content does not count as printed.
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-" && f.size() > 1000;
  }

  // The text a PDF holds, as a reader copying it out would get it.
  static QString PdfText(const QString& file) {
    QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // On a missing tool the text is empty, so every later containment check fails, with this
    // warning in the log explaining why.
    if (tool.isEmpty()) {
      qWarning("pdftotext is not installed (poppler-utils; scripts/setup installs it)");
      return {};
    }
    QProcess run;
    // "-layout" keeps the printed columns apart, and "-" sends the text to standard output. A run
    // past 30 seconds or a nonzero exit status also yields empty text.
    run.start(tool, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!run.waitForFinished(30000) || run.exitCode() != 0) return {};
    return QString::fromUtf8(run.readAllStandardOutput());
  }

  // Prints through the print dialog that `press` opens, choosing a PDF
  // file as a user would in the dialog.
  static void PrintToPdfThroughDialog(QAbstractButton* press, const QString& pdf) {
    // `seen` can be captured by reference because click() runs the print dialog's modal loop, so
    // the lambda has finished before this function returns; `seen` still false afterwards means no
    // print dialog was modal when the timer fired.
    bool seen = false;
    QTimer::singleShot(0, [&seen, pdf] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      seen = true;
      // The file name field and the printer list are looked up by their object names among the
      // dialog's children, as a user would reach them by hand.
      auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
      QVERIFY2(file, "the print dialog shows no file name");
      auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
      if (printers) printers->setCurrentIndex(printers->count() - 1);  // "Print to File (PDF)" comes last
      file->setText(pdf);
      dialog->accept();
    });
    press->click();
    QVERIFY(seen);
  }

  // The message box now open over `owner` (opened without blocking).
  static QMessageBox* OpenBox(QWidget* owner) {
    // Only boxes parented to `owner` are found, and only the first visible one is returned. This
    // suits boxes opened without a modal loop, where the click that opens them returns at once.
    for (auto* box : owner->findChildren<QMessageBox*>())
      if (box->isVisible()) return box;
    return nullptr;
  }

  // Starts exam `exam` as a candidate does, up to its first question.
  ExamWindow* StartExam(int exam) {
    AnswerInputBox(QStringLiteral("Ada"));
    // `exam` is 1-based and indexes the menu with exam - 1. The name prompt is answered through a
    // queued timer, and the result is null if any step fails to reach the exam window.
    program_->Main()->mnuExamsub[exam - 1]->trigger();
    program_->Splash()->Command1->click();
    program_->Rules()->OKButton->click();
    return program_->Exam();
  }

  // Every push button of `window` carries an access key of its own.
  static void CheckAccessKeys(QWidget* window, const char* name) {
    // Maps each access key to the text of the first button that took it, so a clash can name both
    // buttons.
    QMap<QString, QString> owners;
    for (auto* b : window->findChildren<QPushButton*>()) {
      // mnemonic() yields the Alt sequence of the character after "&" in the text, and an empty
      // sequence when the text has none.
      QString key = QKeySequence::mnemonic(b->text()).toString();
      QVERIFY2(!key.isEmpty(), qPrintable(QStringLiteral("%1: \"%2\" has no access key").arg(name, b->text())));
      QVERIFY2(
          !owners.contains(key),
          qPrintable(
              QStringLiteral("%1: %2 is taken by \"%3\" and \"%4\"").arg(name, key, owners.value(key), b->text())));
      owners.insert(key, b->text());
    }
    // A window without push buttons fails here, so checking the wrong window cannot pass with
    // nothing to check.
    QVERIFY(!owners.isEmpty());
  }

  // The close box and Alt+F4 reach a window as a close event from the
  // window system.
  static void CloseByWindowManager(QWidget* window) {
    QCloseEvent close;
    // A spontaneous close event is what the code under test sees from the close box or Alt+F4, and
    // spontaneous() lets it tell that apart from a close() made by the program.
    QSpontaneKeyEvent::setSpontaneous(&close);
    // (sendEvent would mark it as sent by the program.)
    qApp->notify(window, &close);
  }

  // Keys go to the active window, as on a desktop where the window in
  // front has the keyboard.
  static bool Active(QWidget* window) {
    // The wait returns false on timeout, and each caller wraps it in QVERIFY so keys are never
    // sent to a window that lacks focus.
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
  }

  // Where each button of `buttons` sits in its window.
  static QList<QRect> Places(const QList<QPushButton*>& buttons) {
    // Pending events are processed first, so layout changes from the question just shown are
    // applied before any geometry is read. Each rectangle is mapped to its window's origin, which
    // makes the lists comparable between questions.
    QCoreApplication::processEvents();
    QList<QRect> places;
    for (auto* b : buttons) places.append(QRect(b->mapTo(b->window(), QPoint(0, 0)), b->size()));
    return places;
  }

 private slots:
  // Runs before every test slot: StartProgram sets up the program's home in home_, opens the test
  // database into db_ and returns the program.
  void init() { program_ = examuitest::StartProgram(home_, db_); }
  void cleanup() {
    // The program is released before the database, so none of its windows outlives the database it
    // was started on.
    program_.reset();
    db_.reset();
  }

  void anExamGoesFromTheMenuToTheScoreSheetAndBack() {
    MainWindow* main = program_->Main();
    QCOMPARE(main->windowTitle(), QStringLiteral("Quorvex"));
    AnswerInputBox(QStringLiteral("Ada"));
    // The second exam item; the state must then read Exam2 and carry the name given in the prompt.
    main->mnuExamsub[1]->trigger();
    QCOMPARE(program_->state.ExamMode, exam::Mode::Exam2);
    QCOMPARE(program_->state.CandidateName, std::string("Ada"));
    QVERIFY(program_->Splash() && program_->Splash()->isVisible());
    // The card shows the number of questions, which is 108 here.
    QCOMPARE(program_->Splash()->Text6->text(), QStringLiteral("108"));
    QCOMPARE(program_->Splash()->lblExamNumber->text(), QStringLiteral("Exam #2"));
    program_->Splash()->Command1->click();
    QVERIFY(program_->Rules()->isVisible());
    program_->Rules()->OKButton->click();
    ExamWindow* examWindow = program_->Exam();
    QVERIFY(examWindow && examWindow->isVisible());
    QVERIFY(!main->isVisible());
    QCOMPARE(examWindow->windowTitle(), QStringLiteral("Exam #2"));
    QCOMPARE(examWindow->LblRec_Count->text(), QStringLiteral("1"));

    // Answer the first question right through its controls.
    auto& q = examWindow->core().Current();
    // Reads the four answer flags of the question in view. Every flagged choice is clicked, as
    // option buttons or as check boxes depending on the question's kind, so the first question is
    // answered right and all the others stay unanswered.
    auto key = db_->Query(
        "SELECT correctanswer1, correctanswer2, correctanswer3, correctanswer4 FROM IIS_Exam22 WHERE ID = ?", {q.id});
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
    // End Exam opens its question without blocking, so the box is found among the window's
    // children and answered with Yes.
    QMessageBox* question = OpenBox(examWindow);
    QVERIFY(question);
    question->button(QMessageBox::Yes)->click();
    // The exam window is removed only after the click returns, so the test waits until Program no
    // longer holds it.
    QTRY_VERIFY(!program_->Exam());

    ScoreWindow* score = program_->ScoreSheet();
    QVERIFY(score && score->isVisible());
    QCOMPARE(score->lblScoreObtained->text(), QStringLiteral("9/1000"));
    QCOMPARE(score->lblPassScore->text(), QStringLiteral("849/1000"));
    QCOMPARE(score->lblCandName->text(), QStringLiteral("Ada"));
    QCOMPARE(score->lblExamNumber->text(), QStringLiteral("Exam #2"));
    QCOMPARE(score->Label1->text(), QStringLiteral("Please try again!"));
    // The results table has one row for each row of the cat table.
    QCOMPARE(score->results->rowCount(), static_cast<int>(db_->Scalar("SELECT COUNT(*) FROM cat")->Int()));
    QCOMPARE(score->results->horizontalHeaderItem(1)->text(), QStringLiteral("Objective"));
    QCOMPARE(score->results->horizontalHeaderItem(2)->text(), QStringLiteral("Answered right"));
    QCOMPARE(score->results->horizontalHeaderItem(3)->text(), QStringLiteral("%"));
    QVERIFY(score->results->item(0, 2)->text().contains(QStringLiteral(" right of ")));
    QVERIFY(ShowsVantryLogo(score));

    // The score sheet prints as text that a PDF reader finds again.
    QString pdf = home_.filePath("score.pdf");
    PrintToPdfThroughDialog(score->cmdPrint, pdf);
    QVERIFY(IsPdf(pdf));
    QString printed = PdfText(pdf);
    // Both the printed text and each expected string are simplified, because the layout mode
    // spreads words with varying runs of blanks.
    for (const QString& expected :
         {QStringLiteral("Vantry Practice Exam - Exam #2"), QStringLiteral("Ada"), score->lblExamDate->text(),
          QStringLiteral("Your Score:  9/1000"), QStringLiteral("Pass Score:  849/1000"),
          QStringLiteral("Please try again!"), score->results->item(0, 1)->text(), score->results->item(0, 2)->text()})
      QVERIFY2(printed.simplified().contains(expected.simplified()),
               qPrintable(expected + QStringLiteral(" not in:\n") + printed));

    score->CmdAnswers->click();
    WrongAnswerWindow* wrong = program_->WrongAnswers(2);
    QVERIFY(wrong && wrong->isVisible() && !score->isVisible());
    QCOMPARE(wrong->windowTitle(), QStringLiteral("Exam #2 wrong answers"));
    // With one question answered right, 107 of the 108 are listed among the wrong answers.
    QCOMPARE(int(wrong->core().Count()), 107);
    // Print Question prints the question in view, its choices and the exam.
    QString question1 = home_.filePath("question.pdf");
    PrintToPdfThroughDialog(wrong->cmdPrintQ, question1);
    printed = PdfText(question1);
    // Only the first 40 characters of the question's first line are sought, so the PDF's own line
    // breaks further along do not matter.
    QString firstLine = wrong->Text1->toPlainText().section(QLatin1Char('\n'), 0, 0).simplified();
    for (const QString& expected : {QStringLiteral("Exam #2 wrong answers"), firstLine.left(40),
                                    QStringLiteral("(correct)"), QStringLiteral("Explanation:")})
      QVERIFY2(printed.simplified().contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + printed));
    // The exhibit opened from the wrong answers returns to them.
    for (int i = 0; i < 107 && !wrong->core().ExhibitVisible(); ++i) wrong->cmdNextQ->click();
    QVERIFY(wrong->Picture1->isVisible());
    // The exhibit takes the place of the wrong answers window, and its Command1 brings that window
    // back. The exhibit is deleted later, hence the wait.
    wrong->Picture1->click();
    QVERIFY(program_->Exhibit() && program_->Exhibit()->isVisible() && !wrong->isVisible());
    program_->Exhibit()->Command1->click();
    QVERIFY(wrong->isVisible());
    QTRY_VERIFY(!program_->Exhibit());
    wrong->cmdScoreRep->click();
    QVERIFY(score->isVisible());
    QCOMPARE(score->lblScoreObtained->text(), QStringLiteral("9/1000"));

    // Exit removes the score sheet, shows the main window again and clears the exam mode.
    score->CmdExit->click();
    QTRY_VERIFY(!program_->ScoreSheet());
    QVERIFY(main->isVisible());
    QCOMPARE(program_->state.ExamMode, exam::Mode::None);
    // After exit, no row of IIS_Exam2 may have any of its four answer flags set.
    QCOMPARE(db_->Scalar("SELECT COUNT(*) FROM IIS_Exam2 WHERE correctanswer1 + correctanswer2 + correctanswer3 + "
                         "correctanswer4 > 0")
                 ->Int(),
             0);
  }

  // End Exam, the close box and Alt+F4 (the window manager's close) ask
  // first; No goes back to the same question with the clock running.
  void endingTheExamAsksNamingTheUnansweredQuestions() {
    // Only question 1 gets an answer, and two Next clicks leave question 3 in view. The message
    // therefore lists 107 unanswered questions, the first 20 by number (2 to 21) and the other 87
    // as a count.
    ExamWindow* examWindow = StartExam(1);
    QVERIFY(examWindow);
    examWindow->view->check[0]->click();
    if (examWindow->core().UseOptionButtons()) examWindow->view->option[1]->click();
    examWindow->CmdNextQ->click();
    examWindow->CmdNextQ->click();

    struct Way {
      const char* name;
      std::function<void()> end;
    };
    // The same box must come from the button, from its Alt+E access key and from a close by the
    // window system.
    const Way ways[] = {
        {"End Exam", [examWindow] { examWindow->cmdEndExam->click(); }},
        {"Alt+E",
         [examWindow] {
           QVERIFY(Active(examWindow));
           QTest::keyClick(examWindow, Qt::Key_E, Qt::AltModifier);
         }},
        {"close box or Alt+F4", [examWindow] { CloseByWindowManager(examWindow); }},
    };
    for (const auto& way : ways) {
      way.end();

      // The wait covers Alt+E, whose click comes only after the button's press animation.
      QTRY_VERIFY2(OpenBox(examWindow), way.name);
      QMessageBox* question = OpenBox(examWindow);
      QCOMPARE(question->icon(), QMessageBox::Question);
      QVERIFY2(
          question->text().startsWith(QStringLiteral(
              "You have not answered 107 of the 108 questions (numbers 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, "
              "15, 16, 17, 18, 19, 20, 21 and 87 more).")),
          qPrintable(question->text()));
      QVERIFY(question->text().contains(QStringLiteral("End the exam and score it now?")));
      // No is the default, so a stray Return keeps the exam going.
      QCOMPARE(question->defaultButton(), question->button(QMessageBox::No));
      question->button(QMessageBox::No)->click();
      // Deferred deletions are run first, so an exam window that No had scheduled for deletion
      // would already be gone when it is compared.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY2(program_->Exam() == examWindow && examWindow->isVisible(), way.name);
      QVERIFY(!program_->ScoreSheet());
      QCOMPARE(examWindow->LblRec_Count->text(), QStringLiteral("3"));
      QVERIFY(examWindow->core().ClockRunning());
    }

    // Answered all but one: the question names that one.
    examWindow->cmdPrevQ->click();
    examWindow->cmdPrevQ->click();
    for (int i = 0; i < 108; ++i) {
      if (examWindow->LblRec_Count->text() != QStringLiteral("5")) {
        if (examWindow->core().UseOptionButtons())
          examWindow->view->option[2]->click();
        else
          examWindow->view->check[2]->click();
      }
      examWindow->CmdNextQ->click();
    }
    examWindow->cmdEndExam->click();
    QMessageBox* question = OpenBox(examWindow);
    QVERIFY(question);
    QVERIFY2(question->text().startsWith(QStringLiteral("You have not answered 1 of the 108 questions (number 5).")),
             qPrintable(question->text()));
    question->button(QMessageBox::Yes)->click();
    QTRY_VERIFY(!program_->Exam());
    QVERIFY(program_->ScoreSheet() && program_->ScoreSheet()->isVisible());
  }

  // The clock at zero says so over the exam, whatever window is in front
  // and even with the end question open, and only then shows the score.
  void timeUpIsToldBeforeTheScoreSheet() {
    ExamWindow* examWindow = StartExam(3);
    QVERIFY(examWindow);
    // Moves to the first question with an exhibit, so the exhibit button is shown while the clock
    // runs down.
    for (int i = 0; i < 108 && !examWindow->Picture1->isVisible(); ++i) examWindow->CmdNextQ->click();
    QVERIFY(examWindow->Picture1->isVisible());
    // 7199 ticks leave one second on the clock, which the label check confirms.
    for (int s = 0; s < 120 * 60 - 1; ++s) examWindow->Tick();
    QCOMPARE(examWindow->lblClock->text(), QStringLiteral("00:00:01"));
    examWindow->cmdEndExam->click();
    // QPointer turns null once the box is deleted, which the wait below relies on.
    QPointer<QMessageBox> question = OpenBox(examWindow);
    QVERIFY(question);
    // The exhibit cannot open under the question; the last second runs out
    // with it open.
    examWindow->Tick();
    QTRY_VERIFY(!question);
    QMessageBox* timeUp = OpenBox(examWindow);
    QVERIFY(timeUp);
    QCOMPARE(timeUp->text(), QStringLiteral("Time is up. The exam ends here and your answers are scored now."));
    QVERIFY(examWindow->isVisible());
    // The score sheet must not appear until the time-up box is answered.
    QVERIFY(!program_->ScoreSheet());
    timeUp->accept();
    QTRY_VERIFY(!program_->Exam());
    QVERIFY(program_->ScoreSheet() && program_->ScoreSheet()->isVisible());
    QCOMPARE(program_->ScoreSheet()->lblExamNumber->text(), QStringLiteral("Exam #3"));

    // With the exhibit in front the message comes over the exam window.
    program_->ScoreSheet()->CmdExit->click();
    examWindow = StartExam(1);
    for (int i = 0; i < 108 && !examWindow->Picture1->isVisible(); ++i) examWindow->CmdNextQ->click();
    examWindow->Picture1->click();
    QVERIFY(program_->Exhibit() && !examWindow->isVisible());
    // This time all 7200 ticks run with the exhibit in front. The exam window must be shown again
    // under the time-up box, and the exhibit goes away.
    for (int s = 0; s < 120 * 60; ++s) examWindow->Tick();
    timeUp = OpenBox(examWindow);
    QVERIFY(timeUp && examWindow->isVisible());
    QTRY_VERIFY(!program_->Exhibit());
    QVERIFY(!program_->ScoreSheet());
    // Escape on the time-up box also leads on to the score sheet.
    QTest::keyClick(timeUp, Qt::Key_Escape);
    QTRY_VERIFY(!program_->Exam());
    QVERIFY(program_->ScoreSheet());
  }

  // The bottom buttons stand in the same places whether or not the
  // question in view has an exhibit.
  void theButtonsKeepTheirPlacesWithOrWithoutAnExhibit() {
    ExamWindow* examWindow = StartExam(1);
    const QList<QPushButton*> examButtons = {examWindow->Command1, examWindow->cmdPrevQ, examWindow->CmdNextQ,
                                             examWindow->cmdEndExam};
    // Each optional keeps the button places from the last question seen with or without an
    // exhibit. The loop stops as soon as both are filled, and fails if the exam has no question of
    // one kind.
    std::optional<QList<QRect>> with, without;
    for (int i = 0; i < 108 && !(with && without); ++i) {
      (examWindow->Picture1->isVisible() ? with : without) = Places(examButtons);
      examWindow->CmdNextQ->click();
    }
    QVERIFY(with && without);
    QCOMPARE(*with, *without);

    examWindow->cmdEndExam->click();
    OpenBox(examWindow)->button(QMessageBox::Yes)->click();
    QTRY_VERIFY(program_->ScoreSheet());
    // Exam 1 is scored with nothing answered, so its wrong answers list holds questions both with
    // and without exhibits to walk through.
    program_->ScoreSheet()->CmdAnswers->click();
    WrongAnswerWindow* wrong = program_->WrongAnswers(1);
    const QList<QPushButton*> wrongButtons = {wrong->cmdPrevQ, wrong->cmdNextQ, wrong->cmdPrintQ, wrong->cmdScoreRep};
    with.reset();
    without.reset();
    for (int i = 0; i < 108 && !(with && without); ++i) {
      (wrong->Picture1->isVisible() ? with : without) = Places(wrongButtons);
      wrong->cmdNextQ->click();
    }
    QVERIFY(with && without);
    QCOMPARE(*with, *without);

    // The first File exam item opens the answer key review of exam 1; the walk there is allowed up
    // to 200 steps.
    program_->Main()->menuFileSubExam[0]->trigger();
    AnswerKeyWindow* review = program_->Review(1);
    const QList<QPushButton*> reviewButtons = {review->cmdPrevQ, review->CmdNextQ, review->cmdEnd};
    with.reset();
    without.reset();
    for (int i = 0; i < 200 && !(with && without); ++i) {
      (review->Picture1->isVisible() ? with : without) = Places(reviewButtons);
      review->CmdNextQ->click();
    }
    QVERIFY(with && without);
    QCOMPARE(*with, *without);
  }

  // Every button of the exam, review, answer and exhibit windows has an
  // access key of its own, and the keys do what the buttons do.
  void everyButtonHasItsOwnAccessKey() {
    ExamWindow* examWindow = StartExam(2);
    CheckAccessKeys(examWindow, "exam");
    QVERIFY(Active(examWindow));
    // A button's access key clicks it after a short press animation.
    QTest::keyClick(examWindow, Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(!examWindow->core().ClockRunning());
    QCOMPARE(examWindow->LblPause->text(), QStringLiteral("Restart &Timer"));
    QTest::keyClick(examWindow, Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(examWindow->core().ClockRunning());
    QTest::keyClick(examWindow, Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(examWindow->LblRec_Count->text(), QStringLiteral("2"));

    // Alt+A opens the answer window, whose buttons are checked before its cmdEnd closes it.
    QTest::keyClick(examWindow, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(program_->Answer() && program_->Answer()->isVisible());
    CheckAccessKeys(program_->Answer(), "answer");
    program_->Answer()->cmdEnd->click();

    // The exam window is activated again because the answer window had held the keyboard.
    QVERIFY(Active(examWindow));
    for (int i = 0; i < 108 && !examWindow->Picture1->isVisible(); ++i) examWindow->CmdNextQ->click();
    // Alt+X opens the exhibit of the question in view, which the loop before has moved to.
    QTest::keyClick(examWindow, Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY(program_->Exhibit());
    QPointer<ExhibitWindow> exhibit = program_->Exhibit();
    QVERIFY(exhibit && exhibit->isVisible() && !examWindow->isVisible());
    CheckAccessKeys(exhibit, "exhibit");
    QVERIFY(Active(exhibit));
    // Escape closes the exhibit as Return does.
    QTest::keyClick(exhibit, Qt::Key_Escape);
    QTRY_VERIFY(!exhibit);
    QVERIFY(examWindow->isVisible());

    examWindow->cmdEndExam->click();
    OpenBox(examWindow)->button(QMessageBox::Yes)->click();
    QTRY_VERIFY(program_->ScoreSheet());
    ScoreWindow* score = program_->ScoreSheet();
    CheckAccessKeys(score, "score sheet");
    QVERIFY(Active(score));
    // On the score sheet Alt+V opens the wrong answers. There N and P move the position to 1 and
    // back to 0, and S returns to the score sheet.
    QTest::keyClick(score, Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(program_->WrongAnswers(2));
    WrongAnswerWindow* wrong = program_->WrongAnswers(2);
    QVERIFY(wrong && wrong->isVisible());
    CheckAccessKeys(wrong, "wrong answers");
    QVERIFY(Active(wrong));
    QTest::keyClick(wrong, Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(int(wrong->core().Position()), 1);
    QTest::keyClick(wrong, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(int(wrong->core().Position()), 0);
    QTest::keyClick(wrong, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(score->isVisible() && !wrong->isVisible());
    score->CmdExit->click();

    // The third File exam item opens the answer key of exam 3, whose buttons are checked as well.
    program_->Main()->menuFileSubExam[2]->trigger();
    CheckAccessKeys(program_->Review(3), "answer key");
  }

  void theSimulatorMenuCreatesTheRunningSimulator() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // CreateSimulator talks to the session bus, so without one the test is skipped rather than
    // failed.
    if (!bus.isConnected()) QSKIP("no session bus: run under dbus-run-session");
    // Owning the service name sends CreateSimulator's call to the fake; if another process owns
    // the name, the test is skipped.
    if (!bus.registerService(common::kSimulatorBusService)) QSKIP("a simulator already owns this session bus");
    FakeSimulator fake;
    // ExportScriptableSlots publishes only slots marked Q_SCRIPTABLE, which is how Create becomes
    // callable on the bus.
    QVERIFY(bus.registerObject(common::kSimulatorBusPath, &fake, QDBusConnection::ExportScriptableSlots));
    // An empty string means success, and exactly one Create call must have reached the fake.
    QCOMPARE(CreateSimulator(), QString());
    QCOMPARE(fake.creations, 1);
    fake.refuse = true;
    // With refuse set, the D-Bus error comes back as a message containing "cannot start".
    QVERIFY(CreateSimulator().contains(QStringLiteral("cannot start")));
    // The path and the name are released so a later run can register them again.
    bus.unregisterObject(common::kSimulatorBusPath);
    bus.unregisterService(common::kSimulatorBusService);
  }

  void cancelOnTheNamePromptStartsNoExam() {
    // Cancelling the name prompt must leave no card, no exam mode and the main window in view.
    QTimer::singleShot(0, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QInputDialog*>(w); box && box->isVisible()) box->reject();
    });
    program_->Main()->mnuExamsub[2]->trigger();
    QVERIFY(!program_->Splash());
    QCOMPARE(program_->state.ExamMode, exam::Mode::None);
    QVERIFY(program_->Main()->isVisible());
  }

  void tooFewQuestionsLeadBackToTheMainWindow() {
    // Deletes the row with the highest ID from IIS_Exam1, so exam 1 has fewer questions than it
    // asks for. The message comes up modally from the Rules OK, hence CloseMessage is queued
    // before that click.
    db_->Exec("DELETE FROM IIS_Exam1 WHERE ID = (SELECT MAX(ID) FROM IIS_Exam1)");
    AnswerInputBox(QStringLiteral("Ada"));
    program_->Main()->mnuExamsub[0]->trigger();
    program_->Splash()->Command1->click();
    Message seen;
    CloseMessage(&seen);
    program_->Rules()->OKButton->click();
    QCOMPARE(seen.text, QStringLiteral("Request is greated than the total number of records."));
    QVERIFY(!program_->Exam());
    QVERIFY(program_->Main()->isVisible());
    QVERIFY(!program_->Rules()->isVisible());
    QCOMPARE(program_->state.ExamMode, exam::Mode::None);
  }

  void aKeyOnTheCardAbandonsTheStart() {
    // The name prompt is accepted with empty text. An Escape typed on the card then closes it, and
    // QPointer shows its deletion.
    AnswerInputBox(QString());
    program_->Main()->mnuExamsub[0]->trigger();
    QPointer<TestInfoCard> card = program_->Splash();
    QVERIFY(card);
    QTest::keyClick(card->Text1, Qt::Key_Escape);
    QTRY_VERIFY(!card);
    QVERIFY(!program_->Exam());
  }

  void reviewsAndHelpReturnToTheMainWindow() {
    program_->Main()->menuFileSubExam[0]->trigger();
    AnswerKeyWindow* review = program_->Review(1);
    QVERIFY(review->isVisible());
    // Reviews set a mode of their own, here Review1.
    QCOMPARE(program_->state.ExamMode, exam::Mode::Review1);
    review->CmdNextQ->click();
    review->CmdNextQ->click();
    QCOMPARE(review->LblRec_Count->text(), QStringLiteral("3"));
    review->cmdEnd->click();
    QVERIFY(!review->isVisible());
    QVERIFY(program_->Main()->isVisible());
    program_->Main()->menuFileSubExam[0]->trigger();
    // The same review window comes back on the next trigger, restarted at question 1.
    QCOMPARE(review->LblRec_Count->text(), QStringLiteral("1"));

    // mnuHelp is 0-based while Help() is 1-based, so item 2 is help page 3.
    program_->Main()->mnuHelp[2]->trigger();
    HelpPage* page = program_->Help(3);
    QCOMPARE(page->windowTitle(), QStringLiteral("Read Me"));
    QVERIFY(page->text->toPlainText().contains(QStringLiteral("Distribution License")));
    page->Command1->click();
    QVERIFY(!page->isVisible());
    // The help pages lead to one another, to nothing outside the program.
    for (int p = 1; p <= 4; ++p) {
      program_->Main()->mnuHelp[p - 1]->trigger();
      QString html = program_->Help(p)->text->toHtml();
      int links = 0;
      auto it = QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).globalMatch(html);
      while (it.hasNext()) {
        QString target = it.next().captured(1);
        ++links;
        QVERIFY2(!target.contains(QStringLiteral(":")) && target.endsWith(QStringLiteral(".html")), qPrintable(target));
        // section(..., 0, -2) drops the last path part of help page 1's file, leaving its folder.
        QVERIFY(QFile::exists(HelpPageFile(1).section(QLatin1Char('/'), 0, -2) + QLatin1Char('/') + target));
      }
      QVERIFY(links >= 4);
      program_->Help(p)->Command1->click();
    }
  }

  void theAboutBoxClosesOnEscape() {
    program_->Main()->mnuHelpsubCertification->trigger();
    // The about box is found as a child of the main window, and after Escape it may be either
    // deleted or only hidden.
    QPointer<AboutBox> about = program_->Main()->findChild<AboutBox*>();
    QVERIFY(about);
    QVERIFY(ShowsVantryLogo(about));
    QCOMPARE(about->windowTitle(), QStringLiteral("About Vantry"));
    QCOMPARE(about->lblVersion->text(), QStringLiteral("Version 4.1.0"));
    QTest::keyClick(about, Qt::Key_Escape);
    QTRY_VERIFY(!about || !about->isVisible());
  }

  void theLabConsoleTakesTypedCommands() {
    program_->OpenLabMenu();
    QVERIFY(program_->LabMenu()->isVisible());
    // The sublab has to be chosen before the console opens, since OpenLabConsole starts on the
    // selected one.
    program_->lab.SelectedSublab = "R1 host name and passwords";
    program_->OpenLabConsole();
    LabConsoleWindow* console = program_->LabConsole();
    QVERIFY(console);
    QCOMPARE(console->txtRC->toPlainText(), QStringLiteral("press enter to begin"));
    QTest::keyClick(console->txtRC, Qt::Key_Return);
    QTest::keyClicks(console->txtRC, QStringLiteral("enable"));
    // The cursor is moved back into the typed word, and Return still sends the whole line;
    // afterwards it sits just before the final newline.
    QTest::keyClick(console->txtRC, Qt::Key_Left);
    QTest::keyClick(console->txtRC, Qt::Key_Return);
    QVERIFY(console->txtRC->toPlainText().endsWith(QStringLiteral("R1>enable\nR1#\n")));
    QCOMPARE(console->txtRC->textCursor().position(), console->txtRC->toPlainText().size() - 1);

    // The card is created here and deleted at the end of the test.
    auto* card = new FlashCardWindow(*program_, "R1 host name and passwords");
    QCOMPARE(card->Label1->text(), QStringLiteral("Passwords on a router"));
    // The cards line their columns up with blanks: every glyph of the font
    // in use is one width. (QFontInfo::fixedPitch() says no for some fonts
    // whose glyphs are all one width, such as Noto Sans Mono.)
    QFontMetrics metrics(card->rtfData->font());
    // The narrowest and widest letters must have equal advances, one at a time and four at a time,
    // so fractional differences that add up are caught too.
    QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiii")), metrics.horizontalAdvance(QStringLiteral("WWWW")));
    QVERIFY(ShowsVantryLogo(console));
    QString pdf = home_.filePath("card.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // PrintText returns whether printing succeeded, which the unwritable path below must turn into
    // false.
    QVERIFY(PrintText(card->TextToPrint(), printer));
    QVERIFY(IsPdf(pdf));
    // A file that cannot be written is a failure, not a print.
    QPrinter nowhere(QPrinter::HighResolution);
    nowhere.setOutputFormat(QPrinter::PdfFormat);
    nowhere.setOutputFileName(home_.filePath("no such folder/card.pdf"));
    QVERIFY(!PrintText(card->TextToPrint(), nowhere));
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QByteArray bytes = printed.readAll();
    // The PDF names the font without blanks, and without the foundry that
    // a family offered by two foundries carries ("Nimbus Mono PS [urw]").
    QString family = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
    family.remove(QRegularExpression(QStringLiteral(R"(\s*\[[^]]*\]$)"))).remove(QLatin1Char(' '));
    QVERIFY2(bytes.contains(family.toLatin1()), qPrintable(family));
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
    // While the diagram is open, the console must be disabled.
    console->cmdShowNetDgm->click();
    LabDiagramWindow* diagram = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<LabDiagramWindow*>(w); d && d->isVisible()) diagram = d;
    QVERIFY(diagram);
    QVERIFY(!console->isEnabled());

    // close() returns false because the console refuses to close; after the deferred deletions
    // run, the QPointer proves the console is still alive and shown.
    QVERIFY(!console->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(console);
    QVERIFY(console->isVisible());

    // Command1 closes the diagram and enables the console again, after which close() succeeds and
    // the console is deleted.
    diagram->Command1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(console);
    QVERIFY(console->isEnabled());
    QVERIFY(console->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!console);
  }

  // A message during a guided lab belongs to the lab window in front: it
  // used to raise the maximized main window over the lab, and after Select
  // & Exit the typed commands went to the main window.
  void aLabMessageLeavesTheLabInFrontWithTheConsoleFocused() {
    // The main window is maximized so that raising it would cover the lab windows.
    program_->Main()->showMaximized();
    program_->OpenLabMenu();
    program_->lab.SelectedSublab = "RIP between R1 and R2";
    program_->OpenLabConsole();
    QPointer<LabConsoleWindow> console = program_->LabConsole();
    QVERIFY(console);
    // Return starts the console session before the diagram is opened.
    QTest::keyClick(console->txtRC, Qt::Key_Return);

    Message seen;
    LabDiagramWindow* diagram = OpenDiagram(console);
    QVERIFY(diagram);
    // A device without "*" is refused by a message over the diagram, and
    // changes nothing.
    diagram->Combo1->setCurrentIndex(diagram->Combo1->findText(QStringLiteral("R2")));
    CloseMessage(&seen);
    diagram->Command1->click();
    QCOMPARE(seen.text, QStringLiteral("Please select appropriate device (denoted by *)\n\nInstruction 1 is not done "
                                       "yet: it ends at the (config)# prompt."));
    QCOMPARE(seen.owner.data(), static_cast<QWidget*>(diagram));
    QCOMPARE(program_->lab.CurLabDevice, std::string("R1"));

    // R1* is accepted and the diagram closes. The console must then be the active window with
    // txtRC focused, and keys typed into whatever widget has focus prove that.
    diagram->Combo1->setCurrentIndex(diagram->Combo1->findText(QStringLiteral("R1*")));
    diagram->Command1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(console.data()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(console->txtRC));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("enable"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(console->txtRC->toPlainText().endsWith(QStringLiteral("R1>enable\nR1#\n")));

    // A message of the console itself stays over the console.
    program_->lab.SelectedSublab = "Switch set-up from the console menu";
    console->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program_->OpenLabConsole();
    console = program_->LabConsole();
    CloseMessage(&seen);
    QTest::keyClicks(console->txtRC, QStringLiteral("m"));
    QTest::keyClick(console->txtRC, Qt::Key_Return);
    QCOMPARE(seen.text, QStringLiteral("Enter Command Line Interface"));
    QCOMPARE(seen.owner.data(), static_cast<QWidget*>(console.data()));
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(console.data()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(console->txtRC));
  }

  // Closing the diagram by its close box changes nothing, whatever the list shows.
  void theDiagramsCloseBoxChangesNothing() {
    program_->OpenLabMenu();
    program_->lab.SelectedSublab = "RIP between R1 and R2";
    program_->OpenLabConsole();
    LabConsoleWindow* console = program_->LabConsole();
    QTest::keyClick(console->txtRC, Qt::Key_Return);
    QString before = console->txtRC->toPlainText();
    LabDiagramWindow* diagram = OpenDiagram(console);
    QVERIFY(diagram);
    // The choice is made and activated as a user's pick would be, but the diagram is then closed
    // by close() instead of Command1.
    diagram->Combo1->setCurrentIndex(diagram->Combo1->findText(QStringLiteral("R2")));
    emit diagram->Combo1->activated(diagram->Combo1->currentIndex());
    diagram->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Neither the device nor the host name changes, the console text stays as it was and the
    // console is enabled again.
    QCOMPARE(program_->lab.CurLabDevice, std::string("R1"));
    QCOMPARE(program_->lab.CurHostName, std::string("R1"));
    QCOMPARE(console->txtRC->toPlainText(), before);
    QVERIFY(console->isEnabled());
  }
};

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot, with init and
// cleanup around each one; the moc include is needed because both Q_OBJECT classes live in this
// .cpp file.
QTEST_MAIN(ExamWindowsTest)
#include "ExamWindowsTest.moc"
