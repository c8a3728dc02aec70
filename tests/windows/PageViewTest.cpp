// Pages are shown without ever waiting on a pipe: not the page itself, not
// a picture it shows, not a page it links to. A deadline ends the program
// rather than let a wait hang the suite.
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include "support/Deadline.h"
#include "windows/PageView.h"
#include "windows/WindowHelpers.h"

class PageViewTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString Path(const QString& name) const { return dir_.filePath(name); }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY(::mkfifo(Path("pipe.png").toLocal8Bit().constData(), 0600) == 0);
    QVERIFY(::mkfifo(Path("pipe.html").toLocal8Bit().constData(), 0600) == 0);
    QFile page(Path("page.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<p>Lab</p><img src=\"pipe.png\"><a href=\"pipe.html\">next</a>");
  }

  void aPipeIsNeverOpened() {
    testsupport::Deadline deadline(30, "PageView: a pipe was waited on");
    auto* view = windows::PageBrowser(Path("page.html").toStdString(), nullptr);
    QVERIFY(view->toPlainText().startsWith(QStringLiteral("Lab")));
    // The picture is a pipe: nothing is read from it.
    QVERIFY(!view->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pipe.png"))).isValid());
    // A link to a pipe leads to no page, and the browser goes on.
    view->setSource(QUrl(QStringLiteral("pipe.html")));
    // Given for a page, a pipe is said to be one.
    windows::ShowPage(view, Path("pipe.html").toStdString());
    QVERIFY2(view->toPlainText().contains(QStringLiteral("cannot be shown: it is no regular file but a named pipe")),
             qPrintable(view->toPlainText()));
    windows::ShowPage(view, Path("gone.html").toStdString());
    QVERIFY(view->toPlainText().contains(QStringLiteral("cannot be found")));
    // Nor when the room for the pages' pictures is measured: a pipe as a
    // picture or as a page takes none.
    auto* pages = static_cast<windows::PageView*>(view);
    const QSize own = pages->sizeHint();
    pages->MakeRoomFor({Path("page.html").toStdString(), Path("pipe.html").toStdString()});
    QCOMPARE(pages->sizeHint(), own);
    delete view;
  }
};

QTEST_MAIN(PageViewTest)
#include "PageViewTest.moc"
