/*
 * Builds the console that the interpreter tests drive. The constructor loads the default network
 * into the session. It then wires the recording Changes so that each reached action or variable
 * hand-over appends one text to calls, and places the console on R1 in privileged mode. Enter runs
 * one line through the interpreter, passing either the recording hooks or a default Changes. It
 * then folds the session's command flags into one verdict word.
 */
#include "InterpreterFixture.h"

#include "common/Text.h"
#include "store/NetworkReset.h"

namespace interpretertest {

InterpreterTest::InterpreterTest() {
  store::NetworkReset::PutDefaultNetwork(s);
  // calls accumulates across lines, but args is overwritten on each apply, so it only ever holds
  // the last action's arguments.
  record.apply = [this](commands::Context& c, const std::string& action) {
    calls.push_back(action);
    args = c.args;
  };
  record.configVariables = [this](store::Session&, const std::vector<std::string>& names, const std::string& keywords) {
    calls.push_back("vars[" + common::Join(names, ",") + "|" + keywords + "]");
  };
  record.interfaceVariables = [this](store::Session&, const std::vector<std::string>& names) {
    calls.push_back("int[" + common::Join(names, ",") + "]");
  };
  On("R1", "#");
}

void InterpreterTest::On(const std::string& device, const std::string& mode) {
  // The device name doubles as column and host name. The kind follows from it: "2950" is the
  // switch, "PC1" the PC, and any other name a router.
  s.pos.CurDeviceColumn = s.pos.CurHostName = device;
  s.pos.CurDeviceKind = device == "2950"  ? store::DeviceKind::Switch
                        : device == "PC1" ? store::DeviceKind::Pc
                                          : store::DeviceKind::Router;
  s.pos.Mode = store::ModeOfPrompt(mode);
  s.pos.CurIntContext = "nill";
}

std::string InterpreterTest::Enter(const std::string& line) {
  s.CmdLine = line;
  s.CmdResponse = "";
  // Once MakeChanges clears recording, a default-constructed Changes goes in instead of record, so
  // later lines append nothing to calls.
  interpreter::ExecuteCommand(s, recording ? record : interpreter::Changes{});
  const auto& c = s.cmd;
  if (!c.CmdFound) return "not found";
  // The checks run in order, so incomplete outranks ambiguous. An enabled line that is also
  // incomplete answers "incomplete", not "ok". Only a found line with none of the three flags set
  // falls through to "disabled".
  if (c.CmdEnabled && !c.CmdIncomplete && !c.CmdAmbiguous) return "ok";
  if (c.CmdIncomplete) return "incomplete";
  if (c.CmdAmbiguous) return "ambiguous";
  return "disabled";
}

std::string InterpreterTest::Calls() const { return common::Join(calls, "; "); }

}  // namespace interpretertest
