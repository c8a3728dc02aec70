// The designer window driven as a user drives it: palette clicks and drops
// on the canvas, clicks for links, the File menu and the close box; the
// questions and dialogs are answered from a script.

#include <QApplication>
#include <QFile>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMap>
#include <QMimeData>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/Paths.h"
#include "configfiles/NetworkLoads.h"
#include "console/ui/NetDiagramWindow.h"
#include "designer/AddressAssignment.h"
#include "designer/ConnectionRemoval.h"
#include "designer/DesignTables.h"
#include "designer/InterfacePicker.h"
#include "designer/ScriptedUi.h"
#include "designer/ui/DesignerDialogs.h"
#include "designer/ui/DesignerWindow.h"
#include "support/TestDb.h"
#include "windows/WindowHelpers.h"

using designer::ui::DesignerWindow;
using designertest::ScriptedUi;
using Answer = common::Ui::Answer;

Q_DECLARE_METATYPE(common::Ui::Answer)

namespace {

// What the canvas shows, one line per icon, text and link, in a fixed order.
QStringList Shown(QGraphicsScene* scene) {
  QStringList out;
  for (QGraphicsItem* i : scene->items()) {
    if (auto* p = qgraphicsitem_cast<QGraphicsPixmapItem*>(i))
      out << QString("icon %1,%2 %3x%4").arg(p->x()).arg(p->y()).arg(p->pixmap().width()).arg(p->pixmap().height());
    else if (auto* t = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(i))
      out << QString("text %1 %2,%3").arg(t->text()).arg(t->x()).arg(t->y());
    else if (auto* l = qgraphicsitem_cast<QGraphicsLineItem*>(i))
      out << QString("line %1,%2-%3,%4 %5")
                 .arg(l->line().x1())
                 .arg(l->line().y1())
                 .arg(l->line().x2())
                 .arg(l->line().y2())
                 .arg(l->pen().color().name());
  }
  out.sort();
  return out;
}

QStringList Texts(QGraphicsScene* scene) {
  QStringList out;
  for (QGraphicsItem* i : scene->items())
    if (auto* t = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(i)) out << t->text();
  out.sort();
  return out;
}

QPushButton* ButtonOf(QWidget* dialog, const QString& text) {
  for (auto* b : dialog->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// Runs `steps` on the modal dialog once it shows.
void OnceShown(std::function<void(QWidget*, QListWidget*)> steps) {
  QTimer::singleShot(0, [steps] {
    QWidget* dialog = QApplication::activeModalWidget();
    QVERIFY(dialog);
    steps(dialog, dialog->findChild<QListWidget*>());
  });
}

// The list takes the focus as it does when the user tabs into it: it then
// has a current row that nobody chose.
void FocusWithoutChoosing(QListWidget* list) {
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(list, &in);
  QCOMPARE(list->currentRow(), 0);
  QVERIFY(list->selectedItems().isEmpty());
}

// The interface picker at the first end of a serial link drawn from R1,
// offering Serial0 and Serial1.
struct FirstEndOnR1 {
  FirstEndOnR1(common::Db& db, common::Ui& ui) : d(db, m, ui) {
    m.LinkSrcHost = m.LinkDstHost = "R1";
    m.LinkConnector = "Serial";
    d.lstFreeInterfaces = {"Serial0", "Serial1"};
  }
  designer::DesignSession m;
  designer::InterfacePicker d;
};

void ClickRow(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// The mouse pressed on row `from`, moved with its button held over the rows
// `over` and then to row `to`, and let go there.
void DragRows(QListWidget* list, int from, int to, const QList<int>& over = {}) {
  auto at = [list](int row) { return list->visualItemRect(list->item(row)).center(); };
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at(from));
  for (int row : over) QTest::mouseMove(list->viewport(), at(row));
  QTest::mouseMove(list->viewport(), at(to));
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at(to));
}

// Runs `steps` on the modal dialog once it shows and has the keyboard. A
// dialog the steps leave open (a check failed) is closed, so that the test
// goes on.
void OnceActive(std::function<void(QWidget*, QListWidget*)> steps) {
  QTimer::singleShot(0, [steps] {
    QPointer<QWidget> dialog = QApplication::activeModalWidget();
    if (!dialog) QFAIL("no dialog shown");
    auto hasKeys = [&] {
      QWidget* focus = QApplication::focusWidget();
      return dialog && focus && focus->window() == dialog;
    };
    if (QTest::qWaitForWindowActive(dialog) && QTest::qWaitFor(hasKeys, 5000))
      steps(dialog, dialog->findChild<QListWidget*>());
    else
      QTest::qFail("the dialog never had the keyboard", __FILE__, __LINE__);
    if (dialog && dialog->isVisible()) dialog->close();
  });
}

// Keys pressed where the keyboard focus is, as the user presses them: a
// key's name in braces ("{Down}", "{Shift+Tab}"), or text typed. A dialog
// that closes hands the keyboard back to the one under it, as a window
// manager does (the offscreen platform leaves no window active).
void Keys(const QStringList& keys) {
  static const QMap<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> named = {
      {"{Tab}", {Qt::Key_Tab, {}}},       {"{Shift+Tab}", {Qt::Key_Backtab, Qt::ShiftModifier}},
      {"{Down}", {Qt::Key_Down, {}}},     {"{Up}", {Qt::Key_Up, {}}},
      {"{Return}", {Qt::Key_Return, {}}}, {"{Escape}", {Qt::Key_Escape, {}}},
  };
  for (const QString& key : keys) {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !QApplication::focusWidget())
      modal->activateWindow();
    QVERIFY2(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 5000),
             qPrintable("no focus for " + key));
    QWidget* at = QApplication::focusWidget();
    if (named.contains(key))
      QTest::keyClick(at, named[key].first, named[key].second);
    else
      QTest::keyClicks(at, key);
  }
}

// The texts of the dialog's labels.
QStringList Labels(QWidget* dialog) {
  QStringList out;
  for (auto* label : dialog->findChildren<QLabel*>()) out << label->text();
  return out;
}

QStringList Rows(QListWidget* list) {
  QStringList out;
  for (int r = 0; r < list->count(); ++r) out << list->item(r)->text();
  return out;
}

}  // namespace

class DesignerWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> user_;
  std::unique_ptr<common::Db> db_;
  std::unique_ptr<ScriptedUi> ui_;
  std::unique_ptr<QMainWindow> main_;  // stands for the simulator's main window
  QPointer<DesignerWindow> w_;

  QString User(const QString& name) const { return user_->filePath(name); }

  // Opened as the main window opens it: the opener is disabled meanwhile.
  DesignerWindow* Open() {
    w_ = new DesignerWindow(*db_, nullptr, ui_.get());
    windows::OpenFrom(main_.get(), w_);
    return w_;
  }

  // A click on a palette node, its folder opened first as the user would.
  void Select(const QString& node) {
    auto found = w_->treDevices->findItems(node, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY2(found.size() == 1, qPrintable(node));
    if (found[0]->parent()) found[0]->parent()->setExpanded(true);
    w_->treDevices->scrollToItem(found[0]);
    QTest::mouseClick(w_->treDevices->viewport(), Qt::LeftButton, {},
                      w_->treDevices->visualItemRect(found[0]).center());
    QCOMPARE(w_->treDevices->currentItem(), found[0]);
  }

  // The end of a drag from the palette: what the palette puts on the drag,
  // dropped at a point of the drawing.
  void Drop(QPointF at) {
    auto* tree = w_->treDevices;
    std::unique_ptr<QMimeData> mime(tree->model()->mimeData({tree->currentIndex()}));
    QPoint p = w_->picNetwork->mapFromScene(at);
    QDragEnterEvent enter(p, Qt::CopyAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(w_->picNetwork->viewport(), &enter);
    QDropEvent drop(p, Qt::CopyAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(w_->picNetwork->viewport(), &drop);
  }

  void Place(const QString& model, QPointF at) {
    Select(model);
    Drop(at);
  }

  void Click(QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(w_->picNetwork->viewport(), button, {}, w_->picNetwork->mapFromScene(at));
  }

  long long Devices() { return db_->Scalar("SELECT COUNT(*) FROM devicenames")->Int(); }

  // R1's interface's address and mask as the address dialog shows them.
  QString Address(const char* iface) {
    auto rows = designer::IpRows(*db_, "hostname = 'R1' AND interfacetype = ?", {iface});
    return rows.empty() ? QString("none")
                        : QString::fromStdString(designer::ShownAddress(rows[0].ipadd) + "/" +
                                                 designer::ShownAddress(rows[0].maskadd));
  }

  // R1 and R2, joined by each of `links` in turn: its connector, between the
  // interface of that name at both ends.
  void TwoRoutersLinkedBy(const QList<QPair<QString, std::string>>& links) {
    Place("2501", {60, 60});
    Place("2501", {260, 60});
    for (const auto& [connector, iface] : links) {
      ui_->picks = {iface, iface};
      Select(connector);
      Drop({65, 65});
      Click({265, 65});
    }
  }

  // After R1 and R2 joined by two frame relay links and a serial one: the
  // second frame relay link is gone from both ends, the first and the
  // serial link stay, and the learner was told so.
  void SecondFrameRelayLinkRemoved() {
    QCOMPARE(ui_->told, std::vector<std::string>({"The Connection has been removed successfully"}));
    auto left = db_->Query(
        "SELECT i.hostname, s.sun_int_num FROM sub_int_det s JOIN ip i ON i.\"index\" = s.ref ORDER BY i.hostname");
    QCOMPARE(left.size(), 2u);
    QCOMPARE(QString::fromStdString(left.At(0, 0).Text() + "." + std::to_string(left.At(0, 1).Int())), "R1.1");
    QVERIFY(designer::IpRows(*db_, "hostname = 'R1' AND interfacetype = 'Serial1'").at(0).connected);
  }

  // Places R1 (a router with an address), SW1, PC1 and joins R1 to SW1.
  void DesignSmallNetwork() {
    ui_->address = [this](designer::AddressAssignment& d) {
      if (Devices() == 1) {
        d.PickInterface(0);
        d.txtIp = "10.1.1.1";
        d.txtMask = "255.255.255.0";
        d.AssignAddress();
      }
      d.Close();
    };
    Place("2501", {60, 60});
    Place("2950", {260, 60});
    Place("PC", {260, 220});
    QCOMPARE(Texts(w_->scene), QStringList({"PC1", "R1", "SW1"}));
    ui_->picks = {"Ethernet0", "FastEthernet0/1"};
    Select("Ethernet");
    Drop({65, 65});
    // The new line follows the mouse until the second device is clicked.
    QTest::mouseMove(w_->picNetwork->viewport(), w_->picNetwork->mapFromScene(QPointF(200, 150)));
    // Ethernet's pale yellow is drawn darker, to show on white.
    QVERIFY2(Shown(w_->scene).contains("line 65,65-200,150 #949400"), qPrintable(Shown(w_->scene).join('\n')));
    Click({265, 65});
    QVERIFY(!w_->core().LinkInProgress);
  }

 private slots:
  void init() {
    user_ = std::make_unique<QTemporaryDir>();
    common::SetDataDir(testsupport::DataDir());
    common::SetUserDir(user_->path().toStdString());
    db_ = std::make_unique<common::Db>(testsupport::ShippedDb());
    ui_ = std::make_unique<ScriptedUi>();
    main_ = std::make_unique<QMainWindow>();
    main_->show();
    Open();
  }
  void cleanup() {
    if (w_) {
      ui_->answers = {Answer::No};
      delete w_.data();
    }
    main_.reset();
    ui_.reset();
    db_.reset();
    user_.reset();
  }

  void designSaveReopenAndExport() {
    DesignSmallNetwork();
    QCOMPARE(designer::IpRows(*db_, "hostname = 'R1' AND interfacetype = 'Ethernet0'").at(0).ipadd,
             std::string("10.1.1.1"));
    QStringList drawn = Shown(w_->scene);
    QVERIFY2(drawn.contains("line 65,65-265,65 #949400"), qPrintable(drawn.join('\n')));
    QVERIFY(Texts(w_->scene).contains("E0") && Texts(w_->scene).contains("F0/1"));

    QTest::mouseClick(w_->txtNetDes->viewport(), Qt::LeftButton);
    QCOMPARE(w_->txtNetDes->toPlainText(), QString());
    QTest::keyClicks(w_->txtNetDes, "Two switches");
    QTest::keyClick(w_->txtNetDes, Qt::Key_Return);
    QTest::keyClicks(w_->txtNetDes, "and a PC");

    QString file = User("lab.dgm");
    ui_->files = {file.toStdString()};
    w_->mnufilesave->trigger();
    QVERIFY(QFile::exists(file));

    // A fresh window shows the file as it was drawn.
    ui_->answers = {Answer::No};
    w_->mnuexit->trigger();
    QTRY_VERIFY(!w_);
    QVERIFY(main_->isEnabled());
    Open();
    QCOMPARE(Shown(w_->scene), QStringList());
    ui_->files = {file.toStdString()};
    w_->mnufileopen->trigger();
    QCOMPARE(Shown(w_->scene), drawn);
    QCOMPARE(w_->txtNetDes->toPlainText(), QString("Two switches\nand a PC"));

    QString exported = User("lab.exp");
    ui_->told.clear();
    ui_->files = {exported.toStdString()};
    w_->mnuExpCon->trigger();
    QVERIFY2(ui_->told.empty(), ui_->told.empty() ? "" : ui_->told.back().c_str());
    QVERIFY(QFile::exists(exported));
    // The .jpg holds JPEG data, whatever reads it by its content.
    QFile jpg(User("lab.jpg"));
    QVERIFY(jpg.open(QIODevice::ReadOnly));
    QCOMPARE(jpg.read(3), QByteArray("\xFF\xD8\xFF"));
    QImageReader picture(User("lab.jpg"));
    picture.setDecideFormatFromContent(true);
    QCOMPARE(picture.format(), QByteArray("jpeg"));
    QImage image = picture.read();
    // The picture holds the drawing, with the link in the colour it is drawn in.
    const QRectF area = w_->PictureArea();
    QCOMPARE(image.size(), area.size().toSize());
    QVERIFY(area.contains(w_->scene->itemsBoundingRect()));
    // JPEG keeps a one-pixel line's hue, paler: its colours are stored at
    // half the picture's resolution.
    const QColor olive(0x94, 0x94, 0x00), link = image.pixelColor((QPointF(165, 65) - area.topLeft()).toPoint());
    QVERIFY2(std::abs(link.hsvHue() - olive.hsvHue()) <= 10 && link.hsvSaturationF() >= 0.3, qPrintable(link.name()));
  }

  void closeAsksToSave_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("closed");
    QTest::newRow("yes") << Answer::Yes << "closing.dgm" << true << true;
    QTest::newRow("yes, save dialog cancelled") << Answer::Yes << "" << false << true;
    QTest::newRow("no") << Answer::No << "closing.dgm" << false << true;
    QTest::newRow("cancel") << Answer::Cancel << "closing.dgm" << false << false;
    // The drawing is not thrown away when it could not be written.
    QTest::newRow("yes, file cannot be written") << Answer::Yes << "no-such-folder/closing.dgm" << false << false;
  }
  void closeAsksToSave() {
    QFETCH(Answer, answer);
    QFETCH(QString, file);
    QFETCH(bool, saved);
    QFETCH(bool, closed);
    QVERIFY(!main_->isEnabled());
    Place("PC", {100, 100});
    QString path = file.isEmpty() ? QString() : User(file);
    ui_->answers = {answer};
    ui_->files = {path.toStdString()};
    w_->close();
    QCOMPARE(ui_->told.front(), std::string("Do you want to save the netwotk"));
    QCOMPARE(!path.isEmpty() && QFile::exists(path), saved);
    if (closed) {
      QTRY_VERIFY(!w_);
      QVERIFY(main_->isEnabled());
      QCOMPARE(Devices(), 0);
    } else {
      QTest::qWait(20);
      QVERIFY(w_ && w_->isVisible());
      QVERIFY(!main_->isEnabled());
      QCOMPARE(Devices(), 1);
      QCOMPARE(Texts(w_->scene), QStringList({"PC1"}));
    }
  }

  // Only a palette node makes a device, and the palette keeps it: a drag
  // held with Shift proposes a move, which would take the leaf out of the tree.
  void canvasTakesCopiesFromThePaletteOnly() {
    Select("PC");
    QMimeData text;
    text.setText("PC");
    QPoint p = w_->picNetwork->mapFromScene(QPointF(100, 100));
    QDragEnterEvent enter(p, Qt::CopyAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(w_->picNetwork->viewport(), &enter);
    QDropEvent foreign(p, Qt::CopyAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(w_->picNetwork->viewport(), &foreign);
    QCOMPARE(Devices(), 0);

    auto* tree = w_->treDevices;
    std::unique_ptr<QMimeData> mime(tree->model()->mimeData({tree->currentIndex()}));
    QDragEnterEvent shiftedEnter(p, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::ShiftModifier);
    shiftedEnter.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(w_->picNetwork->viewport(), &shiftedEnter);
    QCOMPARE(shiftedEnter.dropAction(), Qt::CopyAction);
    QDropEvent shifted(p, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::ShiftModifier);
    shifted.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(w_->picNetwork->viewport(), &shifted);
    QCOMPARE(Devices(), 1);
    QVERIFY(shifted.isAccepted());
    QCOMPARE(shifted.dropAction(), Qt::CopyAction);
  }

  // The whole drawing area is in view, as the picture of the export holds it.
  void drawingAreaFitsItsView() {
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_));
    QCOMPARE(w_->picNetwork->mapFromScene(QPointF(0, 0)), QPoint(0, 0));
    QVERIFY(w_->picNetwork->viewport()->rect().contains(w_->picNetwork->mapFromScene(QPointF(584, 416))));
  }

  // Text typed without a click first (the box reached with Tab) is the
  // description all the same.
  void typedDescriptionIsSaved() {
    Place("PC", {100, 100});
    w_->txtNetDes->setFocus();
    w_->txtNetDes->moveCursor(QTextCursor::End);
    QTest::keyClicks(w_->txtNetDes, "A PC alone");
    QString file = User("desc.dgm");
    ui_->files = {file.toStdString()};
    w_->mnufilesave->trigger();
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY2(f.readAll().contains("the Network here\r\nA PC alone\r\n<connectors>"), "typed text not saved");
  }

  // "Select and close" takes only a row the user chose.
  void interfacePickerWithNothingChosen() {
    designer::ui::DialogsUi dialogs(w_);
    FirstEndOnR1 pick(*db_, *ui_);
    auto& [m, d] = pick;
    bool stayedOpen = false;
    OnceShown([&](QWidget* dialog, QListWidget* list) {
      FocusWithoutChoosing(list);
      ButtonOf(dialog, "Select and close")->click();
      stayedOpen = dialog->isVisible();
      ClickRow(list, 1);
      ButtonOf(dialog, "Select and close")->click();
    });
    dialogs.ShowModal(d);
    QVERIFY(stayedOpen);
    QCOMPARE(ui_->told, std::vector<std::string>({"Please Select the interface"}));
    QCOMPARE(ui_->icons.front(), common::Ui::Icon::None);
    QCOMPARE(m.LinkSrcInt, std::string("Serial1"));
    QVERIFY(!m.IntPickCancelled);
  }

  // Return in the list takes the row it marks as current, as the keys left
  // it: the list just focused (its first row), or a row the arrows reached.
  // It took nothing until Space had chosen the row.
  void returnTakesThePickersCurrentRow_data() {
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("taken");
    QTest::newRow("as focused") << 0 << "Serial0";
    QTest::newRow("one down") << 1 << "Serial1";
  }
  void returnTakesThePickersCurrentRow() {
    QFETCH(int, downs);
    QFETCH(QString, taken);
    designer::ui::DialogsUi dialogs(w_);
    FirstEndOnR1 pick(*db_, *ui_);
    auto& [m, d] = pick;
    bool stayedOpen = false;
    OnceShown([&](QWidget* dialog, QListWidget* list) {
      FocusWithoutChoosing(list);
      for (int i = 0; i < downs; ++i) QTest::keyClick(list, Qt::Key_Down);
      QTest::keyClick(list, Qt::Key_Return);
      stayedOpen = dialog->isVisible();
      if (stayedOpen) ButtonOf(dialog, "Cancel")->click();
    });
    dialogs.ShowModal(d);
    QVERIFY2(!stayedOpen, ui_->told.empty() ? "" : ui_->told.front().c_str());
    QVERIFY(ui_->told.empty());
    QCOMPARE(QString::fromStdString(m.LinkSrcInt), taken);
    QVERIFY(!m.IntPickCancelled);
  }

  // The drawing area grows with the window, and a device can be placed in
  // what it gained; it does not shrink below what is drawn.
  void canvasGrowsWithTheWindow() {
    QVERIFY(QTest::qWaitForWindowExposed(w_));
    QVERIFY(w_->scene->sceneRect().width() >= 585 && w_->scene->sceneRect().height() >= 417);
    w_->resize(w_->width() + 300, w_->height() + 200);
    QTRY_VERIFY(w_->scene->sceneRect().width() >= 585 + 200);
    QVERIFY(w_->scene->sceneRect().height() >= 417 + 150);
    QCOMPARE(w_->scene->sceneRect().size(), QSizeF(w_->picNetwork->viewport()->size()));
    Place("2501", {800, 520});
    QCOMPARE(Texts(w_->scene), QStringList({"R1"}));
    w_->resize(w_->minimumSize());
    QTRY_VERIFY(w_->scene->sceneRect().contains(QPointF(830, 550)));
  }

  // Interface labels never print over device names, whichever way the link
  // runs; what the network file keeps stays where it was placed.
  void labelsStandClearOfDeviceNames_data() {
    QTest::addColumn<QPointF>("second");
    QTest::newRow("straight down") << QPointF(60, 160);
    QTest::newRow("straight up") << QPointF(60, 5);
    QTest::newRow("down and right") << QPointF(90, 150);
    QTest::newRow("across") << QPointF(260, 60);
  }
  void labelsStandClearOfDeviceNames() {
    QFETCH(QPointF, second);
    Place("2501", {60, 60});
    Place("2501", second);
    ui_->picks = {"Serial0", "Serial0"};
    Select("Serial");
    Drop({65, 65});
    Click(second + QPointF(5, 5));
    QCOMPARE(designer::IpRows(*db_, "connected = 1").size(), 2u);
    QList<QRectF> names, labels;
    for (QGraphicsItem* i : w_->scene->items())
      if (auto* t = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(i))
        (t->text().startsWith("R") ? names : labels) << t->sceneBoundingRect();
    QCOMPARE(names.size(), 2);
    QCOMPARE(labels.size(), 2);
    for (const QRectF& label : labels)
      for (const QRectF& name : names) QVERIFY2(!label.intersects(name), QTest::currentDataTag());
  }

  // Device names and interface labels stand clear of every icon, link and
  // other name or label, whichever way the links leave a device (a link
  // leaving downward ran through the name under the icon). A name stays by
  // its icon; a label stays beside its own link at its own device, and what
  // the network file keeps stays where the end placed it.
  void wordsStandClearOfIconsAndLinks_data() {
    QTest::addColumn<QList<QPointF>>("others");  // linked to R1 at (160, 160)
    QTest::newRow("below") << QList<QPointF>{{160, 300}};
    QTest::newRow("above") << QList<QPointF>{{160, 20}};
    QTest::newRow("right") << QList<QPointF>{{360, 160}};
    QTest::newRow("left") << QList<QPointF>{{10, 160}};
    QTest::newRow("down right") << QList<QPointF>{{300, 300}};
    QTest::newRow("down left") << QList<QPointF>{{20, 300}};
    QTest::newRow("up right") << QList<QPointF>{{300, 20}};
    QTest::newRow("up left") << QList<QPointF>{{20, 20}};
    QTest::newRow("close and down right") << QList<QPointF>{{215, 225}};
    QTest::newRow("close and up left") << QList<QPointF>{{100, 95}};
    QTest::newRow("three around") << QList<QPointF>{{40, 40}, {330, 70}, {200, 320}};
    QTest::newRow("down, up and right") << QList<QPointF>{{160, 320}, {160, 10}, {360, 170}};
    // Links that leave R1 the same way: their labels at R1 were placed at
    // one spot, and all but the first then stacked up off their links.
    QTest::newRow("two the same way") << QList<QPointF>{{400, 300}, {300, 400}};
    QTest::newRow("two nearly parallel") << QList<QPointF>{{420, 240}, {400, 290}};
    QTest::newRow("two steeply down") << QList<QPointF>{{260, 420}, {200, 420}};
    QTest::newRow("three the same way") << QList<QPointF>{{420, 260}, {380, 330}, {300, 400}};
  }
  void wordsStandClearOfIconsAndLinks() {
    QFETCH(QList<QPointF>, others);
    const QPointF r1(160, 160);
    Place("2501", r1);
    const char* mine[] = {"Serial0", "Serial1", "Ethernet0"};
    for (int i = 0; i < others.size(); ++i) {
      bool ethernet = i == 2;
      Place(ethernet ? "2950" : "2501", others[i]);
      ui_->picks = {mine[i], ethernet ? "FastEthernet0/1" : "Serial0"};
      Select(ethernet ? "Ethernet" : "Serial");
      Drop(r1 + QPointF(5, 5));
      Click(others[i] + QPointF(5, 5));
    }
    QCOMPARE(designer::IpRows(*db_, "connected = 1").size(), 2u * others.size());
    auto stored = db_->Query("SELECT label_x, label_y FROM ip WHERE connected = 1");
    QMap<QString, QRectF> iconOf;
    for (auto& r : db_->Query("SELECT hostname, xpos, ypos FROM devicenames").rows)
      iconOf[QString::fromStdString(r[0].Text())] = QRectF(r[1].Int(), r[2].Int(), 30, 30);
    QList<QRectF> icons, words, labels;
    QList<QString> labelTexts;
    QMap<QString, QRectF> names;
    QList<QLineF> links;
    for (QGraphicsItem* i : w_->scene->items()) {
      if (auto* p = qgraphicsitem_cast<QGraphicsPixmapItem*>(i)) icons << p->sceneBoundingRect();
      if (auto* t = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(i)) {
        words << t->sceneBoundingRect();
        if (iconOf.contains(t->text())) {
          names[t->text()] = t->sceneBoundingRect();
        } else {
          labels << t->sceneBoundingRect();
          labelTexts << t->text();
        }
      }
      if (auto* l = qgraphicsitem_cast<QGraphicsLineItem*>(i)) links << l->line();
    }
    QCOMPARE(names.size(), iconOf.size());
    QCOMPARE(labels.size(), 2 * others.size());
    auto crosses = [](const QLineF& line, const QRectF& box) {
      QPainterPath path(line.p1());
      path.lineTo(line.p2());
      return box.contains(line.p1()) || box.contains(line.p2()) || path.intersects(box);
    };
    auto gap = [](const QRectF& a, const QRectF& b) {
      return std::hypot(std::max({a.left() - b.right(), 0.0, b.left() - a.right()}),
                        std::max({a.top() - b.bottom(), 0.0, b.top() - a.bottom()}));
    };
    // The least distance between a line and a box, by steps along the line.
    auto distance = [](const QLineF& line, const QRectF& box) {
      double best = 1e9;
      const int steps = std::max(1, static_cast<int>(line.length()));
      for (int k = 0; k <= steps; ++k) {
        const QPointF p = line.pointAt(static_cast<double>(k) / steps);
        best = std::min(best, std::hypot(std::max({box.left() - p.x(), 0.0, p.x() - box.right()}),
                                         std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()})));
      }
      return best;
    };
    const QString tag = QTest::currentDataTag();
    for (int a = 0; a < words.size(); ++a) {
      const QRectF& w = words[a];
      for (const QRectF& icon : icons) QVERIFY2(!w.intersects(icon), qPrintable(tag));
      for (const QLineF& l : links) QVERIFY2(!crosses(l, w), qPrintable(tag));
      for (int b = a + 1; b < words.size(); ++b) QVERIFY2(!w.intersects(words[b]), qPrintable(tag));
    }
    for (auto n = names.begin(); n != names.end(); ++n) {
      const double own = gap(n.value(), iconOf[n.key()]);
      QVERIFY2(own <= 4, qPrintable(tag + ": " + n.key()));
      for (auto i = iconOf.begin(); i != iconOf.end(); ++i)
        if (i.key() != n.key()) QVERIFY2(own < gap(n.value(), i.value()), qPrintable(tag + ": " + n.key()));
    }
    // Each label is read with its own link, by its own device: nearer to that
    // link than to any other, and nearer to that device's icon than to any other.
    for (int k = 0; k < labels.size(); ++k) {
      const QRectF& label = labels[k];
      QString device;
      for (auto i = iconOf.begin(); i != iconOf.end(); ++i)
        if (device.isEmpty() || gap(label, i.value()) < gap(label, iconOf[device])) device = i.key();
      const QString where = tag + ": " + labelTexts[k] + " at " + device;
      QVERIFY2(gap(label, iconOf[device]) <= 40, qPrintable(where));
      long long lineno = 0;
      for (auto& row : designer::IpRows(*db_, "connected = 1 AND hostname = ?", {device.toStdString()}))
        if (QString::fromStdString(designer::IntLabelText(row.interfacetype)) == labelTexts[k]) lineno = row.lineno;
      QVERIFY2(lineno > 0, qPrintable(where));
      const auto& line = w_->core().m.LinkLines.at(lineno - 1);
      const QLineF own(line.x1, line.y1, line.x2, line.y2);
      const double mine = distance(own, label);
      QVERIFY2(mine <= 6, qPrintable(where));
      for (const QLineF& other : links)
        if (other != own) QVERIFY2(distance(other, label) > mine + 2, qPrintable(where));
    }
    for (const QRectF& label : labels) {
      qreal nearest = 1e9;
      for (std::size_t r = 0; r < stored.size(); ++r)
        nearest =
            std::min(nearest, QLineF(label.topLeft(), QPointF(stored.At(r, 0).Int(), stored.At(r, 1).Int())).length());
      QVERIFY2(nearest <= 2 * label.width() + 40, qPrintable(tag));
    }
  }

  // The console's diagram of a network exported from an enlarged designer
  // shows its labels no smaller than the lab pictures' words are shown on
  // the lab pages: the picture held the whole enlarged canvas, and the
  // diagram shrank it to fit, labels and all, to a third.
  void exportedDiagramReads_data() {
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");
    QTest::newRow("drawn in a corner") << QPointF(60, 60) << QPointF(300, 160);
    QTest::newRow("drawn across the window") << QPointF(40, 40) << QPointF(1100, 850);
  }
  void exportedDiagramReads() {
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    QVERIFY(QTest::qWaitForWindowExposed(w_));
    w_->resize(1600, 1000);
    QTRY_VERIFY(w_->scene->sceneRect().width() >= 1150 && w_->scene->sceneRect().height() >= 900);
    Place("2501", first);
    Place("2501", second);
    ui_->picks = {"Serial0", "Serial0"};
    Select("Serial");
    Drop(first + QPointF(5, 5));
    Click(second + QPointF(5, 5));
    qreal label = 0;  // the height of a label as drawn
    for (QGraphicsItem* i : w_->scene->items())
      if (auto* t = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(i); t && t->text() == "S0")
        label = std::max(label, t->sceneBoundingRect().height());
    QVERIFY(label > 0);
    const QString exported = User("wide.exp");
    ui_->files = {exported.toStdString()};
    w_->mnuExpCon->trigger();
    QVERIFY2(ui_->told.empty(), ui_->told.empty() ? "" : ui_->told.back().c_str());

    // As the console's Open Exported File and its diagram button show it.
    store::Session s(*db_);
    configfiles::OpenExportedFile(s, exported.toStdString());
    QCOMPARE(QString::fromStdString(s.NetDiagramPicture), User("wide.jpg"));
    console::ui::NetDiagramWindow diagram(s);
    diagram.show();
    QVERIFY(QTest::qWaitForWindowExposed(&diagram));
    const QImage picture(User("wide.jpg"));
    const QPixmap shown = diagram.Image1->pixmap();
    QVERIFY(!picture.isNull() && !shown.isNull());
    const qreal scale = static_cast<qreal>(shown.width()) / picture.width();
    // The lab pictures' words: 8 point DejaVu Sans, shown no smaller than
    // kReadablePictureScale.
    const qreal labWords = QFontMetricsF(QFont("DejaVu Sans", 8)).height() * windows::kReadablePictureScale;
    QVERIFY2(label * scale >= labWords - 0.5,
             qPrintable(QString("labels %1 px high, the lab pictures' words %2").arg(label * scale).arg(labWords)));
    // All of the picture can be brought into view.
    auto* area = diagram.findChild<QScrollArea*>();
    QVERIFY(area);
    QVERIFY(area->horizontalScrollBar()->maximum() + area->viewport()->width() >= shown.width());
    QVERIFY(area->verticalScrollBar()->maximum() + area->viewport()->height() >= shown.height());
  }

  // Every kind of link is drawn in a colour that stands out from the white
  // canvas (Ethernet's pale yellow did not); the network keeps its colours.
  void linksReadOnTheCanvas_data() {
    QTest::addColumn<int>("stored");
    QTest::newRow("Serial") << int(0x80000012);
    QTest::newRow("Ethernet") << int(0x0080FFFF);
    QTest::newRow("IsdnBri") << int(0x00C0C0FF);
    QTest::newRow("Frame Relay") << int(0x0000FF00);
  }
  void linksReadOnTheCanvas() {
    QFETCH(int, stored);
    Place("2501", {60, 60});
    Place("2501", {260, 60});
    ui_->picks = {"Serial0", "Serial0"};
    Select("Serial");
    Drop({65, 65});
    Click({265, 65});
    QCOMPARE(w_->core().m.LinkLines.size(), 1u);
    w_->core().m.LinkLines[0].color = stored;
    w_->Refresh();
    QList<QGraphicsLineItem*> lines;
    for (QGraphicsItem* i : w_->scene->items())
      if (auto* l = qgraphicsitem_cast<QGraphicsLineItem*>(i)) lines << l;
    QCOMPARE(lines.size(), 1);
    const QColor canvas = w_->picNetwork->viewport()->palette().color(QPalette::Base);
    QCOMPARE(canvas.lightness(), 255);
    QVERIFY2(designer::ui::Contrast(lines[0]->pen().color(), canvas) >= 3.0,
             qPrintable(lines[0]->pen().color().name()));
    QCOMPARE(w_->core().m.LinkLines[0].color, stored);
  }

  // After Assign the address dialog shows the switch's address on its
  // management interface, and shows it again when opened again.
  void theSwitchAddressShowsAfterAssign() {
    Place("2950", {60, 60});
    designer::ui::DialogsUi dialogs(w_);
    for (int opening = 0; opening < 2; ++opening) {
      // As the device menu's Configure Device opens it (Close forgets the model).
      w_->core().m.SelHostName = "SW1";
      w_->core().m.SelDeviceModel = "2950";
      designer::AddressAssignment d(*db_, w_->core().m, dialogs);
      QStringList shown;
      OnceShown([&](QWidget* dialog, QListWidget*) {
        auto edits = dialog->findChildren<QLineEdit*>();
        QCOMPARE(edits.size(), 2);
        if (opening == 0) {
          edits[0]->setText("10.1.1.2");
          edits[1]->setText("255.255.255.0");
          ButtonOf(dialog, "Assign")->click();
        }
        for (auto* list : dialog->findChildren<QListWidget*>())
          for (int r = 0; r < list->count(); ++r) shown << list->item(r)->text();
        ButtonOf(dialog, "Close")->click();
      });
      dialogs.ShowModal(d);
      QCOMPARE(shown.join(","), QString("FastEthernet1,10.1.1.2,255.255.255.0"));
    }
  }

  // Remove takes only a row the user chose; the confirmation comes first.
  void removeConnectionWithNothingChosen() {
    Place("2501", {60, 60});
    Place("2501", {260, 60});
    ui_->picks = {"Serial0", "Serial1"};
    Select("Serial");
    Drop({65, 65});
    Click({265, 65});
    QCOMPARE(designer::IpRows(*db_, "connected = 1").size(), 2u);

    designer::ui::DialogsUi dialogs(w_);
    w_->core().m.SelHostName = "R1";
    designer::ConnectionRemoval d(w_->core());
    QCOMPARE(d.lstRemInt, std::vector<std::string>({"Serial0"}));
    ui_->told.clear();
    bool stayedOpen = false;
    long long stillLinked = 0;
    OnceShown([&](QWidget* dialog, QListWidget* list) {
      FocusWithoutChoosing(list);
      ButtonOf(dialog, "Remove")->click();
      stayedOpen = dialog->isVisible();
      stillLinked = static_cast<long long>(designer::IpRows(*db_, "connected = 1").size());
      ClickRow(list, 0);
      ButtonOf(dialog, "Remove")->click();
      ButtonOf(dialog, "Close")->click();
    });
    dialogs.ShowModal(d);
    QVERIFY(stayedOpen);
    QCOMPARE(stillLinked, 2);
    QCOMPARE(ui_->told,
             std::vector<std::string>(
                 {"Are you sure you want to remove the connection", "please select the interface to be removed",
                  "Are you sure you want to remove the connection", "The Connection has been removed successfully"}));
    QCOMPARE(ui_->icons[0], common::Ui::Icon::Question);
    QCOMPARE(ui_->icons[1], common::Ui::Icon::None);
    QVERIFY(designer::IpRows(*db_, "connected = 1").empty());
  }

  // The address dialog by the keys alone. Down in the interface list used
  // to move the highlight only: the label still named Ethernet0, and Assign
  // wrote the address meant for Serial0 over Ethernet0's.
  void addressDialogFollowsTheKeys() {
    Place("2501", {60, 60});
    designer::ui::DialogsUi dialogs(w_);
    w_->core().m.SelHostName = "R1";
    w_->core().m.SelDeviceModel = "2501";
    designer::AddressAssignment d(*db_, w_->core().m, dialogs);
    QCOMPARE(d.lstIFace, std::vector<std::string>({"Ethernet0", "Serial0", "Serial1"}));
    QStringList namedAfterDown, shown;
    OnceActive([&](QWidget* dialog, QListWidget* list) {
      // The address first, then Tab to the list, whose first row Return
      // chooses and assigns.
      Keys({"10.1.1.1", "{Tab}", "255.255.255.0", "{Tab}"});
      QCOMPARE(QApplication::focusWidget(), list);
      Keys({"{Return}"});
      Keys({"{Down}"});
      namedAfterDown = Labels(dialog);
      Keys({"{Shift+Tab}", "{Shift+Tab}", "10.2.2.1", "{Tab}", "255.255.255.252", "{Return}"});
      for (auto* l : dialog->findChildren<QListWidget*>()) shown << Rows(l).join(",");
      Keys({"{Escape}"});
    });
    dialogs.ShowModal(d);
    QVERIFY2(namedAfterDown.contains("Serial0"), qPrintable(namedAfterDown.join("|")));
    QVERIFY2(ui_->told.empty(), ui_->told.empty() ? "" : ui_->told.front().c_str());
    QCOMPARE(Address("Ethernet0"), QString("10.1.1.1/255.255.255.0"));
    QCOMPARE(Address("Serial0"), QString("10.2.2.1/255.255.255.252"));
    QCOMPARE(Address("Serial1"), QString("Unassigned/Unassigned"));
    QCOMPARE(shown, QStringList({"Ethernet0,Serial0,Serial1", "10.1.1.1,10.2.2.1,Unassigned",
                                 "255.255.255.0,255.255.255.252,Unassigned"}));
    // Escape closed it as Close does: the model picked for it is let go.
    QVERIFY(d.unloaded);
    QCOMPARE(w_->core().m.SelDeviceModel, std::string());
  }

  // Remove Connection by the keys alone: the row the keys reach is the link
  // removed; the other stays.
  void removeConnectionFollowsTheKeys_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("Return on the row the list took the focus on") << QStringList{"{Return}"} << "Serial0"
                                                                  << "Serial1";
    QTest::newRow("Down, Return") << QStringList{"{Down}", "{Return}"} << "Serial1"
                                  << "Serial0";
  }
  void removeConnectionFollowsTheKeys() {
    QFETCH(QStringList, keys);
    QFETCH(QString, removed);
    QFETCH(QString, kept);
    TwoRoutersLinkedBy({{"Serial", "Serial0"}, {"Serial", "Serial1"}});
    designer::ui::DialogsUi dialogs(w_);
    w_->core().m.SelHostName = "R1";
    designer::ConnectionRemoval d(w_->core());
    QCOMPARE(d.lstRemInt, std::vector<std::string>({"Serial0", "Serial1"}));
    ui_->told.clear();
    OnceActive([&](QWidget*, QListWidget* list) {
      QCOMPARE(QApplication::focusWidget(), list);
      Keys(keys);
      Keys({"{Escape}"});
    });
    dialogs.ShowModal(d);
    QCOMPARE(ui_->told, std::vector<std::string>({"Are you sure you want to remove the connection",
                                                  "The Connection has been removed successfully"}));
    for (const char* host : {"R1", "R2"}) {
      auto gone = designer::IpRows(*db_, "hostname = ? AND interfacetype = ?", {host, removed.toStdString()});
      auto stays = designer::IpRows(*db_, "hostname = ? AND interfacetype = ?", {host, kept.toStdString()});
      QVERIFY(!gone.at(0).connected);
      QVERIFY(stays.at(0).connected);
      QCOMPARE(QString::fromStdString(stays.at(0).tointerface), kept);
    }
    QCOMPARE(w_->core().m.LineCount(), 1);
  }

  // A frame relay parent's sub-interface links open when the keys reach its
  // row in Remove Connection, as a click opens them, and are removed there
  // by the keys; the Return that opened them presses nothing more.
  void frameRelayLinksOpenByTheKeys_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("Return on the row the list took the focus on") << QStringList{"{Return}"};
    QTest::newRow("Down, then Up onto it") << QStringList{"{Down}", "{Up}"};
  }
  void frameRelayLinksOpenByTheKeys() {
    QFETCH(QStringList, keys);
    TwoRoutersLinkedBy({{"Frame Relay", "Serial0"}, {"Frame Relay", "Serial0"}, {"Serial", "Serial1"}});
    QCOMPARE(db_->Scalar("SELECT COUNT(*) FROM sub_int_det")->Int(), 4);
    designer::ui::DialogsUi dialogs(w_);
    ui_->subint = [&](designer::SubInterfaceLinks& v) { dialogs.ShowModal(v); };
    w_->core().m.SelHostName = "R1";
    designer::ConnectionRemoval d(w_->core());
    QCOMPARE(d.lstRemInt, std::vector<std::string>({"Serial0", "Serial1"}));
    ui_->told.clear();
    QStringList offered;
    int opened = 0;
    OnceActive([&](QWidget* outer, QListWidget*) {
      OnceActive([&](QWidget* inner, QListWidget* links) {
        ++opened;
        QVERIFY(inner != outer);
        offered = Rows(links);
        QCOMPARE(QApplication::focusWidget(), links);
        Keys({"{Down}", "{Return}", "{Escape}"});
      });
      Keys(keys);
      QCOMPARE(QApplication::activeModalWidget(), outer);
      Keys({"{Escape}"});
    });
    dialogs.ShowModal(d);
    QCOMPARE(opened, 1);
    QCOMPARE(offered, QStringList({"Serial0.1", "Serial0.2"}));
    SecondFrameRelayLinkRemoved();
  }

  // Device Properties opens a frame relay parent's sub-interface links when
  // the keys reach its row; a row of a plain link opens nothing.
  void devicePropertiesFollowTheKeys() {
    TwoRoutersLinkedBy({{"Frame Relay", "Serial0"}, {"Frame Relay", "Serial0"}, {"Serial", "Serial1"}});
    designer::ui::DialogsUi dialogs(w_);
    w_->core().m.SelHostName = "R1";
    designer::DeviceStats d(*db_, w_->core().m, dialogs);
    QCOMPARE(d.lstInterfaces, std::vector<std::string>({"Ethernet0", "Serial0", "Serial1"}));
    QStringList offered;
    OnceActive([&](QWidget* outer, QListWidget* list) {
      QCOMPARE(QApplication::focusWidget(), list);
      OnceActive([&](QWidget*, QListWidget* links) {
        offered << Rows(links);
        Keys({"{Escape}"});
      });
      Keys({"{Down}"});
      QCOMPARE(offered, QStringList({"Serial0.1", "Serial0.2"}));
      Keys({"{Down}"});
      QCOMPARE(QApplication::activeModalWidget(), outer);
      QCOMPARE(list->currentRow(), 2);
      Keys({"{Escape}"});
    });
    dialogs.ShowModal(d);
    QCOMPARE(offered, QStringList({"Serial0.1", "Serial0.2"}));
  }

  // Each list of the designer's dialogs chooses the row the mouse is let go
  // on, pressed on another: the address dialog named the row pressed and
  // Assign overwrote its address.
  void addressDialogFollowsADrag() {
    Place("2501", {60, 60});
    designer::ui::DialogsUi dialogs(w_);
    w_->core().m.SelHostName = "R1";
    w_->core().m.SelDeviceModel = "2501";
    designer::AddressAssignment d(*db_, w_->core().m, dialogs);
    QCOMPARE(d.lstIFace, std::vector<std::string>({"Ethernet0", "Serial0", "Serial1"}));
    QStringList named;
    QString afterTab;
    OnceActive([&](QWidget* dialog, QListWidget* list) {
      auto edits = dialog->findChildren<QLineEdit*>();
      QCOMPARE(edits.size(), 2);
      ClickRow(list, 0);
      edits[0]->setText("10.1.1.1");
      edits[1]->setText("255.255.255.0");
      ButtonOf(dialog, "Assign")->click();
      DragRows(list, 0, 2);
      named = Labels(dialog);
      // A click below the rows, or Ctrl with a click on the row, leaves it
      // highlighted: the label still names it, and Assign addresses it.
      const QPoint below = list->visualItemRect(list->item(2)).bottomLeft() + QPoint(5, 5);
      QVERIFY2(list->viewport()->rect().contains(below), "no room below the rows");
      auto highlighted = [list] { return Rows(list).value(list->row(list->selectedItems().value(0))); };
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
      QCOMPARE(highlighted(), QString("Serial1"));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                        list->visualItemRect(list->item(2)).center());
      QCOMPARE(highlighted(), QString("Serial1"));
      // The address and mask columns only show: the keys pass them by.
      list->setFocus();
      Keys({"{Tab}"});
      if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget())) afterTab = button->text();
      edits[0]->setText("10.3.3.1");
      edits[1]->setText("255.255.255.252");
      ButtonOf(dialog, "Assign")->click();
      ButtonOf(dialog, "Close")->click();
    });
    dialogs.ShowModal(d);
    QVERIFY2(named.contains("Serial1") && !named.contains("Ethernet0"), qPrintable(named.join("|")));
    QCOMPARE(afterTab, QString("Assign"));
    QVERIFY2(ui_->told.empty(), ui_->told.empty() ? "" : ui_->told.front().c_str());
    QCOMPARE(Address("Ethernet0"), QString("10.1.1.1/255.255.255.0"));
    QCOMPARE(Address("Serial0"), QString("Unassigned/Unassigned"));
    QCOMPARE(Address("Serial1"), QString("10.3.3.1/255.255.255.252"));
  }

  void interfacePickerFollowsADrag() {
    designer::ui::DialogsUi dialogs(w_);
    FirstEndOnR1 pick(*db_, *ui_);
    auto& [m, d] = pick;
    OnceShown([&](QWidget* dialog, QListWidget* list) {
      DragRows(list, 0, 1);
      ButtonOf(dialog, "Select and close")->click();
    });
    dialogs.ShowModal(d);
    QVERIFY(ui_->told.empty());
    QCOMPARE(m.LinkSrcInt, std::string("Serial1"));
  }

  // A click on a link's second device opens the interface picker, which may
  // come up under the pointer; the second click of a double click there picks
  // no interface (the picker of a first end stands for it: the same dialog).
  void interfacePickerTakesNoSecondClick() {
    designer::ui::DialogsUi dialogs(w_);
    FirstEndOnR1 pick(*db_, *ui_);
    auto& [m, d] = pick;
    QStringList chosen;
    OnceActive([&](QWidget* dialog, QListWidget* list) {
      const QPoint at = list->visualItemRect(list->item(1)).center();
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
      for (auto* item : list->selectedItems()) chosen << item->text();
      Keys({"{Return}"});
      if (QApplication::activeModalWidget() == dialog) Keys({"{Escape}"});
    });
    dialogs.ShowModal(d);
    QCOMPARE(chosen, QStringList());
    QCOMPARE(ui_->told, std::vector<std::string>({"Please Select the interface"}));
    QCOMPARE(m.LinkSrcInt, std::string());
  }

  // Remove Connection removes the link the mouse was let go on.
  void removeConnectionFollowsADrag() {
    TwoRoutersLinkedBy({{"Serial", "Serial0"}, {"Serial", "Serial1"}});
    designer::ui::DialogsUi dialogs(w_);
    w_->core().m.SelHostName = "R1";
    designer::ConnectionRemoval d(w_->core());
    QCOMPARE(d.lstRemInt, std::vector<std::string>({"Serial0", "Serial1"}));
    ui_->told.clear();
    OnceShown([&](QWidget* dialog, QListWidget* list) {
      DragRows(list, 0, 1);
      ButtonOf(dialog, "Remove")->click();
      ButtonOf(dialog, "Close")->click();
    });
    dialogs.ShowModal(d);
    QCOMPARE(ui_->told, std::vector<std::string>({"Are you sure you want to remove the connection",
                                                  "The Connection has been removed successfully"}));
    for (const char* host : {"R1", "R2"}) {
      QVERIFY(!designer::IpRows(*db_, "hostname = ? AND interfacetype = 'Serial1'", {host}).at(0).connected);
      QVERIFY(designer::IpRows(*db_, "hostname = ? AND interfacetype = 'Serial0'", {host}).at(0).connected);
    }
    QCOMPARE(w_->core().m.LineCount(), 1);
  }

  // A frame relay parent let go on in Remove Connection opens its
  // sub-interface links (it answered "please select the interface to be
  // removed"), and there the link let go on is the one removed.
  void frameRelayLinksFollowADrag() {
    TwoRoutersLinkedBy({{"Frame Relay", "Serial0"}, {"Frame Relay", "Serial0"}, {"Serial", "Serial1"}});
    designer::ui::DialogsUi dialogs(w_);
    ui_->subint = [&](designer::SubInterfaceLinks& v) { dialogs.ShowModal(v); };
    w_->core().m.SelHostName = "R1";
    designer::ConnectionRemoval d(w_->core());
    QCOMPARE(d.lstRemInt, std::vector<std::string>({"Serial0", "Serial1"}));
    ui_->told.clear();
    QStringList offered;
    int opened = 0;
    OnceShown([&](QWidget* outer, QListWidget* list) {
      QTimer::singleShot(0, outer, [&] {
        QWidget* inner = QApplication::activeModalWidget();
        if (!inner || inner == outer) return;
        ++opened;
        auto* links = inner->findChild<QListWidget*>();
        offered = Rows(links);
        DragRows(links, 0, 1);
        ButtonOf(inner, "Remove")->click();
        ButtonOf(inner, "Close")->click();
      });
      DragRows(list, 1, 0);
      QCOMPARE(QApplication::activeModalWidget(), outer);
      ButtonOf(outer, "Close")->click();
    });
    dialogs.ShowModal(d);
    QCOMPARE(opened, 1);
    QCOMPARE(offered, QStringList({"Serial0.1", "Serial0.2"}));
    SecondFrameRelayLinkRemoved();
  }

  // A double click on a frame relay parent: its first click opens the
  // parent's sub-interface links, and the second lands on them when they
  // open under the pointer. That second click chooses no link, and Return
  // then removes none.
  void doubleClickOnAFrameRelayParentChoosesNoLink_data() {
    QTest::addColumn<bool>("removal");
    QTest::addColumn<int>("parentRow");
    QTest::newRow("Remove Connection") << true << 0;
    QTest::newRow("Device Properties") << false << 1;
  }
  void doubleClickOnAFrameRelayParentChoosesNoLink() {
    QFETCH(bool, removal);
    QFETCH(int, parentRow);
    TwoRoutersLinkedBy({{"Frame Relay", "Serial0"}, {"Frame Relay", "Serial0"}, {"Serial", "Serial1"}});
    designer::ui::DialogsUi dialogs(w_);
    ui_->subint = [&](designer::SubInterfaceLinks& v) { dialogs.ShowModal(v); };
    w_->core().m.SelHostName = "R1";
    ui_->told.clear();
    QStringList offered, chosen;
    OnceShown([&](QWidget* outer, QListWidget* list) {
      OnceActive([&](QWidget*, QListWidget* links) {
        offered = Rows(links);
        // The press of the second click made the double click; the list
        // that opened meanwhile hears the double click and the release.
        const QPoint at = links->visualItemRect(links->item(0)).center();
        QTest::mouseDClick(links->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(links->viewport(), Qt::LeftButton, {}, at);
        for (auto* item : links->selectedItems()) chosen << item->text();
        Keys({"{Return}"});
        if (QApplication::activeModalWidget() != outer) Keys({"{Escape}"});
      });
      QCOMPARE(Rows(list).value(parentRow), QString("Serial0"));
      ClickRow(list, parentRow);
      QCOMPARE(QApplication::activeModalWidget(), outer);
      ButtonOf(outer, "Close")->click();
    });
    if (removal) {
      designer::ConnectionRemoval d(w_->core());
      dialogs.ShowModal(d);
    } else {
      designer::DeviceStats d(*db_, w_->core().m, dialogs);
      dialogs.ShowModal(d);
    }
    QCOMPARE(offered, QStringList({"Serial0.1", "Serial0.2"}));
    QCOMPARE(chosen, QStringList());
    QCOMPARE(db_->Scalar("SELECT COUNT(*) FROM sub_int_det")->Int(), 4);
    if (removal) QCOMPARE(ui_->told, std::vector<std::string>({"Please Select SubInterface to remove"}));
  }

  // Device Properties opens a frame relay parent's links when the mouse is
  // let go on its row, not when it only passes over it; every column shows
  // its rows whole.
  void devicePropertiesFollowADrag() {
    TwoRoutersLinkedBy({{"Frame Relay", "Serial0"}, {"Frame Relay", "Serial0"}, {"Serial", "Serial1"}});
    designer::ui::DialogsUi dialogs(w_);
    w_->core().m.SelHostName = "R1";
    designer::DeviceStats d(*db_, w_->core().m, dialogs);
    QCOMPARE(d.lstInterfaces, std::vector<std::string>({"Ethernet0", "Serial0", "Serial1"}));
    QStringList offered, cut;
    int openedOnTheWay = -1;
    OnceShown([&](QWidget* outer, QListWidget* list) {
      // The links, once they show, are read and closed.
      auto closeLinks = [&] {
        QTimer::singleShot(0, outer, [&] {
          QWidget* inner = QApplication::activeModalWidget();
          if (!inner || inner == outer) return;
          offered << Rows(inner->findChild<QListWidget*>());
          ButtonOf(inner, "Close")->click();
        });
      };
      closeLinks();
      DragRows(list, 0, 2, {1});
      QTest::qWait(20);  // the links, had they opened, would have shown and closed
      openedOnTheWay = static_cast<int>(offered.size());
      closeLinks();
      DragRows(list, 2, 1);
      QCOMPARE(QApplication::activeModalWidget(), outer);
      for (auto* column : outer->findChildren<QListWidget*>())
        if (column->horizontalScrollBar()->maximum() > 0) cut << Rows(column).join(",");
      ButtonOf(outer, "Close")->click();
    });
    dialogs.ShowModal(d);
    QCOMPARE(openedOnTheWay, 0);
    QCOMPARE(offered, QStringList({"Serial0.1", "Serial0.2"}));
    QVERIFY2(cut.isEmpty(), qPrintable("cut: " + cut.join(" | ")));
  }

  void emptyDesignerClosesWithoutAsking() {
    w_->close();
    QTRY_VERIFY(!w_);
    QVERIFY(ui_->told.empty());
    QVERIFY(main_->isEnabled());
  }
};

QTEST_MAIN(DesignerWindowTest)
#include "DesignerWindowTest.moc"
