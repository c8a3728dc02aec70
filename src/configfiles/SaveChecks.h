// What a configuration file can carry: the format has no quoting, so a value
// whose lines the reader would take for something else (a marker, a variable
// line, a record's end) cannot be written as it stands.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace configfiles {

// A save refused because of one value, named by its device and variable.
class SaveRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The line of a variable's value that would not read back as part of it;
// nullopt when the whole value reads back as written.
std::optional<std::string> UnreadableVariableLine(const std::string& value);
// The same for a value written on one line of a record: `closedRecords` for
// the sections whose records end at a line beginning with "EOR".
std::optional<std::string> UnreadableRecordValue(const std::string& value, bool closedRecords);
// The same for the network description, which ends at the next marker.
std::optional<std::string> UnreadableDescriptionLine(const std::string& description);

}  // namespace configfiles
