/*
 * Byte-wise string helpers: case-insensitive comparison through std::tolower on each byte,
 * trimming and splitting on spaces and tabs, joining, a UTF-8-aware excerpt for messages, and a
 * bounded integer parse. Only single-byte letters fold, so bytes of multibyte UTF-8 characters
 * compare as they are.
 */
#include "common/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace common {

namespace {
// The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values.
char Low(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
}  // namespace

bool IEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Low(a[i]) != Low(b[i])) return false;
  return true;
}

bool IStartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && IEquals(text.substr(0, prefix.size()), prefix);
}

bool IContains(std::string_view text, std::string_view part) {
  if (part.size() > text.size()) return false;
  for (std::size_t i = 0; i + part.size() <= text.size(); ++i)
    if (IEquals(text.substr(i, part.size()), part)) return true;
  return false;
}

std::string ToLower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = Low(c);
  return out;
}

bool ILess(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto x = static_cast<unsigned char>(Low(a[i])), y = static_cast<unsigned char>(Low(b[i]));
    if (x != y) return x < y;
  }
  // With equal common letters, the shorter string sorts first: "ab" before "Abc".
  return a.size() < b.size();
}

// Only spaces and tabs are trimmed; a CR or LF stays.
std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return std::string(s.substr(b, e - b));
}

std::string CollapseBlanks(std::string_view s) { return Join(SplitWords(s), " "); }

std::vector<std::string> SplitWords(std::string_view s) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::size_t b = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > b) out.emplace_back(s.substr(b, i - b));
  }
  return out;
}

std::vector<std::string> Split(std::string_view s, char sep) {
  std::vector<std::string> out;
  std::size_t b = 0;
  // Running to size() emits the last piece even when it is empty: Split("a..", '.') gives "a", "",
  // "", and Split("", ',') gives one empty string.
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == sep) {
      out.emplace_back(s.substr(b, i - b));
      b = i + 1;
    }
  }
  return out;
}

std::string Join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

std::string Excerpt(std::string_view text, std::size_t maxChars) {
  text = text.substr(0, text.find_first_of("\r\n"));
  // Characters, not bytes: a cut never splits a UTF-8 sequence.
  auto starts = [&](std::size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80; };
  std::size_t chars = 0, keep = 0;
  constexpr std::string_view kCut = "...";
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!starts(i)) continue;
    // keep marks where the character after maxChars-3 of them starts. For maxChars 80 and an
    // 81-character line, keep is the start of the 78th character, so 77 characters plus "..." make
    // 80.
    if (chars == maxChars - std::min(maxChars, kCut.size())) keep = i;
    if (++chars > maxChars) return std::string(text.substr(0, keep)) + std::string(kCut);
  }
  return std::string(text);
}

std::string QuotedExcerpt(std::string_view text) { return '"' + Excerpt(text) + '"'; }

void DropTrailingBlankLines(std::vector<std::string>& lines) {
  while (!lines.empty() && lines.back().find_first_not_of(" \t\r") == std::string::npos) lines.pop_back();
}

bool ParseInt(std::string_view s, long long& out) {
  if (s.empty()) return false;
  const char* b = s.data();
  const char* e = b + s.size();
  // A leading '+' is skipped because from_chars does not accept it.
  if (*b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, out);
  // The whole text must be the number and it must fit in 32 bits, so "12a" and "3000000000" are
  // refused.
  return ec == std::errc() && p == e && out >= -2147483648LL && out <= 2147483647LL;
}

}  // namespace common
