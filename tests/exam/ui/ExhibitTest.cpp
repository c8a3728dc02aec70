// Exhibit pictures as the exam shows them: every picture a shipped question
// names loads through Qt's image readers (SVG included), and the exhibit
// window shows an SVG exhibit as a picture, not as the "cannot be shown" text.
#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <set>

#include "common/Paths.h"
#include "exam/Question.h"
#include "exam/QuestionDb.h"
#include "exam/ui/ExamWindows.h"
#include "exam/ui/Program.h"
#include "support/TestDb.h"

using namespace exam::ui;

class ExhibitTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  std::optional<common::Db> db_;

  std::set<std::string> ShippedExhibits() {
    std::set<std::string> paths;
    for (int exam = 1; exam <= 3; ++exam)
      for (const auto& table : {exam::ExamTable(exam), exam::KeyTable(exam)}) {
        auto rows = db_->Query("SELECT DISTINCT diagram1 FROM " + table + " WHERE diagram1 IS NOT NULL");
        for (std::size_t i = 0; i < rows.size(); ++i) paths.insert(rows.At(i, 0).Text());
      }
    return paths;
  }

 private slots:
  void init() {
    testsupport::DataDir();
    common::SetUserDir(home_.path().toStdString());
    db_.emplace(exam::OpenQuestionDb());
  }
  void cleanup() { db_.reset(); }

  void everyShippedExhibitLoads() {
    QVERIFY2(QImageReader::supportedImageFormats().contains("svg"),
             "no SVG image reader: the Qt SVG library (libqt6svg6) is not installed");
    auto paths = ShippedExhibits();
    QVERIFY(!paths.empty());
    for (const auto& path : paths) {
      auto file = exam::ExhibitFile(path);
      QVERIFY2(file, path.c_str());
      QImage picture(QString::fromStdString(file->string()));
      QVERIFY2(!picture.isNull(), path.c_str());
      QVERIFY2(picture.width() >= 200 && picture.height() >= 100, path.c_str());
    }
  }

  void theExhibitWindowShowsAnSvgExhibit() {
    std::string svg;
    for (const auto& path : ShippedExhibits())
      if (path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0) svg = path;
    QVERIFY(!svg.empty());
    Program program(*db_);
    program.state.ExhibitPath = svg;
    auto* window = new ExhibitWindow(program);
    QVERIFY(!window->Picture1->pixmap().isNull());
    QVERIFY(window->Picture1->text().isEmpty());

    // A path that names no picture still opens the window, with a message.
    program.state.ExhibitPath = "vantry/exhibits/none.svg";
    auto* missing = new ExhibitWindow(program);
    QVERIFY(missing->Picture1->pixmap().isNull());
    QVERIFY(missing->Picture1->text().contains(QStringLiteral("cannot be shown")));
    delete missing;
    delete window;
  }
};

QTEST_MAIN(ExhibitTest)
#include "ExhibitTest.moc"
