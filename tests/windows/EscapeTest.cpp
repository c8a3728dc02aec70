// Escape closes what is open in a window that Escape leaves: a drop-down
// list, a completer's list or a menu first, the window at the next Escape,
// whether Escape closes the window or presses its way-out button.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "windows/WindowHelpers.h"

namespace {

// A window with a drop-down list, a box that completes, and a button that
// opens a menu; `Open` opens one of them as the user does, the keys on it.
struct Window : QWidget {
  Window() {
    auto* layout = new QVBoxLayout(this);
    combo = new QComboBox(this);
    combo->addItems({"R1", "R2"});
    box = new QLineEdit(this);
    box->setCompleter(new QCompleter(QStringList{"Serial0", "Serial1"}, box));
    menu = new QMenu(this);
    menu->addAction("Configure");
    menuButton = new QPushButton("Menu", this);
    menuButton->setMenu(menu);
    close = new QPushButton("Close", this);
    connect(close, &QPushButton::clicked, this, [this] {
      ++closes;
      QWidget::close();
    });
    for (QWidget* w : std::initializer_list<QWidget*>{combo, box, menuButton, close}) layout->addWidget(w);
  }
  QComboBox* combo;
  QLineEdit* box;
  QMenu* menu;
  QPushButton* menuButton;
  QPushButton* close;
  int closes = 0;
};

}  // namespace

class EscapeTest : public QObject {
  Q_OBJECT

 private slots:
  void escapeClosesThePopupFirst_data() {
    QTest::addColumn<QString>("popup");
    QTest::addColumn<bool>("byButton");
    for (const char* popup : {"drop-down", "completer", "menu"})
      for (bool byButton : {false, true})
        QTest::addRow("%s, Escape %s", popup, byButton ? "presses Close" : "closes the window")
            << QString(popup) << byButton;
  }
  void escapeClosesThePopupFirst() {
    QFETCH(QString, popup);
    QFETCH(bool, byButton);
    QPointer<Window> w = new Window;
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (byButton)
      windows::EscapePresses(w->close);
    else
      windows::CloseOnEscape(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QWidget* open = nullptr;
    if (popup == "drop-down") {
      w->combo->setFocus();
      QTest::keyClick(w->combo, Qt::Key_Down, Qt::AltModifier);
      open = w->combo->view();
    } else if (popup == "completer") {
      w->box->setFocus();
      QTest::keyClicks(w->box, "Ser");
      open = w->box->completer()->popup();
    } else {
      // The menu runs a loop of its own: the keys go to it from inside.
      QTimer::singleShot(0, [&] {
        QTRY_VERIFY(w->menu->isVisible());
        QTest::keyClick(w->menu, Qt::Key_Escape);
      });
      w->menuButton->setFocus();
      QTest::keyClick(w->menuButton, Qt::Key_Space);
      QVERIFY(!w->menu->isVisible());
    }
    if (open) {
      QTRY_VERIFY(open->isVisible());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      QTRY_VERIFY(!open->isVisible());
    }
    QTest::qWait(20);
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->closes, 0);
    // The keys come back to the window, as a desktop gives them back (the
    // offscreen platform may leave no window active).
    if (!QApplication::focusWidget()) w->activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!w);
  }
};

QTEST_MAIN(EscapeTest)
#include "EscapeTest.moc"
