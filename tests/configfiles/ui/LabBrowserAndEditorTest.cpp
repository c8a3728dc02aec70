// The lab browser and the lab list editor as a user meets them on the
// desktop: one browser per console, pictures that read, messages over the
// window the user works in, the keys where the work starts.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "configfiles/ui/AdminLoginWindow.h"
#include "configfiles/ui/LabBrowserWindow.h"
#include "configfiles/ui/LabListEditorWindow.h"
#include "console/ui/TerminalWindow.h"
#include "mainwindow/MainWindow.h"
#include "support/UiTestSupport.h"
#include "windows/WindowHelpers.h"

using configfiles::ui::AdminMainWindow;
using configfiles::ui::LabBrowserWindow;
using configfiles::ui::LabListEditorWindow;

namespace {

template <class W>
W* Only() {
  auto windows = uitest::VisibleWindows<W>();
  return windows.size() == 1 ? windows.front() : nullptr;
}

void Click(QTreeWidget* tree, QTreeWidgetItem* node) {
  tree->setCurrentItem(node);
  emit tree->itemClicked(node, 0);
}

bool Active(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// A picture of a page as the browser lays it out: the image it draws and the
// size it gives it.
struct ShownPicture {
  QString name;
  QSizeF shown;
  QImage drawn;
};

QList<ShownPicture> Pictures(QTextBrowser* browser) {
  QList<ShownPicture> out;
  QTextDocument* page = browser->document();
  for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
    for (auto f = block.begin(); !f.atEnd(); ++f)
      if (f.fragment().charFormat().isImageFormat()) {
        auto image = f.fragment().charFormat().toImageFormat();
        QVariant drawn = page->resource(QTextDocument::ImageResource, QUrl(image.name()));
        out.append({image.name(), {image.width(), image.height()}, drawn.value<QImage>()});
      }
  return out;
}

}  // namespace

class LabBrowserAndEditorTest : public QObject {
  Q_OBJECT

 private:
  uitest::StartedSimulator sim_;
  mainwindow::MainWindow* Main() { return sim_.Main(); }

  // The lab browser with its editing items, as the administrator opens it.
  LabBrowserWindow* AdministratorsBrowser() {
    Main()->mnuadmin->trigger();
    auto* login = Only<configfiles::ui::AdminLoginWindow>();
    if (!login) return nullptr;
    login->Text1->setText("velox");
    login->Text2->setText("velox");
    login->Command2->click();
    auto* admin = Only<AdminMainWindow>();
    if (!admin) return nullptr;
    admin->mnuSimLabs->trigger();
    return Only<LabBrowserWindow>();
  }

  LabListEditorWindow* Editor(QAction* LabBrowserWindow::*item) {
    LabBrowserWindow* labs = AdministratorsBrowser();
    if (!labs) return nullptr;
    (labs->*item)->trigger();
    auto* editor = Only<LabListEditorWindow>();
    return editor && QTest::qWaitForWindowActive(editor) ? editor : nullptr;
  }

 private slots:
  void init() { QVERIFY(sim_.Start()); }
  void cleanup() { sim_.Stop(); }

  // View Labs clicked again, the console in front meanwhile, brings the
  // open browser forward instead of stacking a second one on it.
  void oneLabBrowserPerConsole() {
    Main()->mnuTamsel->trigger();
    auto* console = Only<console::ui::TerminalWindow>();
    QVERIFY(console && console->cmdViewLabs->isEnabled());
    console->cmdViewLabs->click();
    QPointer<LabBrowserWindow> labs = Only<LabBrowserWindow>();
    QVERIFY(labs);
    QVERIFY(QTest::qWaitForWindowActive(labs));
    for (int again = 0; again < 2; ++again) {
      QVERIFY(Active(console));
      console->cmdViewLabs->click();
      QCOMPARE(uitest::VisibleWindows<LabBrowserWindow>().size(), 1);
      QCOMPARE(Only<LabBrowserWindow>(), labs.data());
      QTRY_COMPARE(QApplication::activeWindow(), labs.data());
    }
    // Minimised, it comes back as it was.
    labs->showMinimized();
    console->cmdViewLabs->click();
    QVERIFY(!labs->isMinimized() && labs->isVisible());
    // Closed, the next View Labs opens a new one.
    labs->close();
    QTRY_VERIFY(!labs);
    console->cmdViewLabs->click();
    QVERIFY(Only<LabBrowserWindow>());
    console->cmdExit->click();
    QTRY_VERIFY(uitest::VisibleWindows<LabBrowserWindow>().isEmpty());
  }

