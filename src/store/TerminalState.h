// What the console keeps of its own terminal: the output waiting to be
// paged, the lines typed before, the password being typed and the flags that
// tell it to print a new line or the prompt again. Other parts set a few of
// these to hand output or a password prompt to the console; only the console
// acts on them.
#pragma once

#include <string>
#include <vector>

namespace store {

struct TerminalState {
  // Output and paging.
  std::string PagedOutput;
  bool PagedOutputReady = false;
  bool MorePaging = false;
  std::vector<std::string> MoreLines;
  bool NewLinePending = false;
  bool RepromptPending = false;
  bool AwaitingReturn = false;

  std::vector<std::string> CmdHistory;

  // Password entry.
  std::string ExpectedPwd;
  std::vector<std::string> PwdChars;
  long long PwdCharCount = 0;
  long long PwdLength = 0;
  bool ConsolePwdEntry = false;
  bool ConsolePwdCheck = false;
  bool EnablePwdEntry = false;
  bool VtyPwdPending = false;
};

}  // namespace store
