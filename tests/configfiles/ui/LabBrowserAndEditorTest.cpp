// The lab browser and the lab list editor as a user meets them on the
// desktop: one browser per console, pictures that read, messages over the
// window the user works in, the keys where the work starts.
#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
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

#include "common/Paths.h"
#include "configfiles/LabList.h"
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

// The tree as the editor shows it, and as the list on disk reads.
std::vector<configfiles::LabSection> Shown(QTreeWidget* tree) {
  std::vector<configfiles::LabSection> out;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    QTreeWidgetItem* section = tree->topLevelItem(i);
    out.push_back({section->text(0).toStdString(), {}});
    for (int k = 0; k < section->childCount(); ++k) out.back().labs.push_back(section->child(k)->text(0).toStdString());
  }
  return out;
}
std::vector<configfiles::LabSection> InTheList() {
  return configfiles::ReadLabTree(configfiles::ReadListLines(configfiles::LabListFile()));
}

// A mouse click on a node, its section opened first as the user would.
void MouseClick(QTreeWidget* tree, QTreeWidgetItem* node) {
  if (node->parent()) node->parent()->setExpanded(true);
  tree->scrollToItem(node);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
}

QString Current(QTreeWidget* tree) {
  QTreeWidgetItem* node = tree->currentItem();
  if (!node) return "(none)";
  // What the editor works on is what is highlighted.
  return node->isSelected() ? node->text(0) : node->text(0) + " (not highlighted)";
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

  // The browser opened at 790x520 on any screen, and the picture on a
  // lab's page was cut at the right (R2 and Server hidden in the access-list
  // lab, R3 in the RIP lab). It opens large enough for its pages' pictures
  // where the screen has room for them (at their own size on a 1600 by 1000
  // screen), and every lab's picture is seen whole, with nothing to scroll,
  // on a 1024 by 768 one, whichever way the browser is opened.
  void everyLabsPictureIsSeenWhole_data() {
    QTest::addColumn<bool>("fromAdministrator");
    QTest::newRow("example labs") << false;
    QTest::newRow("administrator") << true;
  }
  void everyLabsPictureIsSeenWhole() {
    QFETCH(bool, fromAdministrator);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(room.width() >= 1024 && room.height() >= 768,
             "runs on a screen of 1024 by 768 or more: "
             "QT_QPA_PLATFORM=offscreen:configfile=tests/console/ui/screen-1024x768.json");
    const bool roomy = room.width() >= 1600;
    if (!fromAdministrator) Main()->mnuExLabs->trigger();
    LabBrowserWindow* labs = fromAdministrator ? AdministratorsBrowser() : Only<LabBrowserWindow>();
    QVERIFY(labs && QTest::qWaitForWindowExposed(labs));
    QVERIFY(room.contains(labs->frameGeometry()));
    QTextBrowser* page = labs->WebBrowser1;
    int pictures = 0;
    for (QTreeWidgetItemIterator it(labs->treLabs); *it; ++it) {
      if (!(*it)->parent()) continue;
      const QString lab = (*it)->text(0);
      Click(labs->treLabs, *it);
      QCoreApplication::processEvents();
      QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
      QTextDocument* doc = page->document();
      for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto f = block.begin(); !f.atEnd(); ++f) {
          if (!f.fragment().charFormat().isImageFormat()) continue;
          ++pictures;
          const auto image = f.fragment().charFormat().toImageFormat();
          QTextCursor at(doc);
          at.setPosition(f.fragment().position());
          const QRect shown(page->cursorRect(at).topLeft(), QSize(image.width(), image.height()));
          QVERIFY2(page->viewport()->rect().contains(shown), qPrintable(QString("%1: %2,%3 %4x%5 in %6x%7")
                                                                            .arg(lab)
                                                                            .arg(shown.x())
                                                                            .arg(shown.y())
                                                                            .arg(shown.width())
                                                                            .arg(shown.height())
                                                                            .arg(page->viewport()->width())
                                                                            .arg(page->viewport()->height())));
          const QSize own = QImage(page->source().resolved(QUrl(image.name())).toLocalFile().section('#', 0, 0)).size();
          if (roomy) QVERIFY2(shown.size() == own, qPrintable(lab));
        }
    }
    QVERIFY(pictures >= 8);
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

  // Remove takes the node the keys moved to, from the list and from the
  // tree alike: a click, then the Down key, then Remove took the clicked lab
  // from the list and the highlighted one from the tree.
  void removeTakesTheHighlightedLab() {
    LabListEditorWindow* editor = Editor(&LabBrowserWindow::mnuRem);
    QVERIFY(editor);
    QTreeWidget* tree = editor->TreeView1;
    auto before = InTheList();
    QCOMPARE(Shown(tree), before);
    QTreeWidgetItem* routing = tree->topLevelItem(0);
    QVERIFY(routing->childCount() >= 3);
    const QString clicked = routing->child(0)->text(0), highlighted = routing->child(1)->text(0);
    MouseClick(tree, routing->child(0));
    QCOMPARE(Current(tree), clicked);
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(Current(tree), highlighted);
    {
      uitest::MessageBoxAnswer yes(QMessageBox::Yes);
      editor->Command3->click();
      QVERIFY(yes.Answered());
      QCOMPARE(yes.text(), "Are you sure you want to remove " + highlighted);
    }
    auto& labs = before.front().labs;
    labs.erase(labs.begin() + 1);
    QCOMPARE(InTheList(), before);
    QCOMPARE(Shown(tree), before);
    // Nothing is chosen after a removal, and the tree taking the keys again
    // chooses nothing by itself.
    QCOMPARE(Current(tree), QString("(none)"));
    tree->setFocus();
    {
      uitest::MessageBoxAnswer ok(QMessageBox::Ok);
      editor->Command3->click();
      QVERIFY(ok.Answered());
      QCOMPARE(ok.text(), QString("please select either section or lab"));
    }
    QCOMPARE(InTheList(), before);
  }

  // In every mode, with the node chosen by the keys, each change reaches the
  // list and the tree shows what the list then holds, the changed node
  // still current where it is still there.
  void everyChangeLeavesTheTreeAsTheListHolds() {
    auto reopen = [this](LabListEditorWindow* open, QAction* LabBrowserWindow::*item) -> LabListEditorWindow* {
      open->Command5->click();  // Back: the browser again, with its editing items
      auto* labs = Only<LabBrowserWindow>();
      if (!labs) return nullptr;
      (labs->*item)->trigger();
      auto* editor = Only<LabListEditorWindow>();
      return editor && QTest::qWaitForWindowActive(editor) ? editor : nullptr;
    };
    // Add Section: the name typed where the keys start.
    LabListEditorWindow* editor = Editor(&LabBrowserWindow::mnuAddSec);
    QVERIFY(editor);
    QTRY_COMPARE(QApplication::focusWidget(), editor->Text1);
    QTest::keyClicks(editor->Text1, "Voice");
    editor->Command2->click();
    QVERIFY2(Shown(editor->TreeView1) == InTheList(), "add section");
    QCOMPARE(InTheList().back().name, std::string("Voice"));

    // Add Lab: the section chosen by the keys, from the top of the tree.
    editor = reopen(editor, &LabBrowserWindow::mnuAddLab);
    QVERIFY(editor);
    QTreeWidget* tree = editor->TreeView1;
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Down);  // the first section
    QTest::keyClick(tree, Qt::Key_Down);  // the second: WAN, closed
    QCOMPARE(Current(tree), QString("WAN"));
    const QString page = QString::fromStdString((common::DataDir() / "labs" / "frame-relay.html").string());
    auto dialog = LabListEditorWindow::ChoosePage();
    LabListEditorWindow::ChoosePage() = [&](QWidget*) { return page; };
    editor->Command1->click();
    LabListEditorWindow::ChoosePage() = dialog;
    QTest::keyClicks(editor->Text2, "Frame relay again");
    editor->Command4->click();
    QVERIFY2(Shown(editor->TreeView1) == InTheList(), "add lab");
    QCOMPARE(InTheList()[1].labs.back(), std::string("Frame relay again"));
    QCOMPARE(Current(tree), QString("WAN"));

    // Edit: a lab reached by the keys fills the boxes; its new name reaches
    // the list and stays current.
    editor = reopen(editor, &LabBrowserWindow::mnuEdit);
    QVERIFY(editor);
    tree = editor->TreeView1;
    QTRY_COMPARE(QApplication::focusWidget(), tree);
    QTest::keyClick(tree, Qt::Key_Down);   // Routing
    QTest::keyClick(tree, Qt::Key_Right);  // opened
    QTest::keyClick(tree, Qt::Key_Down);   // its first lab
    QTest::keyClick(tree, Qt::Key_Down);   // its second
    const QString second = QString::fromStdString(InTheList()[0].labs[1]);
    QCOMPARE(Current(tree), second);
    QCOMPARE(editor->Text2->text(), second);
    QVERIFY(!editor->Text3->text().isEmpty());
    editor->Text2->setText("EIGRP, renamed");
    editor->Command6->click();
    QVERIFY2(Shown(editor->TreeView1) == InTheList(), "edit lab");
    QCOMPARE(InTheList()[0].labs[1], std::string("EIGRP, renamed"));
    QCOMPARE(Current(tree), QString("EIGRP, renamed"));
    // Up to the section, which the keys choose for a rename.
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Up);
    QTest::keyClick(tree, Qt::Key_Up);
    QCOMPARE(Current(tree), QString("Routing"));
    QCOMPARE(editor->Text1->text(), QString("Routing"));
    editor->Text1->setText("Routing protocols");
    editor->Command6->click();
    QVERIFY2(Shown(editor->TreeView1) == InTheList(), "edit section");
    QCOMPARE(InTheList()[0].name, std::string("Routing protocols"));
    QCOMPARE(Current(tree), QString("Routing protocols"));

    // Remove: the last section, reached by the End key.
    editor = reopen(editor, &LabBrowserWindow::mnuRem);
    QVERIFY(editor);
    tree = editor->TreeView1;
    QTRY_COMPARE(QApplication::focusWidget(), tree);
    QTest::keyClick(tree, Qt::Key_Down);  // with nothing chosen yet, any move chooses the first
    QCOMPARE(Current(tree), QString("Routing protocols"));
    QTest::keyClick(tree, Qt::Key_End);
    QCOMPARE(Current(tree), QString("Voice"));
    auto expected = InTheList();
    expected.pop_back();
    {
      uitest::MessageBoxAnswer yes(QMessageBox::Yes);
      editor->Command3->click();
      QVERIFY(yes.Answered());
    }
    QVERIFY2(Shown(editor->TreeView1) == InTheList(), "remove section");
    QCOMPARE(InTheList(), expected);
  }

  // Return in a box presses the mode's own button, the window's default,
  // as in a dialog: it used to press nothing.
  void returnInABoxPressesTheModesButton_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");
    QTest::newRow("Add Section") << 0 << "Voice"
                                 << "";
    QTest::newRow("Add Section, no name") << 0 << ""
                                          << "please enter the section name";
    QTest::newRow("Add Lab") << 1 << "Frame relay again"
                             << "";
    QTest::newRow("Add Lab, no name") << 1 << ""
                                      << "please fill the details properly";
    QTest::newRow("Edit a section") << 2 << " protocols"
                                    << "";
  }
  void returnInABoxPressesTheModesButton() {
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QString, told);
    QAction* LabBrowserWindow::*items[] = {&LabBrowserWindow::mnuAddSec, &LabBrowserWindow::mnuAddLab,
                                           &LabBrowserWindow::mnuEdit};
    LabListEditorWindow* editor = Editor(items[mode]);
    QVERIFY(editor);
    QPushButton* operation[] = {editor->Command2, editor->Command4, editor->Command6};
    QLineEdit* box[] = {editor->Text1, editor->Text2, editor->Text1};
    auto expected = InTheList();
    if (mode > 0) {
      // The first section, chosen as the user does; a lab's page by Browse.
      MouseClick(editor->TreeView1, editor->TreeView1->topLevelItem(0));
      auto dialog = LabListEditorWindow::ChoosePage();
      LabListEditorWindow::ChoosePage() = [](QWidget*) {
        return QString::fromStdString((common::DataDir() / "labs" / "frame-relay.html").string());
      };
      if (mode == 1) editor->Command1->click();
      LabListEditorWindow::ChoosePage() = dialog;
      box[mode]->setFocus();
      box[mode]->end(false);
    }
    QTRY_COMPARE(QApplication::focusWidget(), box[mode]);
    QTest::keyClicks(box[mode], typed);
    if (!told.isEmpty()) {
      uitest::MessageBoxAnswer ok(QMessageBox::Ok);
      QTest::keyClick(box[mode], Qt::Key_Return);
      QVERIFY(ok.Answered());
      QCOMPARE(ok.text(), told);
      QCOMPARE(InTheList(), expected);
      return;
    }
    QTest::keyClick(box[mode], Qt::Key_Return);
    if (mode == 0) expected.push_back({typed.toStdString(), {}});
    if (mode == 1) expected[0].labs.push_back(typed.toStdString());
    if (mode == 2) expected[0].name += typed.toStdString();
    QCOMPARE(InTheList(), expected);
    QCOMPARE(Shown(editor->TreeView1), expected);
    QVERIFY(operation[mode]->isDefault());
  }

  // Escape goes back as Back does, from the administrator's login, his main
  // form and the lab list editor: the window before comes back, enabled.
  void escapeGoesBackAsBackDoes() {
    Main()->mnuadmin->trigger();
    QPointer<configfiles::ui::AdminLoginWindow> login = Only<configfiles::ui::AdminLoginWindow>();
    QVERIFY(login && QTest::qWaitForWindowActive(login));
    QTest::keyClick(login->Text1, Qt::Key_Escape);
    QTRY_VERIFY(!login);
    QVERIFY(Main()->isEnabled());

    QPointer<LabListEditorWindow> editor = Editor(&LabBrowserWindow::mnuAddSec);
    QVERIFY(editor);
    QTest::keyClick(editor->Text1, Qt::Key_Escape);
    QTRY_VERIFY(!editor);
    LabBrowserWindow* labs = Only<LabBrowserWindow>();
    QVERIFY(labs && labs->isEnabled());
    labs->close();

    QPointer<AdminMainWindow> admin = Only<AdminMainWindow>();
    QVERIFY(admin);
    QTRY_VERIFY(admin->isEnabled());
    admin->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(admin));
    QTest::keyClick(admin, Qt::Key_Escape);
    QTRY_VERIFY(!admin);
    QVERIFY(Main()->isEnabled());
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
