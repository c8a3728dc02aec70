// The shared message box shows the icon its caller names; a plain message
// that names none shows none, a question shows the question's picture.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "windows/MessageBoxUi.h"

using Icon = common::Ui::Icon;
using Buttons = common::Ui::Buttons;

Q_DECLARE_METATYPE(common::Ui::Icon)
Q_DECLARE_METATYPE(common::Ui::Buttons)

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void iconAndButtonsAsNamed_data() {
    QTest::addColumn<Icon>("icon");
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("buttonCount");
    QTest::newRow("none") << Icon::None << Buttons::Ok << int(QMessageBox::NoIcon) << 1;
    QTest::newRow("information") << Icon::Information << Buttons::Ok << int(QMessageBox::Information) << 1;
    QTest::newRow("question") << Icon::Question << Buttons::YesNo << int(QMessageBox::Question) << 2;
    QTest::newRow("exclamation") << Icon::Exclamation << Buttons::YesNo << int(QMessageBox::Warning) << 2;
    QTest::newRow("critical") << Icon::Critical << Buttons::Ok << int(QMessageBox::Critical) << 1;
    QTest::newRow("question without icon") << Icon::None << Buttons::YesNoCancel << int(QMessageBox::Question) << 3;
    QTest::newRow("yes/no without icon") << Icon::None << Buttons::YesNo << int(QMessageBox::Question) << 2;
  }
  void iconAndButtonsAsNamed() {
    QFETCH(Icon, icon);
    QFETCH(Buttons, buttons);
    QFETCH(int, shown);
    QFETCH(int, buttonCount);
    int seenIcon = -1, seenButtons = -1;
    QString seenTitle;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      seenIcon = box->icon();
      seenButtons = static_cast<int>(box->buttons().size());
      seenTitle = box->windowTitle();
      box->buttons().last()->click();
    });
    windows::MessageBoxUi ui;
    ui.Ask("text", "Caption", buttons, icon);
    QCOMPARE(seenIcon, shown);
    QCOMPARE(seenButtons, buttonCount);
    QCOMPARE(seenTitle, QString("Caption"));
  }

  void tellNamesNoIconUnlessAsked() {
    int seenIcon = -1;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      seenIcon = box->icon();
      box->buttons().first()->click();
    });
    windows::MessageBoxUi ui;
    ui.Tell("Please Select the interface", "");
    QCOMPARE(seenIcon, int(QMessageBox::NoIcon));
  }
};

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
