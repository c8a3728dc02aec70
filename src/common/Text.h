// Text helpers shared by every subsystem.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

bool IEquals(std::string_view a, std::string_view b);
// `text` contains `part`, letters compared without regard to case.
bool IContains(std::string_view text, std::string_view part);
bool IStartsWith(std::string_view text, std::string_view prefix);
std::string ToLower(std::string_view s);
// ToLower(a) < ToLower(b), without making the lower-case copies.
bool ILess(std::string_view a, std::string_view b);
std::string Trim(std::string_view s);
// Blank runs collapsed to one blank, ends trimmed.
std::string CollapseBlanks(std::string_view s);
// Words separated by blanks; empty words are dropped.
std::vector<std::string> SplitWords(std::string_view s);
std::vector<std::string> Split(std::string_view s, char sep);
std::string Join(const std::vector<std::string>& parts, std::string_view sep);
// What a message quotes of a line read from a file: its first line only (a
// file whose lines end in CR alone reads as one line) and at most
// `maxChars` characters, the cut marked by "...".
std::string Excerpt(std::string_view text, std::size_t maxChars = 80);
// The excerpt of a line in double quotes, as a message names it.
std::string QuotedExcerpt(std::string_view text);
// Drops the empty or blank lines at the end: an editor's or a copy's extra
// line ends are no part of a file's content.
void DropTrailingBlankLines(std::vector<std::string>& lines);
// A whole number in the 32-bit range; false for anything else.
bool ParseInt(std::string_view s, long long& out);

}  // namespace common
