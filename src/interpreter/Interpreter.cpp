#include "interpreter/Interpreter.h"

#include "interpreter/Executors.h"

namespace interpreter::ModRoutSim {

// First deliverable: the API links; the walk, help and list follow.
void ExecuteCommand(shell::Session& s) { s.cmd = shell::CommandResult{}; }
void ProcessCommandTree(shell::Session&) {}

std::string TrimExtraSpaces(std::string_view text) {
  if (text.empty()) return "";
  std::string out;
  std::size_t i = 0;
  bool first = true;
  while (true) {
    std::size_t j = text.find(' ', i);
    std::string_view piece = text.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i);
    if (first) {
      out.assign(piece);
      first = false;
    } else if (!piece.empty()) {
      out += ' ';
      out += piece;
    }
    if (j == std::string_view::npos) break;
    i = j + 1;
  }
  return out;
}

ConsoleRewrite ShowContextHelp(shell::Session&, const std::string& consoleText) { return {consoleText, {"{UP}"}}; }
ConsoleRewrite ShowSupportedCommands(shell::Session&, const std::string& consoleText) { return {consoleText, {"{UP}"}}; }

}  // namespace interpreter::ModRoutSim
