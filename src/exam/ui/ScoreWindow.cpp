#include "exam/ui/ScoreWindow.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "exam/Printouts.h"
#include "exam/Scoring.h"
#include "exam/ui/Logo.h"
#include "exam/ui/Printing.h"
#include "exam/ui/Program.h"
#include "windows/WindowHelpers.h"

namespace exam::ui {

namespace {

// The categories and their results as one table: a row is read across, its
// objective beside its own figures, wherever it is scrolled.
QTableWidget* ResultsTable(const ScoreSheet& sheet, QWidget* parent) {
  const QStringList headings{QStringLiteral("No."), QStringLiteral("Objective"), QStringLiteral("Answered right"),
                             // "% Correct" heads the column already: it says no more than "%".
                             QStringLiteral("%")};
  auto* table = new QTableWidget(0, headings.size(), parent);
  table->setHorizontalHeaderLabels(headings);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  table->setWordWrap(false);
  for (const auto& c : sheet.categories) {
    int row = table->rowCount();
    table->insertRow(row);
    const QStringList cells{QString::number(c.catId + 1), QString::fromStdString(c.description),
                            QString::fromStdString(RightOf(c)), QString::number(c.percent)};
    for (int column = 0; column < cells.size(); ++column)
      table->setItem(row, column, new QTableWidgetItem(cells[column]));
  }
  // Headings and cells are shown whole; the objectives give up width first,
  // so the figures beside them are never cut, on an 800 by 600 screen too.
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  return table;
}

// The height that shows every row of `table` whole, its headings too, in
// the fonts and style it will be shown in.
int HeightOfRows(QTableWidget* table) {
  table->ensurePolished();
  table->horizontalHeader()->ensurePolished();
  table->resizeRowsToContents();
  return 2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length();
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

  // The title and the facts sit beside the logo, two facts a line, so that
  // the results below keep the height of all their rows on a small screen.
  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  head->addWidget(VantryLogo(this), 0, Qt::AlignTop);
  auto* middle = new QVBoxLayout;
  auto* titles = new QHBoxLayout;
  lblExamTitle = new QLabel(QString::fromStdString(sheet_.examTitle), this);
  lblExamTitle->setAlignment(Qt::AlignCenter);
  titles->addWidget(lblExamTitle, 1);
  lblExamNumber = new QLabel(QString::fromStdString(ExamName(ExamOf(program.state.ExamMode))), this);
  titles->addWidget(lblExamNumber);
  middle->addLayout(titles);

  auto* facts = new QGridLayout;
  lblCandName = new QLabel(QString::fromStdString(program.state.CandidateName), this);
  lblExamDate = new QLabel(QLocale().toString(now.date(), QLocale::ShortFormat), this);
  lblExamTime = new QLabel(QLocale().toString(now.time(), QLocale::ShortFormat), this);
  lblPassScore = new QLabel(QString::fromStdString(OutOf1000(program.state.PassScore)), this);
  lblScoreObtained = new QLabel(QString::fromStdString(OutOf1000(sheet_.score)), this);
  lblPassScore->setStyleSheet(QStringLiteral("color: darkred"));
  lblScoreObtained->setStyleSheet(QStringLiteral("color: darkred"));
  auto* when = new QHBoxLayout;
  when->addWidget(lblExamDate);
  when->addWidget(lblExamTime);
  when->addStretch(1);
  facts->addWidget(new QLabel(QStringLiteral("Name"), this), 0, 0);
  facts->addWidget(lblCandName, 0, 1);
  facts->addWidget(new QLabel(QStringLiteral("Date"), this), 0, 2);
  facts->addLayout(when, 0, 3);
  facts->addWidget(new QLabel(QStringLiteral("Pass Score:"), this), 1, 0);
  facts->addWidget(lblPassScore, 1, 1);
  facts->addWidget(new QLabel(QStringLiteral("Your Score:"), this), 1, 2);
  facts->addWidget(lblScoreObtained, 1, 3);
  facts->setColumnStretch(1, 1);
  facts->setColumnStretch(3, 1);
  middle->addLayout(facts);
  head->addLayout(middle, 1);
  layout->addLayout(head);

  Label1 = new QLabel(QString::fromStdString(sheet_.verdict), this);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setFrameShape(QFrame::Box);
  // Every exam colours its verdict: light green for a pass, light red otherwise.
  Label1->setStyleSheet(sheet_.passed ? QStringLiteral("color: darkred; background: rgb(128, 255, 128)")
                                      : QStringLiteral("color: darkred; background: rgb(255, 192, 192)"));
  layout->addWidget(Label1);

  // "% Correct" ends over the results' last column, the percentages.
  auto* headings = new QHBoxLayout;
  headings->addWidget(new QLabel(QStringLiteral("Sectionwise Scoring"), this));
  headings->addStretch(1);
  headings->addWidget(new QLabel(QStringLiteral("% Correct"), this));
  layout->addLayout(headings);
  results = ResultsTable(sheet_, this);
  // Every category in view: the table is never squeezed below the height of
  // all its rows, whatever else on the window gives way.
  results->setMinimumHeight(HeightOfRows(results));
  layout->addWidget(results, 1);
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