  // The console's lab button, with the browser of Example Labs open beside
  // it, brings that browser forward rather than opening an identical one at
  // the same spot; and the console's Exit closes it and gives the main
  // window back.
  void oneLabBrowserForTheProgram() {
    Main()->mnuExLabs->trigger();
    QPointer<LabBrowserWindow> labs = Only<LabBrowserWindow>();
    QVERIFY(labs);
    Click(labs->treLabs, labs->treLabs->findItems("RIP on three routers", Qt::MatchExactly | Qt::MatchRecursive)[0]);
    {
      uitest::MessageBoxAnswer ok(QMessageBox::Ok);
      labs->cmdLoadLab->click();
      QVERIFY(ok.Answered());
    }
    QPointer<console::ui::TerminalWindow> console = Only<console::ui::TerminalWindow>();
    QVERIFY(console && console->cmdViewLabs->isEnabled());
    QVERIFY(Active(console));
    console->cmdViewLabs->click();
    QCOMPARE(uitest::VisibleWindows<LabBrowserWindow>().size(), 1);
    QCOMPARE(Only<LabBrowserWindow>(), labs.data());
    QTRY_COMPARE(QApplication::activeWindow(), labs.data());
    console->cmdExit->click();
    QTRY_VERIFY(!console && !labs);
    QVERIFY(Main()->isEnabled());
  }

  // At the browser's default size every lab's picture is drawn at least at
  // the readable scale, from an image scaled smoothly to exactly the size
  // shown (the text box would otherwise pick pixels, and "192.168.2.1"
  // would read "192.108.2.1"); the pane scrolls sideways to its right edge.
  void labPicturesReadAtTheDefaultSize() {
    Main()->mnuExLabs->trigger();
    LabBrowserWindow* labs = Only<LabBrowserWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(labs));
    auto* page = labs->WebBrowser1;
    int scaledDown = 0, pictures = 0;
    for (QTreeWidgetItemIterator it(labs->treLabs); *it; ++it) {
      if (!(*it)->parent()) continue;
      Click(labs->treLabs, *it);
      QCoreApplication::processEvents();
      for (const ShownPicture& p : Pictures(page)) {
        ++pictures;
        QString lab = (*it)->text(0);
        QImage own(page->source().resolved(QUrl(p.name)).toLocalFile().section('#', 0, 0));
        QVERIFY2(!own.isNull(), qPrintable(lab));
        QVERIFY2(p.shown.width() >= windows::kReadablePictureScale * own.width() - 1, qPrintable(lab));
        QVERIFY2(p.shown.width() <= own.width(), qPrintable(lab));
        QCOMPARE(p.drawn.size(), p.shown.toSize());
        if (p.shown.width() < own.width()) ++scaledDown;
        const int reach = page->horizontalScrollBar()->maximum() + page->viewport()->width();
        QVERIFY2(reach >= p.shown.width(), qPrintable(lab));
      }
    }
    QVERIFY(pictures >= 8);
    QVERIFY2(scaledDown > 0, "no picture needed scaling: the test shows nothing");

    // Made wide enough, the window shows each picture at its own size.
    labs->resize(1600, labs->height());
    QCoreApplication::processEvents();
    for (const ShownPicture& p : Pictures(page))
      QCOMPARE(p.shown.toSize(), QImage(page->source().resolved(QUrl(p.name)).toLocalFile().section('#', 0, 0)).size());
  }

