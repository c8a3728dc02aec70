// The record of one typed line: what the command tree matched and accepted.
// A fresh one is made for every line (ExecuteCommand assigns
// CommandResult{}), so nothing leaks from the line before: CmdParams starts
// empty and a value is recorded only when its word is accepted.
#pragma once

#include <array>
#include <string>

namespace store {

// An effect of a line that reaches past the commands (the network's files,
// the console's own questions, the console's place in a telnet session): the
// command asks, the console carries it out after the line.
enum class ConsoleRequest {
  None,
  Reload,              // once the line's answer is printed
  CloseTelnetSession,  // back to the device the session was opened from, before the answer
  Logout,              // the start line instead of an answer
  ConfirmDisconnect,   // "[confirm]" for RequestedSession instead of the prompt; the next key answers
};

struct CommandResult {
  static constexpr int kMaxWords = 11;
  static constexpr int kMaxParams = 7;

  std::array<std::string, kMaxWords> CmdKeywords{};  // keyword of each word position ("" for a placeholder)
  std::array<std::string, kMaxParams> CmdParams{};   // accepted placeholder values, in typed order
  int CmdParamCount = 0;
  bool CmdFound = false;
  bool CmdEnabled = false;
  bool CmdAmbiguous = false;
  bool CmdIncomplete = false;

  // Beyond the legacy record, for the console, the executors and the tests.
  std::string KeywordText;   // keyword text of the last variable hand-over ("" when none)
  std::string ImpliedValue;  // the value the tree gives that hand-over's variables ("": the typed values)
  ConsoleRequest Request = ConsoleRequest::None;
  int RequestedSession = 0;  // the telnet session a request names
  // A first word taken only typed whole (exit, end, logout): a way out of a
  // mode that the history does not keep and the exam compares as typed.
  bool WholeWordLine = false;
};

}  // namespace store
