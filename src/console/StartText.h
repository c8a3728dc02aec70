// The fixed texts the console shows when it opens and after a logout.
#pragma once

#include <string>

namespace console {

// The disclaimer (493 characters), two line breaks, and the centred
// invitation to press Return.
const std::string& StartText();

// What stands in the console after a logout until the next Return.
const std::string& StartLine();

// The default network's description, five lines.
const std::string& DefaultNetDescription();

}  // namespace console
