// The show template file: blocks of text lines under their names, in which
// "$name" stands for a value of the device or interface being shown.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace commands::show {

struct TemplateBlock {
  std::string key;
  std::vector<std::string> body;  // every line up to the empty line that ends the block
  std::size_t line = 0;           // the key's line in the file, from 1; body[i] is on line + 1 + i
};

// Blocks in file order. A key line, its body, an empty line; further empty
// lines between blocks are allowed and a missing last empty line ends the
// last block at the end of the file.
std::vector<TemplateBlock> ParseTemplates(const std::vector<std::string>& lines);

// The template file's lines, read once per file and kept while the file is
// unchanged; nullopt when it cannot be read.
std::optional<std::vector<std::string>> TemplateFileLines(const std::string& path);

// The value of a "$" name; nullopt when no source has it (the variable and
// its tail then add nothing).
using ValueOf = std::function<std::optional<std::string>(const std::string& name)>;

// The "$" names of a body line, in order, as ExpandLine looks them up: each
// runs from its "$" to the next blank or "$" (an empty name when there is
// none in between).
std::vector<std::string> FieldNames(const std::string& line);

// One body line with its variables put in. A tail starts at its own column
// of the template line when the text before it is short enough, so values
// of different lengths still line up. `uptime`, when given, makes a $uptime
// throw away what the line held before it and stand for the minutes alone.
std::string ExpandLine(const std::string& line, const ValueOf& valueOf,
                       const std::function<std::string()>& uptime = {});

}  // namespace commands::show
