/*
 * Pairs each console mode with its prompt suffix in one table and looks it up in both directions
 * by a linear scan.
 */
#include "store/ConsoleMode.h"

#include <array>
#include <utility>

#include "common/Text.h"

namespace store {

namespace {

// Each of the twelve modes appears once and no two suffixes match even ignoring case, so each
// lookup finds at most one row; the array's size must match its row count.
const std::array<std::pair<ConsoleMode, std::string>, 12> kPrompts = {{
    {ConsoleMode::None, ""},
    {ConsoleMode::User, ">"},
    {ConsoleMode::Privileged, "#"},
    {ConsoleMode::Config, "(config)#"},
    {ConsoleMode::Interface, "(config-if)#"},
    {ConsoleMode::SubInterface, "(config-subif)#"},
    {ConsoleMode::RouterConfig, "(config-router)#"},
    {ConsoleMode::LineConfig, "(config-line)#"},
    {ConsoleMode::ControllerConfig, "(config-controller)#"},
    {ConsoleMode::ExtendedAcl, "(config-ext-nacl)#"},
    {ConsoleMode::VlanDatabase, "(vlan)#"},
    {ConsoleMode::Pc, ":"},
}};

}  // namespace

const std::string& PromptOf(ConsoleMode mode) {
  for (const auto& [m, prompt] : kPrompts)
    if (m == mode) return prompt;
  // A mode value found in no row gets the first row's text, None's empty suffix.
  return kPrompts.front().second;
}

ConsoleMode ModeOfPrompt(std::string_view prompt) {
  for (const auto& [m, text] : kPrompts)
    if (common::IEquals(text, prompt)) return m;
  // An empty prompt matches None's own row first, so both empty and unknown text give None.
  return ConsoleMode::None;
}

// Only these six answer true; Config itself and VlanDatabase do not.
bool IsConfigSubMode(ConsoleMode m) {
  return m == ConsoleMode::RouterConfig || m == ConsoleMode::Interface || m == ConsoleMode::LineConfig ||
         m == ConsoleMode::SubInterface || m == ConsoleMode::ControllerConfig || m == ConsoleMode::ExtendedAcl;
}

}  // namespace store
