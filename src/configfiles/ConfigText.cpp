#include "configfiles/ConfigText.h"

#include "common/Text.h"
#include "common/TextFile.h"

namespace configfiles {

LoadError::LoadError(std::string file, int line, std::string reason)
    : std::runtime_error(file + (line > 0 ? ", line " + std::to_string(line) : std::string()) + ": " + reason),
      file_(std::move(file)),
      line_(line),
      reason_(std::move(reason)) {}

ConfigText ConfigText::Read(const std::filesystem::path& path) {
  ConfigText text;
  text.file = path.string();
  // A pipe, a folder, UTF-16 or lines ending in CR alone are refused here,
  // with the reason.
  if (std::string why; !common::ReadTextLines(path, text.lines, &why)) throw LoadError(text.file, 0, why);
  // No section of the format ends in a blank line, so blank lines at the end
  // are no part of it.
  common::DropTrailingBlankLines(text.lines);
  // Lines ending in CR alone run together into one: say so rather than
  // quote the file as one line.
  if (text.lines.size() == 1 && text.lines[0].find('\r') != std::string::npos)
    throw LoadError(text.file, 0, "the lines of the file end in CR alone, not in CR LF or LF");
  return text;
}

std::size_t ConfigText::Find(std::string_view line, std::size_t from) const {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i] == line) return i;
  return npos;
}

bool marker::IsSection(std::string_view line) {
  for (auto m : kSections)
    if (line == m) return true;
  return false;
}

std::optional<std::string> Enclosed(std::string_view line, char open, char close) {
  if (line.size() < 2 || line.front() != open || line.back() != close) return std::nullopt;
  return std::string(line.substr(1, line.size() - 2));
}

std::string NotEnclosedReason(std::string_view what, std::string_view line, char open, char close) {
  // A carriage return inside the line hides the rest of it from a quote.
  if (line.find_first_of("\r\n") != std::string_view::npos)
    return std::string(what) + " holds a carriage return after \"" + common::Excerpt(line) + "\"";
  const bool opens = !line.empty() && line.front() == open;
  // "[R1] ", as a hand edit leaves it: the mark is there, not at the end.
  if (opens && line.size() > 1 && line.find(close, 1) != std::string_view::npos)
    return std::string(what) + " \"" + common::Excerpt(line) + "\" goes on after its closing \"" + close + "\"";
  return std::string(what) + " \"" + common::Excerpt(line) + "\" lacks its " + (opens ? "closing" : "opening") + " \"" +
         (opens ? close : open) + "\"";
}

LoadError ConfigText::Error(std::size_t index, std::string reason) const {
  return LoadError(file, static_cast<int>(index) + 1, std::move(reason));
}

}  // namespace configfiles
