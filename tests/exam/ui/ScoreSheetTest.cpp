// The score sheet read as a learner reads it: across, each objective's name
// with the figures on its own line, all of them in view, however its lists
// were scrolled. Run on the small screens a learner may have (800 by 600,
// 1024 by 768 at 125 %), offscreen and under a window manager.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

#include "StartProgram.h"
#include "exam/Scoring.h"
#include "exam/ui/ExamWindows.h"
#include "exam/ui/QuestionView.h"
#include "exam/ui/ScoreWindow.h"
#include "exam/ui/StartWindows.h"

using namespace exam::ui;

namespace {

struct Cell {
  QRect place;  // in the window's coordinates
  QString text;
};

// The cells of every list of `window` that lie across the line through the
// middle of `line` (in the window's coordinates), left to right. A cell
// partly out of its list's view is named in `faults`.
std::vector<Cell> ReadAcross(QWidget* window, QRect line, QStringList* faults) {
  std::vector<Cell> cells;
  for (QTableView* view : window->findChildren<QTableView*>()) {
    if (!view->isVisible()) continue;
    QWidget* port = view->viewport();
    int at = port->mapFrom(window, line.center()).y();
    if (!port->rect().contains(QPoint(0, at))) continue;
    for (int c = 0; c < view->model()->columnCount(); ++c) {
      if (view->isColumnHidden(c)) continue;
      QModelIndex index = view->indexAt(QPoint(view->columnViewportPosition(c) + view->columnWidth(c) / 2, at));
      if (!index.isValid()) continue;
      QRect cell = view->visualRect(index);
      if (!port->rect().contains(cell)) *faults << QStringLiteral("\"%1\" is cut").arg(index.data().toString());
      cells.push_back({QRect(port->mapTo(window, cell.topLeft()), cell.size()), index.data().toString()});
    }
  }
  std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.place.left() < b.place.left(); });
  return cells;
}

// Where the objective `name` is shown, in the window's coordinates; nothing
// when it is not wholly in view.
std::optional<QRect> PlaceOf(QWidget* window, const QString& name) {
  for (QTableView* view : window->findChildren<QTableView*>()) {
    if (!view->isVisible()) continue;
    QAbstractItemModel* model = view->model();
    for (int r = 0; r < model->rowCount(); ++r)
      for (int c = 0; c < model->columnCount(); ++c) {
        QModelIndex index = model->index(r, c);
        if (index.data().toString() != name) continue;
        QRect cell = view->visualRect(index);
        if (!view->viewport()->rect().contains(cell)) return std::nullopt;
        return QRect(view->viewport()->mapTo(window, cell.topLeft()), cell.size());
      }
  }
  return std::nullopt;
}

// Every objective of `sheet` in view, read across beside its own number and
// figures and nothing else's, each on the objective's own line; what
// differs, in `step`'s name.
QStringList Misread(QWidget* window, const exam::ScoreSheet& sheet, const QString& step) {
  QStringList faults;
  for (const auto& c : sheet.categories) {
    QString name = QString::fromStdString(c.description);
    std::optional<QRect> line = PlaceOf(window, name);
    if (!line) {
      faults << QStringLiteral("%1: \"%2\" is out of view").arg(step, name);
      continue;
    }
    QStringList expected{QString::number(c.catId + 1), name, QString::fromStdString(exam::RightOf(c)),
                         QString::number(c.percent)};
    QStringList cut;
    QStringList read;
    for (const Cell& cell : ReadAcross(window, *line, &cut)) {
      read << cell.text;
      if (cell.place.top() != line->top() || cell.place.bottom() != line->bottom())
        cut << QStringLiteral("\"%1\" is off the line of \"%2\"").arg(cell.text, name);
    }
    if (read != expected)
      faults << QStringLiteral("%1: reads \"%2\" where \"%3\"").arg(step, read.join(", "), expected.join(", "));
    for (const QString& what : cut) faults << step + QStringLiteral(": ") + what;
  }
  return faults;
}

// One turn of the mouse wheel, towards the end of the list for `down`, over
// `point` of `target`.
void Wheel(QWidget* target, QPoint point, bool down) {
  QWheelEvent turn(point, target->mapToGlobal(point), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &turn);
}

}  // namespace

class ScoreSheetTest : public QObject {
  Q_OBJECT

  QTemporaryDir home_;
  std::optional<common::Db> db_;
  std::unique_ptr<Program> program_;

  // Exam 1 taken with the first choice, and only that, on every question.
  ScoreWindow* EveryAnswerA() {
    program_->StartExam(1, QStringLiteral("Ada"));
    if (!program_->Splash()) return nullptr;
    program_->Splash()->Command1->click();
    program_->Rules()->OKButton->click();
    ExamWindow* exam = program_->Exam();
    if (!exam) return nullptr;
    for (std::size_t q = 0; q < exam->core().Count(); ++q) {
      if (exam->core().UseOptionButtons())
        exam->view->option[0]->click();
      else
        exam->view->check[0]->click();
      exam->CmdNextQ->click();
    }
    program_->EndExam();
    ScoreWindow* score = program_->ScoreSheet();
    return score && QTest::qWaitForWindowExposed(score) ? score : nullptr;
  }

 private slots:
  void init() { program_ = examuitest::StartProgram(home_, db_); }
  void cleanup() {
    program_.reset();
    db_.reset();
  }

  void everyObjectiveReadsBesideItsOwnFigures() {
    QPointer<ScoreWindow> score = EveryAnswerA();
    QVERIFY(score);
    const exam::ScoreSheet& sheet = score->sheet();
    QCOMPARE(int(sheet.categories.size()), 8);
    // The row first found misread, with the figures every answer A gives it.
    auto nat = std::find_if(sheet.categories.begin(), sheet.categories.end(),
                            [](const auto& c) { return c.description == "NAT and PAT"; });
    QVERIFY(nat != sheet.categories.end());
    QCOMPARE(exam::RightOf(*nat), std::string("4 right of 8"));
    QCOMPARE(nat->percent, 50);

    // The window settles on the screen before it is read.
    QStringList faults;
    bool settled =
        QTest::qWaitFor([&] { return (faults = Misread(score, sheet, QStringLiteral("opened"))).isEmpty(); }, 10000);
    Q_UNUSED(settled);  // what it misread is told with the rest

    // Two turns of the wheel each way over every column of every list.
    for (QTableView* view : score->findChildren<QTableView*>())
      for (int c = 0; c < view->model()->columnCount(); ++c) {
        QPoint point(view->columnViewportPosition(c) + view->columnWidth(c) / 2, view->viewport()->height() / 2);
        for (bool down : {true, false}) {
          for (int turn = 0; turn < 2; ++turn) Wheel(view->viewport(), point, down);
          faults << Misread(score, sheet, QStringLiteral("wheel %1 over column %2").arg(down ? "down" : "up").arg(c));
        }
      }
    // Every scroll bar, to its end and back.
    for (QScrollBar* bar : score->findChildren<QScrollBar*>()) {
      bar->triggerAction(QAbstractSlider::SliderToMaximum);
      faults << Misread(score, sheet, QStringLiteral("scroll bar at its end"));
      bar->triggerAction(QAbstractSlider::SliderToMinimum);
      faults << Misread(score, sheet, QStringLiteral("scroll bar at its start"));
    }
    for (const QString& fault : faults) qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), "objectives misread: see the warnings above");
  }
};

QTEST_MAIN(ScoreSheetTest)
#include "ScoreSheetTest.moc"
