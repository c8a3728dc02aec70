// The shared message box shows the icon its caller names; a plain message
// that names none shows none, a question shows the question's picture.
#include <QAbstractButton>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "support/UiTestSupport.h"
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

  // A box is wide enough for its whole caption as the desktop shows it (the
  // program's name after the box's own caption), beside the window's icon
  // and its buttons (each about a title bar high), however short its text:
  // "your time up" used to open narrower than "Vantry", and "Invalid
  // Password" showed as "Invalid … estrine".
  void captionsFitTheirBox_data() {
    QTest::addColumn<QString>("program");  // the program's display name
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");  // the caption on the desktop
    QTest::newRow("lab time up") << ""
                                 << "your time up"
                                 << "Vantry"
                                 << "Vantry";
    QTest::newRow("long caption") << ""
                                  << "ok"
                                  << "this IP address is already assigned to a device"
                                  << "this IP address is already assigned to a device";
    QTest::newRow("long text") << "" << QString(200, QChar('x')) << "Kestrine"
                               << "Kestrine";
    QTest::newRow("program named after") << "Kestrine"
                                         << "Invalid User ! Try Again "
                                         << "Invalid Password"
                                         << "Invalid Password \u2014 Kestrine";
    QTest::newRow("program's own caption") << "Kestrine"
                                           << "ok"
                                           << "Kestrine"
                                           << "Kestrine";
  }
  void captionsFitTheirBox() {
    QFETCH(QString, program);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, shown);
    QGuiApplication::setApplicationDisplayName(program);
    int width = 0;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      width = box->width();
      box->buttons().first()->click();
    });
    windows::MessageBoxUi ui;
    ui.Tell(text.toStdString(), title.toStdString());
    QGuiApplication::setApplicationDisplayName({});
    QVERIFY2(width >= uitest::CaptionRoom(shown), qPrintable(QString("%1 px for \"%2\"").arg(width).arg(shown)));
  }

  // An input box too: the designer's "Host Name" showed as "Host N…strine".
  void inputBoxesFitTheirCaption() {
    QGuiApplication::setApplicationDisplayName("Kestrine");
    QInputDialog box;
    box.setWindowTitle("Host Name");
    box.setLabelText("Enter The Hostname:");
    windows::WideEnoughForTitle(box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const int width = box.width();
    QGuiApplication::setApplicationDisplayName({});
    QVERIFY2(width >= uitest::CaptionRoom("Host Name \u2014 Kestrine"), qPrintable(QString::number(width)));
  }
};

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
