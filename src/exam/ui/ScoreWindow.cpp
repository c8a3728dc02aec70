#include "exam/ui/ScoreWindow.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "exam/Printouts.h"
#include "exam/Scoring.h"
#include "exam/ui/Logo.h"
#include "exam/ui/Printing.h"
#include "exam/ui/Program.h"
#include "windows/WindowHelpers.h"

namespace exam::ui {

namespace {

QTableWidget* Grid(const QStringList& headings, QWidget* parent) {
  auto* grid = new QTableWidget(0, headings.size(), parent);
  grid->setHorizontalHeaderLabels(headings);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setStretchLastSection(true);
  return grid;
}

// The width that shows every column of `grid` whole, beside a vertical
// scroll bar.
int WidthOfColumns(QTableWidget* grid) {
  // Measured in the fonts and style the grid will be shown in.
  grid->ensurePolished();
  grid->horizontalHeader()->ensurePolished();
  int width = 2 * grid->frameWidth() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const QAbstractItemView* view = grid;
  for (int c = 0; c < grid->columnCount(); ++c)
    width += std::max(grid->horizontalHeader()->sectionSizeHint(c), view->sizeHintForColumn(c));
  return width;
}

}  // namespace

ScoreWindow::ScoreWindow(Program& program) : program_(program) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Score Sheet"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(224, 224, 224));
  setPalette(pal);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSize(12);
  font.setBold(true);
  setFont(font);

  sheet_ = exam::Scoring::Score(program.db, program.state);
  QDateTime now = QDateTime::currentDateTime();

  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  head->addWidget(VantryLogo(this));
  lblExamTitle = new QLabel(QString::fromStdString(sheet_.examTitle), this);
  lblExamTitle->setAlignment(Qt::AlignCenter);
  head->addWidget(lblExamTitle, 1);
  lblExamNumber = new QLabel(QString::fromStdString(ExamName(ExamOf(program.state.ExamMode))), this);
  head->addWidget(lblExamNumber);
  layout->addLayout(head);

  auto* facts = new QGridLayout;
  lblCandName = new QLabel(QString::fromStdString(program.state.CandidateName), this);
  lblExamDate = new QLabel(QLocale().toString(now.date(), QLocale::ShortFormat), this);
  lblExamTime = new QLabel(QLocale().toString(now.time(), QLocale::ShortFormat), this);
  lblPassScore = new QLabel(QString::fromStdString(OutOf1000(program.state.PassScore)), this);
  lblScoreObtained = new QLabel(QString::fromStdString(OutOf1000(sheet_.score)), this);
  lblPassScore->setStyleSheet(QStringLiteral("color: darkred"));
  lblScoreObtained->setStyleSheet(QStringLiteral("color: darkred"));
  facts->addWidget(new QLabel(QStringLiteral("Name"), this), 0, 0);
  facts->addWidget(lblCandName, 0, 1, 1, 2);
  facts->addWidget(new QLabel(QStringLiteral("Date"), this), 1, 0);
  facts->addWidget(lblExamDate, 1, 1);
  facts->addWidget(lblExamTime, 1, 2);
  facts->addWidget(new QLabel(QStringLiteral("Pass Score:"), this), 2, 0);
  facts->addWidget(lblPassScore, 2, 1);
  facts->addWidget(new QLabel(QStringLiteral("Your Score:"), this), 3, 0);
  facts->addWidget(lblScoreObtained, 3, 1);
  layout->addLayout(facts);

  Label1 = new QLabel(QString::fromStdString(sheet_.verdict), this);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setFrameShape(QFrame::Box);
  // Every exam colours its verdict: light green for a pass, light red otherwise.
  Label1->setStyleSheet(sheet_.passed ? QStringLiteral("color: darkred; background: rgb(128, 255, 128)")
                                      : QStringLiteral("color: darkred; background: rgb(255, 192, 192)"));
  layout->addWidget(Label1);

  auto* grids = new QGridLayout;
  grids->addWidget(new QLabel(QStringLiteral("Sectionwise Scoring"), this), 0, 0);
  grids->addWidget(new QLabel(QStringLiteral("% Correct"), this), 0, 1);
  DBGrid1 = Grid({QStringLiteral("No."), QStringLiteral("Objective")}, this);
  // "% Correct" heads the grid already: its column says no more than "%".
  DBGrid2 = Grid({QStringLiteral("Answered right"), QStringLiteral("%")}, this);
  for (auto& c : sheet_.categories) {
    int row = DBGrid1->rowCount();
    DBGrid1->insertRow(row);
    DBGrid2->insertRow(row);
    DBGrid1->setItem(row, 0, new QTableWidgetItem(QString::number(c.catId + 1)));
    DBGrid1->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(c.description)));
    DBGrid2->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(RightOf(c))));
    DBGrid2->setItem(row, 1, new QTableWidgetItem(QString::number(c.percent)));
  }
  // Headings and cells are shown whole, none cut at a column's edge.
  for (QTableWidget* grid : {DBGrid1, DBGrid2}) {
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setWordWrap(false);
  }
  // The objectives give up width first: the scores beside them are never
  // cut, on an 800 by 600 screen too. (A last section stretched would keep
  // a default width wider than "%" needs.)
  DBGrid2->horizontalHeader()->setStretchLastSection(false);
  DBGrid2->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  DBGrid2->setMinimumWidth(WidthOfColumns(DBGrid2));
  grids->addWidget(DBGrid1, 1, 0);
  grids->addWidget(DBGrid2, 1, 1);
  grids->setColumnStretch(0, 3);
  grids->setColumnStretch(1, 1);
  layout->addLayout(grids, 1);
  layout->addWidget(new QLabel(
      QStringLiteral("Practice weak areas and try the tests again until you answer all questions correctly."), this));

  auto* buttons = new QHBoxLayout;
  cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
  CmdAnswers = new QPushButton(QStringLiteral("&View Wrong Answers"), this);
  CmdExit = new QPushButton(QStringLiteral("&Exit "), this);
  for (auto* b : {cmdPrint, CmdAnswers, CmdExit}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(cmdPrint, &QPushButton::clicked, this, [this] {
    PrintThroughDialog(this, TextToPrint(), QStringLiteral("%1 score sheet").arg(lblExamNumber->text()));
  });
  connect(CmdAnswers, &QPushButton::clicked, this, [this] { program_.ViewWrongAnswers(); });
  connect(CmdExit, &QPushButton::clicked, this, [this] { program_.ExitScoreSheet(); });
}

QString ScoreWindow::TextToPrint() const {
  ScoreSheetHeader header;
  header.exam = ExamOf(program_.state.ExamMode);
  header.candidate = lblCandName->text().toStdString();
  header.date = lblExamDate->text().toStdString();
  header.time = lblExamTime->text().toStdString();
  header.passScore = program_.state.PassScore;
  return QString::fromStdString(ScoreSheetPrintout(sheet_, header));
}

}  // namespace exam::ui
