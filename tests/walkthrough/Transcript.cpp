/*
 * Parses a walkthrough file into steps with their checks, turns the steps into a harness script,
 * runs the harness through a shell pipe, and cuts the console it prints back into one output per
 * step. Calls go in that order: ParseTranscript, ScriptOf, RunHarness, OutputsOf, then
 * FailedChecks. Outputs are indexed by step position, so a device step keeps an empty slot and
 * checks line up with their commands.
 */
#include "Transcript.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/ScratchDir.h"

namespace walkthrough {

namespace {

// Strips blanks, tabs and carriage returns from both ends; a line of only those gives "".
std::string Trimmed(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// A reverse search from position 0 can only match at index 0, so this is a plain prefix test.
bool Starts(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Where the echo of `typed` begins after `from`: a prompt's last character
// directly followed by the typed text (the command's answer may follow on
// the same line).
std::size_t FindEcho(const std::string& console, const std::string& typed, std::size_t from, std::size_t& end) {
  // Each occurrence after `from` is tried in turn; only one right after a prompt character counts,
  // so the same text inside an earlier answer is skipped. Text at index 0 has no prompt before it
  // and never counts.
  for (std::size_t at = console.find(typed, from); at != std::string::npos; at = console.find(typed, at + 1)) {
    char before = at == 0 ? '\n' : console[at - 1];
    if (before != '>' && before != '#' && before != ':') continue;
    end = at + typed.size();
    return at;
  }
  return std::string::npos;
}

}  // namespace

Transcript ParseTranscript(const std::string& text) {
  Transcript t;
  std::istringstream in(text);
  std::string raw;
  std::size_t n = 0;
  // `n` counts every file line, blanks and comments included, so errors and checks name the line
  // in the file.
  while (std::getline(in, raw)) {
    ++n;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string line = Trimmed(raw);
    // Records the error and hands back the steps parsed so far.
    auto fail = [&](const std::string& why) {
      t.error = "line " + std::to_string(n) + ": " + why;
      return t;
    };
    // Disabled checks written as "#=> TEXT" are dropped here as comments.
    if (line.empty() || line[0] == '#') continue;
    if (Starts(line, "lab ") || Starts(line, "load ")) {
      if (!t.lab.empty() || !t.load.empty() || !t.steps.empty())
        return fail("the lab is named once, before the first step");
      (Starts(line, "lab ") ? t.lab : t.load) = Trimmed(line.substr(line.find(' ') + 1));
    } else if (Starts(line, "=>") || Starts(line, "=/>")) {
      bool present = Starts(line, "=>");
      // A check belongs to the last step, which must be a typed command; "{DEVICE R1}" followed by
      // "=> x" fails.
      if (t.steps.empty() || !t.steps.back().device.empty()) return fail("a check needs a typed command before it");
      std::string what = Trimmed(line.substr(present ? 2 : 3));
      if (what.empty()) return fail("a check needs a text");
      t.steps.back().expect.push_back({present, what, n});
    } else if (Starts(line, "{DEVICE ") && line.back() == '}') {
      // Takes the text between the eight characters of "{DEVICE " and the closing brace.
      t.steps.push_back({"", Trimmed(line.substr(8, line.size() - 9)), n, {}});
    } else {
      t.steps.push_back({line, "", n, {}});
    }
  }
  // A missing lab name sets the error but keeps the parsed steps.
  if (t.lab.empty() && t.load.empty()) t.error = "no lab named";
  return t;
}

std::string ScriptOf(const Transcript& t) {
  // The leading empty line is the Return that starts the console.
  std::string script = "\n";
  for (const auto& s : t.steps) {
    if (!s.device.empty()) {
      script += "{DEVICE " + s.device + "}\n";
    } else {
      // A brace is a special key for the harness; the learner typed it.
      std::string typed;
      // A learner's "a{b" is sent as "a{{}b".
      for (char c : s.typed) typed += c == '{' ? std::string("{{}") : std::string(1, c);
      script += typed + "\n";
    }
  }
  return script;
}

std::vector<std::string> OutputsOf(const Transcript& t, const std::string& console, std::string& error) {
  std::vector<std::string> outputs(t.steps.size());
  // Searching starts at the start banner, so an echo is never matched inside text printed before
  // it.
  std::size_t cursor = console.find("to start");
  if (cursor == std::string::npos) cursor = 0;
  // The output of a command runs from the end of its echo to the start of
  // the line that echoes the next command.
  std::size_t open = std::string::npos, openStart = 0;
  for (std::size_t i = 0; i < t.steps.size(); ++i) {
    if (t.steps[i].typed.empty()) continue;
    std::size_t end = 0;
    std::size_t at = FindEcho(console, t.steps[i].typed, cursor, end);
    if (at == std::string::npos) {
      error = "line " + std::to_string(t.steps[i].line) + ": the console never echoed \"" + t.steps[i].typed + "\"";
      return outputs;
    }
    // The previous output stops at the start of the line echoing this command, which leaves out
    // the prompt; max gives an empty output when that line began before the previous echo ended.
    std::size_t lineStart = console.rfind('\n', at);
    lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
    if (open != std::string::npos)
      outputs[open] = console.substr(openStart, std::max(lineStart, openStart) - openStart);
    open = i;
    openStart = end;
    cursor = end;
  }
  // The last command keeps the rest of the console, its final prompt included.
  if (open != std::string::npos) outputs[open] = console.substr(openStart);
  return outputs;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Binary mode keeps carriage returns, as ParseTranscript strips them itself.
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::filesystem::path> TranscriptFiles(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".txt") files.push_back(e.path());
  // Sorting keeps test order and names the same whatever order the folder lists its files in.
  std::sort(files.begin(), files.end());
  return files;
}

std::string TestNameOf(const std::filesystem::path& transcript) {
  std::string name = transcript.stem().string();
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

HarnessRun RunHarness(const std::string& harness, const std::string& options, const std::string& script) {
  namespace fs = std::filesystem;
  const testsupport::ScratchDir dir("transcript");
  fs::path in = dir / "script.txt", err = dir / "stderr.txt";
  std::ofstream(in, std::ios::binary) << script;
  // XDG_DATA_HOME points into the scratch folder, and standard error goes to a file read after the
  // run.
  std::string cmd = "XDG_DATA_HOME='" + dir.path().string() + "' " + harness + " " + options + " '" + in.string() +
                    "' 2>'" + err.string() + "'";
  HarnessRun r;
  FILE* p = popen(cmd.c_str(), "r");
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int status = pclose(p);
  // A harness ended by a signal reports -1.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.err = ReadFile(err);
  return r;
}

std::string Squeezed(const std::string& s) {
  std::string out;
  for (char c : s)
    if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
  return out;
}

std::vector<std::string> FailedChecks(const Transcript& t, const std::vector<std::string>& outputs) {
  std::vector<std::string> failed;
  // Both bounds hold, so outputs cut short by an echo never seen are not read past their end.
  for (std::size_t i = 0; i < t.steps.size() && i < outputs.size(); ++i)
    for (const auto& e : t.steps[i].expect) {
      bool found = Squeezed(outputs[i]).find(Squeezed(e.text)) != std::string::npos;
      if (found != e.present)
        failed.push_back("line " + std::to_string(e.line) + ": \"" + t.steps[i].typed + "\" should " +
                         (e.present ? "" : "not ") + "print \"" + e.text + "\"; it printed:\n" + outputs[i]);
    }
  return failed;
}

}  // namespace walkthrough
