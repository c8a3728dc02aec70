// The order of the sections after the device blocks, checked before a load
// changes anything: every section is there, each one is closed by the
// marker that follows it, and no record is left open where a section ends.
#pragma once

#include <cstddef>

#include "configfiles/ConfigText.h"

namespace configfiles {

inline constexpr const char* kCarriageReturnInRecord =
    "a line of a record holds a carriage return: a record's values are one line each";

// `routing` is the index of the "<routing information>" line. Throws
// LoadError naming the line and the reason.
void CheckLayout(const ConfigText& text, std::size_t routing, Flavour flavour);

}  // namespace configfiles
