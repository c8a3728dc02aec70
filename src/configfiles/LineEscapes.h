// The format has no quoting: a value line is taken for what it reads as. A
// value line that would read as something else (a model line, a marker, a
// variable line, a record's end) is written behind the escape "\:", and the
// readers take it off again.
//
// Only the lines that need it carry the escape, so a file without such
// values is written as it always was. A line beginning with the escape is
// escaped once more only where the reader would otherwise take it off:
// files written before the escape existed read as they always did.
#pragma once

#include <string>
#include <string_view>

namespace configfiles {

inline constexpr std::string_view kLineEscape = "\\:";

// Where a value line stands decides what it could be mistaken for.
enum class ValueLine {
  VariableGoingOn,  // a device-block value's second and later lines
  InterfaceRecord,  // routing, OSPF and EIGRP records, where "<" opens a record
  ClosedRecord,     // record sections, where a line beginning with "EOR" closes a record
  Description,      // the network description, which ends at the next marker
};

// Whether `line`, standing bare at `where`, reads as something other than a
// value line.
bool MisreadAlone(std::string_view line, ValueLine where);

// `line` holds no line break.
std::string EscapeLine(std::string_view line, ValueLine where);
std::string UnescapeLine(std::string_view line, ValueLine where);

}  // namespace configfiles
