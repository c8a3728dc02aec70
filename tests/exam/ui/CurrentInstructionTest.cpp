// The lab console's current instruction and the sublab's description are
// read whole on the small screens a learner may have (800 by 600, and 1024
// by 768 at 125 %): through every instruction of the sublabs with the
// longest ones, typed as a learner types them, the box shows the
// instruction to do now, and as the sublabs with the longest descriptions
// open, the box shows the description; the full height of the text lies in
// view, inside the window, which lies on the screen.
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "StartProgram.h"
#include "exam/LabState.h"
#include "exam/ui/LabWindows.h"
#include "support/WindowsOnScreen.h"

using namespace exam::ui;
using examuitest::Visible;

namespace {

// What keeps the current instruction from being read whole; empty when
// nothing does.
QString NotReadWhole(LabConsoleWindow* console, const std::string& instruction) {
  QLabel* box = console->txtCurrentIns;
  if (!box->isVisible()) return QStringLiteral("the box is hidden");
  if (box->text() != QString::fromStdString(instruction))
    return QStringLiteral("the box shows \"%1\"").arg(box->text());
  const QRect text = box->contentsRect();
  if (box->heightForWidth(box->width()) > box->height())
    return QStringLiteral("%1 of the text's %2 in view").arg(box->height()).arg(box->heightForWidth(box->width()));
  const QRect inWindow(box->mapTo(console, text.topLeft()), text.size());
  if (!console->rect().contains(inWindow)) return QStringLiteral("the box reaches out of the window");
  QStringList off = uitest::WindowsOffTheScreen(QStringLiteral("lab console"));
  if (!off.isEmpty()) return off.join(QStringLiteral("; "));
  return QString();
}

// What keeps the sublab's description from being read whole; empty when
// nothing does.
QString DescriptionNotReadWhole(LabConsoleWindow* console, const QString& description) {
  QLabel* box = console->txtLabDes;
  if (!box->isVisible()) return QStringLiteral("the box is hidden");
  if (box->text() != description) return QStringLiteral("the box shows \"%1\"").arg(box->text());
  if (box->heightForWidth(box->width()) > box->height())
    return QStringLiteral("%1 of the text's %2 in view").arg(box->height()).arg(box->heightForWidth(box->width()));
  const QRect text = box->contentsRect();
  const QRect inWindow(box->mapTo(console, text.topLeft()), text.size());
  if (!console->rect().contains(inWindow)) return QStringLiteral("the box reaches out of the window");
  return QString();
}

}  // namespace

class CurrentInstructionTest : public QObject {
  Q_OBJECT

  QTemporaryDir home_;
  std::optional<common::Db> db_;
  std::unique_ptr<Program> program_;

  static void Type(LabConsoleWindow* console, const QString& line) {
    QTest::keyClicks(console->txtRC, line);
    QTest::keyClick(console->txtRC, Qt::Key_Return);
  }

 private slots:
  void init() { program_ = examuitest::StartProgram(home_, db_); }
  void cleanup() {
    program_.reset();
    db_.reset();
  }

  void everyInstructionIsReadWhole_data() {
    QTest::addColumn<QString>("sublab");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("NAT with a pool") << QStringLiteral("NAT with a pool on R1")
                                     << QStringList{"enable",
                                                    "configure terminal",
                                                    "access-list 1 permit 192.168.1.0 0.0.0.255",
                                                    "ip nat pool VANTRY 200.1.1.1 200.1.1.10 netmask 255.255.255.0",
                                                    "ip nat inside source list 1 pool VANTRY",
                                                    "ip nat inside source static 192.168.1.10 200.1.1.20",
                                                    "interface ethernet 0",
                                                    "ip nat inside",
                                                    "exit",
                                                    "interface serial 0",
                                                    "ip nat outside"};
    QTest::newRow("port address translation")
        << QStringLiteral("Port address translation on R1") << QStringList{"enable", "configure terminal"};
  }

  // Chosen in the lab menus, as a learner chooses it.
  void Choose(const QString& sublab) {
    program_->OpenLabMenu();
    for (QAction* lab : program_->LabMenu()->mnulabex->actions())
      if (lab->menu())
        for (QAction* item : lab->menu()->actions())
          if (item->text().remove(u'&') == sublab) item->trigger();
  }

  // The description of each sublab that says how the simulator's serial
  // links differ from a real one's (its longest), read whole as it opens.
  void everyDescriptionIsReadWhole_data() {
    QTest::addColumn<QString>("sublab");
    for (const char* name : {"Addressing R1's interfaces", "RIP between R1 and R2", "OSPF with a stub area"})
      QTest::newRow(name) << QString::fromUtf8(name);
  }

  void everyDescriptionIsReadWhole() {
    QFETCH(QString, sublab);
    Choose(sublab);
    auto* console = Visible<LabConsoleWindow>();
    QVERIFY(console);
    QVERIFY(QTest::qWaitForWindowExposed(console));
    const QString description =
        QString::fromStdString(console->core().LabDescription()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QVERIFY(description.contains(QStringLiteral("DCE end.")));
    QString fault;
    bool settled =
        QTest::qWaitFor([&] { return (fault = DescriptionNotReadWhole(console, description)).isEmpty(); }, 5000);
    Q_UNUSED(settled);  // what it misread is told below
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QStringList off = uitest::WindowsOffTheScreen(QStringLiteral("lab console"));
    QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral("; "))));
    console->close();
  }

  void everyInstructionIsReadWhole() {
    QFETCH(QString, sublab);
    QFETCH(QStringList, lines);
    Choose(sublab);
    auto* console = Visible<LabConsoleWindow>();
    QVERIFY(console);
    QVERIFY(QTest::qWaitForWindowExposed(console));
    QTest::keyClick(console->txtRC, Qt::Key_Return);  // to begin
    QStringList faults;
    std::size_t read = 0;
    auto check = [&] {
      const std::string now = program_->lab.CurrentInstructionText;
      // The window lays itself out again before it is read.
      QString fault;
      bool settled = QTest::qWaitFor([&] { return (fault = NotReadWhole(console, now)).isEmpty(); }, 5000);
      Q_UNUSED(settled);  // what it misread is told below
      if (!fault.isEmpty()) faults << QString::fromStdString(now) + QStringLiteral(": ") + fault;
      ++read;
    };
    check();
    for (const QString& line : lines) {
      const std::string before = program_->lab.CurrentInstructionText;
      Type(console, line);
      if (program_->lab.CurrentInstructionText != before) check();
    }
    for (const QString& fault : faults) qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), "an instruction not read whole: see the warnings above");
    QVERIFY(read >= 2);
  }
};

QTEST_MAIN(CurrentInstructionTest)
#include "CurrentInstructionTest.moc"
