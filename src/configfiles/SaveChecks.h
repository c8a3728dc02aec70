// What a file cannot carry. The configuration file escapes the value lines
// that would read as something else; the designer's export file escapes only
// its records (RecordWriter.h).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace configfiles {

// A save refused because of one value, named by its device and variable.
class SaveRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The lines a value takes in a file, which reads them back joined by CR LF;
// nullopt for a value with a line feed alone, which would come back with a
// carriage return added.
std::optional<std::vector<std::string>> ValueLines(const std::string& value);

// The line of a network description that would not read back as part of
// it (a marker, at which the description ends); nullopt when the whole
// description reads back as written.
std::optional<std::string> UnreadableDescriptionLine(const std::string& description);

}  // namespace configfiles
