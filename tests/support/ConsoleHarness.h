// The console harness (kestrine-script) run as a separate program, for
// tests that type a script as a learner would and read the console it
// leaves. A test program that includes this defines KESTRINE_SCRIPT, the
// harness's path, and depends on its target.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/ScratchDir.h"
#include "support/TestDb.h"

namespace testsupport {

struct HarnessRun {
  int code = -1;         // the harness's exit code
  std::string out, err;  // the console text; the harness's messages
};

// Types `script` with the harness's `options` (where the console starts,
// the answers to its questions) over the build tree's data and a fresh user
// folder, so that no lab list edited on this machine takes part. `tag` names
// the run's folder.
inline HarnessRun RunConsoleHarness(const std::string& tag, const std::string& options, const std::string& script) {
  namespace fs = std::filesystem;
  const ScratchDir dir("kestrine-harness-" + tag);
  fs::path in = dir / "script.txt", err = dir / "stderr.txt";
  std::ofstream(in, std::ios::binary) << script;
  std::string cmd = "XDG_DATA_HOME='" + dir.path().string() + "' '" + KESTRINE_SCRIPT + "' --data '" + DataDir() +
                    "' --time 10:00 " + options + " '" + in.string() + "' 2>'" + err.string() + "'";
  HarnessRun r;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::ifstream errors(err, std::ios::binary);
  r.err.assign(std::istreambuf_iterator<char>(errors), {});
  return r;
}

}  // namespace testsupport
