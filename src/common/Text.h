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
// A whole number in the 32-bit range; false for anything else.
bool ParseInt(std::string_view s, long long& out);

}  // namespace common
