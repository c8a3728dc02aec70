// The interpreter on typical lines of one, three and six words, and the "?"
// help, against the shipped command tree. The variables are not handed over,
// so the numbers are the cost of resolving the line.
#include "interpreter/Interpreter.h"

#include <benchmark/benchmark.h>

#include "common/Paths.h"
#include "interpreter/Changes.h"
#include "store/NetworkReset.h"

namespace {

// The variables are not handed over.
interpreter::Changes Idle() {
  // Both callbacks do nothing, so a resolved line changes no variables.
  interpreter::Changes idle;
  idle.configVariables = [](store::Session&, const std::vector<std::string>&, const std::string&) {};
  idle.interfaceVariables = [](store::Session&, const std::vector<std::string>&) {};
  return idle;
}

struct Console {
  common::Db db;
  store::Session s{db};
  interpreter::Changes idle = Idle();
  // db is declared before s, so Open() has run and the database exists when s is bound to it; the
  // default network is then put in place once for all iterations.
  Console() : db(Open()) { store::NetworkReset::PutDefaultNetwork(s); }
  static common::Db Open() {
    common::SetDataDir(KESTRINE_BENCH_DATA_DIR);
    return common::Db::OpenCopy(common::SimulatorDatabase().string());
  }
};

void Resolve(benchmark::State& state, const char* mode, const char* line) {
  Console c;
  for (auto _ : state) {
    // Mode, interface and line are set again each iteration, so every run starts from the same
    // position whatever the last one left.
    c.s.pos.Mode = store::ModeOfPrompt(mode);
    c.s.pos.CurIntName = "serial0";
    c.s.CmdLine = line;
    interpreter::ExecuteCommand(c.s, c.idle);
    // A line the interpreter did not find marks the benchmark as failed.
    if (!c.s.cmd.CmdFound) state.SkipWithError("line not found");
  }
}

void BM_OneWord(benchmark::State& state) { Resolve(state, "(config-if)#", "shutdown"); }
void BM_ThreeWords(benchmark::State& state) { Resolve(state, "#", "show ip route"); }
void BM_SixWords(benchmark::State& state) { Resolve(state, "#", "clock set 10:15:00 7 1 2005"); }
void BM_SixWordsAbbreviated(benchmark::State& state) {
  // The same kind of line as the six-word ones, but with "ins" typed short for "inside", so the
  // timing includes resolving the abbreviation.
  Resolve(state, "(config)#", "ip nat ins source static 10.1.1.2 200.1.1.2");
}
BENCHMARK(BM_OneWord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThreeWords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SixWords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SixWordsAbbreviated)->Unit(benchmark::kMicrosecond);

void BM_ContextHelp(benchmark::State& state) {
  Console c;
  // Help is asked in configuration mode, set once, as the loop sets only the line.
  c.s.pos.Mode = store::ConsoleMode::Config;
  for (auto _ : state) {
    c.s.CmdLine = "ip nat inside source ";
    benchmark::DoNotOptimize(interpreter::ShowContextHelp(c.s));
  }
}
BENCHMARK(BM_ContextHelp)->Unit(benchmark::kMicrosecond);

void BM_SupportedCommands(benchmark::State& state) {
  Console c;
  c.s.pos.Mode = store::ConsoleMode::Privileged;
  // DoNotOptimize keeps the list from being discarded, so its building is what gets timed.
  for (auto _ : state) benchmark::DoNotOptimize(interpreter::ShowSupportedCommands(c.s));
}
BENCHMARK(BM_SupportedCommands)->Unit(benchmark::kMicrosecond);

}  // namespace
