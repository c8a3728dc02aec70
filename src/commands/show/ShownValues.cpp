/*
 * Turns store markers into the words the device shows and pads text to a column width.
 */
#include "commands/show/ShowOutputs.h"
#include "store/Markers.h"

namespace commands::show {

std::string Shown(const std::string& stored) {
  if (stored == store::kUnassignedMarker) return "unassigned";
  if (stored == store::kNillMarker || stored == "-1") return "not set";
  return stored;
}

std::string ShownOrUnassigned(const std::optional<std::string>& value) { return value ? Shown(*value) : "unassigned"; }

std::string PadTo(std::string text, std::size_t width) {
  // PadTo("on", 12) gives "on" followed by ten blanks.
  if (text.size() < width)
    text.append(width - text.size(), ' ');
  else
    text += ' ';
  return text;
}

}  // namespace commands::show
