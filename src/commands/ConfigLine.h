// A command whose variables go to the store of configuration variables, as
// the steps that act around that write see it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "store/RouterVariables.h"
#include "store/Session.h"

namespace commands {

struct ConfigLine {
  store::Session& s;
  store::RouterVariables& vars;
  const std::vector<std::string>& names;  // the variables of the command's tree line
  std::string keywords;                   // its keywords joined by single blanks
  long long interfaceIndex = 0;           // int_device index, for the steps that add an interface

  // The n-th word of the typed line, 1-based; empty past its end.
  std::string Word(std::size_t n) const;
  // The names completed with the interface or line the console is in now.
  std::vector<std::string> Keys() const;
};

}  // namespace commands
