/*
 * Splits script text into lines and turns each one into steps: either a DeviceChoice for a lone
 * "{DEVICE NAME}" line, or a run of keys followed by Enter. The first error stops parsing and
 * returns the steps gathered so far, plus a message naming the line.
 */
#include "ScriptParser.h"

namespace script {

namespace {

// Gives a UTF-8 character's byte count from its lead byte, so 0xC3 gives 2; ASCII and stray
// continuation bytes count as one.
std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

ParseResult ParseScript(const std::string& text) {
  ParseResult r;
  std::size_t lineNo = 0, b = 0;
  while (b < text.size()) {
    ++lineNo;
    std::size_t e = text.find('\n', b);
    bool hasBreak = e != std::string::npos;
    std::string line = text.substr(b, hasBreak ? e - b : std::string::npos);
    b = hasBreak ? e + 1 : text.size();
    // Drops a trailing CR so that CR LF scripts give the same keys as LF scripts.
    if (line.ends_with('\r')) line.pop_back();
    // The size test rejects "{DEVICE }" (9 characters), which would name no device.
    if (line.starts_with("{DEVICE ") && line.ends_with('}') && line.size() > 9) {
      std::string name = line.substr(8, line.size() - 9);
      if (name.find_first_of("{}") != std::string::npos) {
        r.error = "line " + std::to_string(lineNo) + ": bad device line " + line;
        return r;
      }
      r.steps.push_back(DeviceChoice{name, lineNo});
      continue;
    }
    // A final line with no line break gets no Enter.
    bool enter = hasBreak;
    if (line.ends_with('\\')) {
      line.pop_back();
      enter = false;
    }
    for (std::size_t i = 0; i < line.size();) {
      if (line[i] == '{') {
        // For "{{}" the brace key ends at its last '}', so the name is "{{}"; any other brace ends
        // at the first '}' after it.
        std::size_t close = line.compare(i, 3, "{{}") == 0 ? i + 2 : line.find('}', i);
        if (close == std::string::npos) {
          r.error = "line " + std::to_string(lineNo) + ": no closing brace";
          return r;
        }
        std::string name = line.substr(i, close - i + 1);
        auto key = console::NamedKey(name);
        if (!key) {
          r.error = "line " + std::to_string(lineNo) + ": unknown key " + name;
          return r;
        }
        r.steps.push_back(*key);
        i = close + 1;
        continue;
      }
      // Clamped so a multibyte character cut short at the end of the line takes only the bytes
      // that remain.
      std::size_t n = std::min(Utf8Length(static_cast<unsigned char>(line[i])), line.size() - i);
      r.steps.push_back(console::Key::Char(line.substr(i, n)));
      i += n;
    }
    if (enter) r.steps.push_back(console::Key::Of(console::KeyCode::Enter));
  }
  return r;
}

}  // namespace script
