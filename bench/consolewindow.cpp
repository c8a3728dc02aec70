// The cost of one typed line in the console window itself: each key goes
// through the window's text box, the console behind it, and the view's
// update of what it shows, on the offscreen platform. A line must cost its
// own length, not the length of the text the console already shows:
// lines:2000 within 1.5 times lines:200.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <memory>
#include <string>

#include "common/Db.h"
#include "common/Paths.h"
#include "console/ui/ConsoleView.h"
#include "console/ui/TerminalWindow.h"
#include "store/Session.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench-console";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

void Key(QWidget* view, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(view, &press);
}

void TypeLine(QWidget* view, const QString& line) {
  for (QChar c : line) Key(view, c.toUpper().unicode(), QString(c));
  Key(view, Qt::Key_Return, QStringLiteral("\r"));
}

// The line the caret stands on: the prompt, followed by the line break that
// every Enter leaves.
QString PromptLine(const QPlainTextEdit* view) { return view->textCursor().block().text(); }

void BM_ConsoleWindowLine(benchmark::State& state) {
  App();
  common::SetDataDir(KESTRINE_BENCH_DATA_DIR);
  auto db = common::Db::OpenCopy(common::SimulatorDatabase().string());
  store::Session s(db);
  s.RouterOnlyMode = true;
  auto window = std::make_unique<console::ui::TerminalWindow>(s);
  window->show();
  auto* view = window->tctConsole;
  const QString line = QStringLiteral("hostname R1");
  const QString prompt = QStringLiteral("R1(config)#");
  Key(view, Qt::Key_Return, QStringLiteral("\r"));
  TypeLine(view, QStringLiteral("enable"));
  TypeLine(view, QStringLiteral("configure terminal"));
  while (view->document()->blockCount() < state.range(0)) TypeLine(view, line);
  QApplication::processEvents();
  if (PromptLine(view) != prompt) state.SkipWithError("the console did not reach configuration mode");

  for (auto _ : state) {
    TypeLine(view, line);
    // The window paints what changed, as it would between two lines typed.
    QApplication::processEvents();
    if (PromptLine(view) != prompt) {
      state.SkipWithError("the line did not end at the configuration prompt");
      break;
    }
  }
  // The view shows exactly what the console holds.
  QString held = QString::fromStdString(window->core().tctConsole().Text()).replace(QStringLiteral("\r\n"), "\n");
  if (view->toPlainText() != held) state.SkipWithError("the view does not show the console's text");
}
// A fixed number of lines, so that the text grows by the same few lines
// for both sizes.
BENCHMARK(BM_ConsoleWindowLine)->ArgName("lines")->Arg(200)->Arg(2000)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
