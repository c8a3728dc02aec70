// The cost of one typed line through the console: every key of the line,
// the interpreter and the executors behind it, and the rewrite of the
// console text. Budget: under 0.5 ms median.
//
// The cost of "?": it adds its list and the line typed so far after the
// console's text, so it costs what it prints and nothing of the text before
// it. Budgets: help on a line of 32,000 characters within 32 times help on
// one of 2,000 (the "per_char" counter within 2 times); help after 16 MB of
// earlier output within 4 times (and 0.5 ms) of help after a few lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "common/Db.h"
#include "common/Paths.h"
#include "console/CommandPort.h"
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

namespace {

void TypeText(console::Terminal& con, const std::string& text) {
  for (char c : text) con.Type(Key::Char(std::string(1, c)));
}

// The interpreter, and a line whose output is as long as the benchmark asks.
class LongOutput : public console::CommandPort {
 public:
  explicit LongOutput(std::size_t bytes) : bytes_(bytes) {}
  void ExecuteCommand(store::Session& s) override {
    if (s.CmdLine != "long output") return console::CommandPort::ExecuteCommand(s);
    s.cmd = store::CommandResult{};
    s.cmd.CmdFound = s.cmd.CmdEnabled = true;
    s.CmdResponse = std::string(bytes_, 'x');
  }

 private:
  std::size_t bytes_;
};

// "?" after the line `typed`, in a console opened by `open`; each "?" must
// print the list and leave the line typed again at the prompt.
template <class Open>
void HelpAfter(benchmark::State& state, console::Terminal& con, Open open, const std::string& prompted) {
  open();
  int helps = 0;
  for (auto _ : state) {
    const std::size_t before = con.tctConsole().Text().size();
    con.Type(Key::Char("?"));
    const std::string& text = con.tctConsole().Text();
    if (text.size() <= before || !text.ends_with("\r\n" + prompted)) {
      state.SkipWithError("help did not print its list and the line typed again");
      break;
    }
    // Each "?" adds its list: the console is opened again before it grows
    // far beyond the text the benchmark sets.
    if (++helps % 100 == 0) {
      state.PauseTiming();
      open();
      state.ResumeTiming();
    }
  }
}

}  // namespace

// "?" after "show " and state.range(0) letters, in privileged mode.
void BM_HelpOnLongLine(benchmark::State& state) {
  common::SetDataDir(KESTRINE_BENCH_DATA_DIR);
  auto db = common::Db::OpenCopy(common::SimulatorDatabase().string());
  store::Session s(db);
  console::Terminal con(s);
  const std::string typed = "show " + std::string(static_cast<std::size_t>(state.range(0)), 'a');
  HelpAfter(
      state, con,
      [&] {
        con.Open();
        con.Type(Key::Of(KeyCode::Enter));
        TypeLine(con, "enable");
        TypeText(con, typed);
      },
      "R1#" + typed + "\r\n");
  state.counters["per_char"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HelpOnLongLine)->ArgName("chars")->Arg(2000)->Arg(32000)->Unit(benchmark::kMicrosecond);

// "?" after "sh ", below state.range(0) bytes of earlier output.
void BM_HelpAfterOutput(benchmark::State& state) {
  common::SetDataDir(KESTRINE_BENCH_DATA_DIR);
  auto db = common::Db::OpenCopy(common::SimulatorDatabase().string());
  store::Session s(db);
  LongOutput port(static_cast<std::size_t>(state.range(0)));
  console::Terminal con(s, &port);
  HelpAfter(
      state, con,
      [&] {
        con.Open();
        con.Type(Key::Of(KeyCode::Enter));
        if (state.range(0) > 0) TypeLine(con, "long output");
        TypeText(con, "sh ");
      },
      "R1>sh \r\n");
}
BENCHMARK(BM_HelpAfterOutput)->ArgName("bytes")->Arg(0)->Arg(16 << 20)->Unit(benchmark::kMicrosecond);
