// A lab walkthrough: what a learner types, device by device, and what each
// command must print. One text file per lab:
//
//   lab NAME            the lab loaded first, as Load the Lab does (first line)
//   load NAME           or a network file loaded first, as Open Exported File
//                       does: the test that runs the transcript says where
//                       NAME is found
//   # text              a comment
//   {DEVICE NAME}       the console moves to that device (Select & Exit)
//   => TEXT             the output of the command before holds TEXT
//   =/> TEXT            the output of the command before does not hold TEXT
//   anything else       a line typed into the console, then Enter
//
// A check compares runs of blanks as one blank, so that it does not depend
// on the columns a show output aligns.
//
// A check that waits for a fault to be mended elsewhere stays in the file,
// disabled, as "#=> TEXT" under a comment "# waits for issue N: what".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace walkthrough {

struct Expectation {
  bool present = true;  // "=>" or "=/>"
  std::string text;
  std::size_t line = 0;  // in the transcript file
};

struct Step {
  std::string typed;   // the line typed, or empty for a device choice
  std::string device;  // the device chosen by a {DEVICE NAME} line
  std::size_t line = 0;
  std::vector<Expectation> expect;  // checked against this step's output
};

struct Transcript {
  std::string lab;
  std::string load;
  std::vector<Step> steps;
  std::string error;  // empty when the file is well formed
};

Transcript ParseTranscript(const std::string& text);

// The harness script of the transcript: the Return that starts the
// console, then every step.
std::string ScriptOf(const Transcript& t);

// A file's whole content, bytes as stored.
std::string ReadFile(const std::string& path);

// The transcripts (.txt) of a folder, by name, and the name a test of one
// takes: its stem with every character but letters and digits as "_".
std::vector<std::filesystem::path> TranscriptFiles(const std::filesystem::path& dir);
std::string TestNameOf(const std::filesystem::path& transcript);

// What the console harness printed, its exit code and what it said on
// standard error.
struct HarnessRun {
  int code = -1;
  std::string out, err;
};
// The harness `harness` run with `options` (data folder, clock, the lab or
// file loaded), typing `script`; the user's folder is a fresh one, so no
// edited lab list or setting of this machine takes part.
HarnessRun RunHarness(const std::string& harness, const std::string& options, const std::string& script);

// Runs of blanks as one blank, so that a check does not depend on the
// columns a show output aligns.
std::string Squeezed(const std::string& s);

// Each check of `t` that the outputs of its steps (OutputsOf) fail, said
// with its line, the command and what it printed.
std::vector<std::string> FailedChecks(const Transcript& t, const std::vector<std::string>& outputs);

// The console text split by step: what each step's command printed, from
// after its echo up to the echo of the next step's command.
std::vector<std::string> OutputsOf(const Transcript& t, const std::string& console, std::string& error);

}  // namespace walkthrough
