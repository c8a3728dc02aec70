// A console session on the shipped database whose changes are recorded
// instead of made, for the interpreter's table-driven tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/Changes.h"
#include "interpreter/Interpreter.h"
#include "support/TestDb.h"

namespace interpretertest {

// The console on the default network, on router R1, the switch or PC1.
class InterpreterTest : public ::testing::Test {
 protected:
  InterpreterTest();
  // Makes `device` ("R1", "2950", "PC1") current in `mode`.
  void On(const std::string& device, const std::string& mode);
  // Enters a line as the console does and returns the console's verdict:
  // "ok", "not found", "ambiguous", "incomplete" or "disabled".
  std::string Enter(const std::string& line);
  // What the lines reached, in order, one text each: the action applied
  // ("nat.pool"), the variables handed over ("vars[names|keywords]" to the
  // configuration, "int[names]" to the interface).
  std::string Calls() const;
  // From here on the lines change the device as the console's lines do.
  void MakeChanges() { recording = false; }

  common::Db db = testsupport::ShippedDb();
  store::Session s{db};
  std::vector<std::string> calls;
  commands::Args args;  // what the last action applied was given
  interpreter::Changes record;
  bool recording = true;
};

}  // namespace interpretertest
