#include "configfiles/LineEscapes.h"

#include "configfiles/ConfigText.h"

namespace configfiles {

bool MisreadAlone(std::string_view line, ValueLine where) {
  if (marker::IsSection(line)) return true;
  switch (where) {
    case ValueLine::VariableGoingOn: {
      // A model line, or "name:" with a name of one word: a variable, the
      // picture line or a key of a later version of the file. A blank line
      // goes on a value only beside other lines of it; the writer leaves it
      // bare where it has them.
      if (line.empty() || line.starts_with('<')) return true;
      auto colon = line.find(':');
      return colon != std::string_view::npos && colon > 0 && line.substr(0, colon).find(' ') == std::string_view::npos;
    }
    case ValueLine::InterfaceRecord:
      return line.starts_with('<');
    case ValueLine::ClosedRecord:
      return line.starts_with(marker::kEndOfRecord);
    case ValueLine::Description:
      return false;
  }
  return false;
}

namespace {

// A line behind an escape is taken off it only when the rest needs one, so
// a line beginning with the escape needs one more exactly then.
bool NeedsEscape(std::string_view line, ValueLine where) {
  if (MisreadAlone(line, where)) return true;
  return line.starts_with(kLineEscape) && NeedsEscape(line.substr(kLineEscape.size()), where);
}

}  // namespace

std::string EscapeLine(std::string_view line, ValueLine where) {
  std::string out;
  if (NeedsEscape(line, where)) out = kLineEscape;
  out += line;
  return out;
}

std::string UnescapeLine(std::string_view line, ValueLine where) {
  if (line.starts_with(kLineEscape) && NeedsEscape(line.substr(kLineEscape.size()), where))
    line.remove_prefix(kLineEscape.size());
  return std::string(line);
}

}  // namespace configfiles
