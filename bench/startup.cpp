// The simulator's start: from the creation of the start class to its main
// window shown (the agreement already accepted), on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "common/LicenceAgreement.h"
#include "common/Paths.h"
#include "mainwindow/SimulatorStart.h"

namespace {

void BM_StartToMainWindow(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "bench-startup";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  QTemporaryDir user;
  common::SetDataDir(KESTRINE_BENCH_DATA_DIR);
  common::SetUserDir(user.path().toStdString());
  common::RecordAgreement();
  for (auto _ : state) {
    auto start = std::make_unique<mainwindow::SimulatorStart>();
    if (!start->Initialize().isEmpty() || !start->Main() || !start->Main()->isVisible()) {
      state.SkipWithError("the main window did not open");
      break;
    }
    QApplication::processEvents();
    state.PauseTiming();
    start.reset();  // closes the windows it opened
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace
