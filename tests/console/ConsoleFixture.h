// A console over the shipped database, driven by scripts, with a scripted
// interpreter that answers the lines a test defines (every flag, long
// output, device switches) and records the questions the console asks.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "console/Terminal.h"
#include "support/TestDb.h"

namespace consoletest {

struct Scripted {
  bool found = true, enabled = true, ambiguous = false, incomplete = false;
  std::string mode{};  // the mode the line enters; "" keeps it
  std::string response = "nill";
  std::vector<std::string> keywords{};
  std::function<void(store::Session&)> action{};
  store::ConsoleRequest request = store::ConsoleRequest::None;
  bool wholeWordLine = false;  // a way out of a mode, which the history does not keep
};

// Lines it does not know are not found; "mode X" enters mode X; "show N"
// prints N lines "line1" to "lineN".
class FakeInterpreter : public console::CommandPort {
 public:
  std::map<std::string, Scripted> lines;
  void ExecuteCommand(store::Session& s) override;
  interpreter::ConsoleAddition ShowContextHelp(store::Session& s) override;
  interpreter::ConsoleAddition ShowSupportedCommands(store::Session& s) override;
};

class RecordingServices : public console::ConsoleServices {
 public:
  std::vector<std::string> calls;
  std::string kept;  // what the reload answers
  std::string ReloadNetwork(store::Session& s) override {
    calls.push_back("reload " + s.LastConfigFile);
    return kept;
  }
};

class RecordingUi : public common::Ui {
 public:
  std::deque<Answer> answers;
  std::vector<std::string> asked, told;
  Answer Ask(const std::string& text, const std::string&, Buttons buttons, Icon) override;
};

class ConsoleTest : public ::testing::Test {
 protected:
  ConsoleTest();
  void Open();
  // Types a script in the harness's syntax ("\n" is Enter, "{UP}" a key).
  void Type(const std::string& script);
  // The console text with CR LF shown as LF.
  std::string Screen() const;
  // The line holding the caret, and whether the caret is at its end with
  // only empty lines after it (where the next typed character belongs).
  std::string CaretLine() const;
  bool CaretAtEndOfLastLine() const;
  void SetPassword(const std::string& variable, const std::string& value, const std::string& device = "R1");

  common::Db db;
  store::Session s;
  FakeInterpreter fake;
  RecordingServices services;
  RecordingUi ui;
  console::FixedClock clock{9, 30};
  console::Terminal con;
};

}  // namespace consoletest
