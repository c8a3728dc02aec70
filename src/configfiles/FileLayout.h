// The order of the sections after the device blocks, checked before a load
// changes anything: every section is there, each one is closed by the
// marker that follows it, no record is left open where a section ends, and
// every record of the record and sub-interface sections holds the lines its
// table gives, and every value of a record section fits its column's kind.
#pragma once

#include <cstddef>
#include <string>

#include "configfiles/ConfigText.h"
#include "net/tables/SavedColumns.h"

namespace configfiles {

inline constexpr const char* kCarriageReturnInRecord =
    "a line of a record holds a carriage return: a record's values are one line each";
// In a device block: a carriage return that ends no line, which no save
// writes and a value would keep. (A description may hold one: it is free
// text, and the designer's export writes it so.)
inline constexpr const char* kStrayCarriageReturn =
    "the line holds a carriage return before its end: a stray one, which no value holds";

// Why a record of `lines` value lines is refused where its table gives
// `width`; `record` names it ("the record of ... that begins here").
std::string RecordWidthFault(const std::string& record, std::size_t lines, net::tables::RecordWidths width);

// `routing` is the index of the "<routing information>" line. Throws
// LoadError naming the line and the reason.
void CheckLayout(const ConfigText& text, std::size_t routing, Flavour flavour);

}  // namespace configfiles
