// The cost of one typed line through the console: every key of the line,
// the interpreter and the executors behind it, and the rewrite of the
// console text. Budget: under 0.5 ms median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "common/Db.h"
#include "common/Paths.h"
#include "console/Terminal.h"

namespace {

using console::Key;
using console::KeyCode;

void TypeLine(console::Terminal& con, const std::string& line) {
  for (char c : line) con.Type(Key::Char(std::string(1, c)));
  con.Type(Key::Of(KeyCode::Enter));
}

void TypedLine(benchmark::State& state, const std::string& line, const std::vector<std::string>& setup) {
  common::SetDataDir(KESTRINE_BENCH_DATA_DIR);
  auto db = common::Db::OpenCopy(common::SimulatorDatabase().string());
  store::Session s(db);
  console::Terminal con(s);
  auto open = [&] {
    con.Open();
    con.Type(Key::Of(KeyCode::Enter));
    for (const auto& l : setup) TypeLine(con, l);
  };
  open();
  int lines = 0;
  for (auto _ : state) {
    TypeLine(con, line);
    // A console that has shown a few hundred lines is a fair size; the
    // text is rewritten whole at every line.
    if (++lines % 300 == 0) {
      state.PauseTiming();
      open();
      state.ResumeTiming();
    }
  }
}

void BM_ConsoleConfigLine(benchmark::State& state) {
  TypedLine(state, "hostname R1", {"enable", "configure terminal"});
}
BENCHMARK(BM_ConsoleConfigLine);

void BM_ConsoleInterfaceLine(benchmark::State& state) {
  TypedLine(state, "interface serial 0", {"enable", "configure terminal"});
}
BENCHMARK(BM_ConsoleInterfaceLine);

void BM_ConsoleShowLine(benchmark::State& state) { TypedLine(state, "show ip interface brief", {"enable"}); }
BENCHMARK(BM_ConsoleShowLine);

}  // namespace

// A typed line after the console has shown `lines` lines, on one router,
// the console never reset: the line costs its own length, so the time
// after 4,000 lines stays within 1.5 times that after 200.
void BM_TypedLineAfter(benchmark::State& state) {
  common::SetDataDir(KESTRINE_BENCH_DATA_DIR);
  auto db = common::Db::OpenCopy(common::SimulatorDatabase().string());
  store::Session s(db);
  console::Terminal con(s);
  con.Open();
  con.Type(Key::Of(KeyCode::Enter));
  TypeLine(con, "enable");
  TypeLine(con, "configure terminal");
  auto shown = [&] {
    const std::string& t = con.tctConsole().Text();
    return std::count(t.begin(), t.end(), '\n');
  };
  while (shown() < state.range(0)) TypeLine(con, "hostname R1");
  for (auto _ : state) {
    TypeLine(con, "hostname R1");
    if (!con.tctConsole().Text().ends_with("R1(config)#hostname R1\r\nR1(config)#\r\n")) {
      state.SkipWithError("the line did not answer with the prompt");
      break;
    }
  }
}
BENCHMARK(BM_TypedLineAfter)->ArgName("lines")->Arg(200)->Arg(4000);
