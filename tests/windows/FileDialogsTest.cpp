// The file dialogs give back names with the extension of their filter, so a
// file saved as "lab1" is listed by the next dialog filtered on "*.con".
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "windows/FileDialogs.h"

class FileDialogsTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  // Types `name` into the dialog that opens next and accepts it.
  static void TypeIntoNextDialog(const QString& name) {
    QTimer::singleShot(50, [name] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
      QVERIFY(edit);
      edit->setText(name);
      QMetaObject::invokeMethod(dialog, "accept");
    });
  }

 private slots:
  void namesGetTheFilterExtension_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("given");
    QTest::newRow("no extension") << "lab1"
                                  << "config(*.con)" << true << "lab1.con";
    QTest::newRow("own extension") << "lab1.con"
                                   << "config(*.con)" << true << "lab1.con";
    QTest::newRow("another extension") << "lab1.txt"
                                       << "config(*.con)" << true << "lab1.txt";
    QTest::newRow("export") << "net"
                            << "export(*.exp)" << true << "net.exp";
    QTest::newRow("network") << "net"
                             << "netmap(*.dgm)" << true << "net.dgm";
    QTest::newRow("dot in a folder") << "v1.2/lab1"
                                     << "config(*.con)" << true << "v1.2/lab1.con";
    QTest::newRow("open, missing") << "lab1"
                                   << "config(*.con)" << false << "lab1.con";
    QTest::newRow("no name") << ""
                             << "config(*.con)" << true << "";
    QTest::newRow("filter without extension") << "lab1"
                                              << "all(*)" << true << "lab1";
  }
  void namesGetTheFilterExtension() {
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(bool, save);
    QFETCH(QString, given);
    QCOMPARE(windows::WithFilterExtension(typed, filter, save), given);
  }

  // An existing file without an extension is opened as it was typed.
  void openTakesAnExistingFileAsTyped() {
    QString plain = dir_.filePath("plain");
    QFile file(plain);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(windows::WithFilterExtension(plain, "config(*.con)", false), plain);
  }

  void theDialogsGiveTheNameWithItsExtension() {
    TypeIntoNextDialog("lab1");
    QString saved = windows::SaveFileName(nullptr, "Save Config As", dir_.path(), "config(*.con)");
    QCOMPARE(saved, dir_.filePath("lab1.con"));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The next dialog, filtered on the same extension, finds it by the name typed.
    TypeIntoNextDialog("lab1");
    QCOMPARE(windows::OpenFileName(nullptr, "Load Config File", dir_.path(), "config(*.con)"), saved);
  }
};

QTEST_MAIN(FileDialogsTest)
#include "FileDialogsTest.moc"