  // The page chosen with Browse is copied into the user's folder and the
  // editor says so over itself, though another window became active while
  // the file dialog closed; the keys come back to the editor afterwards.
  void browseMessageBelongsToTheEditor() {
    LabListEditorWindow* editor = Editor(&LabBrowserWindow::mnuAddLab);
    QVERIFY(editor);
    QTemporaryDir elsewhere;
    QString chosen = elsewhere.filePath("vlans.html");
    QFile html(chosen);
    QVERIFY(html.open(QIODevice::WriteOnly));
    html.write("<html><body>VLANs</body></html>");
    html.close();
    QFile lab(elsewhere.filePath("vlans.exp"));  // its lab file, copied with it
    QVERIFY(lab.open(QIODevice::WriteOnly));
    lab.close();
    auto dialog = LabListEditorWindow::ChoosePage();
    LabListEditorWindow::ChoosePage() = [&](QWidget*) {
      Main()->activateWindow();  // the desktop hands the activation elsewhere
      QCoreApplication::processEvents();
      return chosen;
    };
    editor->Text2->setFocus();
    {
      uitest::MessageBoxAnswer ok(QMessageBox::Ok);
      editor->Command1->click();
      QVERIFY(ok.Answered());
      QVERIFY2(ok.text().startsWith("The page was copied into "), qPrintable(ok.text()));
      QCOMPARE(ok.owner(), editor);
    }
    LabListEditorWindow::ChoosePage() = dialog;
    QTRY_COMPARE(QApplication::activeWindow(), editor);
    QCOMPARE(QApplication::focusWidget(), editor->Text2);
    QVERIFY(editor->Text3->text().endsWith("vlans.html"));
  }

  // The editor's tree shows every name whole ("RIP on three rou..." was
  // cut), also a name added to the list.
  void editorShowsNamesWhole() {
    LabListEditorWindow* editor = Editor(&LabBrowserWindow::mnuAddSec);
    QVERIFY(editor);
    auto namesWhole = [](QTreeWidget* tree) {
      tree->expandAll();
      QCoreApplication::processEvents();
      QFontMetrics metrics(tree->font());
      int names = 0;
      for (QTreeWidgetItemIterator it(tree); *it; ++it, ++names) {
        QRect shown = tree->visualItemRect(*it);
        QVERIFY2(shown.left() + metrics.horizontalAdvance((*it)->text(0)) <= tree->viewport()->width(),
                 qPrintable((*it)->text(0)));
      }
      QVERIFY(names > 8);
    };
    QVERIFY(!editor->TreeView1->findItems("RIP on three routers", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    namesWhole(editor->TreeView1);
    const QString added = "Routing protocols side by side, a section with a long name";
    editor->Text1->setText(added);
    editor->Command2->click();
    QVERIFY(!editor->TreeView1->findItems(added, Qt::MatchExactly).isEmpty());
    namesWhole(editor->TreeView1);
  }

  // Each mode puts the keys where its work starts: the name to type for the
  // two Add modes, the tree to choose from for Edit and Remove.
  void editorFocusFollowsItsMode_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("Add Section") << 0;
    QTest::newRow("Add Lab") << 1;
    QTest::newRow("Edit") << 2;
    QTest::newRow("Remove") << 3;
  }
  void editorFocusFollowsItsMode() {
    QFETCH(int, mode);
    QAction* LabBrowserWindow::*items[] = {&LabBrowserWindow::mnuAddSec, &LabBrowserWindow::mnuAddLab,
                                           &LabBrowserWindow::mnuEdit, &LabBrowserWindow::mnuRem};
    LabListEditorWindow* editor = Editor(items[mode]);
    QVERIFY(editor);
    QWidget* expected[] = {editor->Text1, editor->Text2, editor->TreeView1, editor->TreeView1};
    QTRY_COMPARE(QApplication::focusWidget(), expected[mode]);
    // What is typed straight away lands there.
    if (mode == 0) {
      QTest::keyClicks(QApplication::focusWidget(), "Voice");
      QCOMPARE(editor->Text1->text(), QString("Voice"));
    }
  }
};

QTEST_MAIN(LabBrowserAndEditorTest)
#include "LabBrowserAndEditorTest.moc"
