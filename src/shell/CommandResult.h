// The record of one typed line: what the command tree matched and accepted.
// A fresh one is made for every line, so nothing leaks from the line before.
#pragma once

#include <array>
#include <string>

namespace shell {

struct CommandResult {
  static constexpr int kMaxWords = 11;
  static constexpr int kMaxParams = 7;

  std::array<std::string, kMaxWords> CmdKeywords{};  // keyword of each word position ("" for a placeholder)
  std::array<std::string, kMaxParams> CmdParams{};   // accepted placeholder values, in typed order
  int CmdParamCount = 0;
  bool CmdFound = false;
  bool CmdEnabled = true;
  bool CmdAmbiguous = false;
  bool CmdIncomplete = false;
};

}  // namespace shell
