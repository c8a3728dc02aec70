// The mode the console is in. The console prints it as the suffix of its
// prompt, and the command tree's rows name their modes by that same text.
#pragma once

#include <string>
#include <string_view>

namespace store {

enum class ConsoleMode {
  None,              // before the console first prints a prompt
  User,              // ">"
  Privileged,        // "#"
  Config,            // "(config)#"
  Interface,         // "(config-if)#"
  SubInterface,      // "(config-subif)#"
  RouterConfig,      // "(config-router)#"
  LineConfig,        // "(config-line)#"
  ControllerConfig,  // "(config-controller)#"
  ExtendedAcl,       // "(config-ext-nacl)#"
  VlanDatabase,      // "(vlan)#"
  Pc,                // ":", a PC's only mode
};

// The prompt suffix of `mode`, which is also its text in the command tree;
// empty for None.
const std::string& PromptOf(ConsoleMode mode);
// The mode whose prompt suffix is `prompt`, in any letter case (as the tree's
// mode column compares); None for any other text.
ConsoleMode ModeOfPrompt(std::string_view prompt);
// The modes entered from global configuration, which exit leaves for it.
bool IsConfigSubMode(ConsoleMode mode);

}  // namespace store
