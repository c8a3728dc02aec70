// The show engine: the ways a show builds its output and hands it to the
// console to page.
#include <filesystem>

#include "commands/device/DeviceClock.h"
#include "commands/show/ShowOutputs.h"
#include "common/Paths.h"

namespace commands::show {

using store::Session;

namespace {

// A stored value may hold line breaks of any kind; each piece is a line.
void AppendLines(std::string& paged, const std::string& text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    auto end = text.find_first_of("\r\n", start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty()) paged += line + CRLF;
    if (end == std::string::npos) break;
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
}

std::string TemplatePath(const Session& s) {
  return s.show.TemplateFile.empty() ? (common::DataDir() / "showcommands.txt").string() : s.show.TemplateFile;
}

}  // namespace

void HandOff(Session& s, const Scratch& scratch) {
  for (const auto& text : scratch) AppendLines(s.term.PagedOutput, text);
  s.term.PagedOutputReady = true;
  // Pieces between line breaks, the one after the last break included.
  std::size_t pieces = 1;
  for (std::size_t at = s.term.PagedOutput.find(CRLF); at != std::string::npos;
       at = s.term.PagedOutput.find(CRLF, at + 2))
    ++pieces;
  if (pieces > 20) s.term.MorePaging = true;
}

std::tm Now(const Session& s) {
  if (s.show.Clock) return s.show.Clock();
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

std::optional<std::vector<TemplateBlock>> Templates(const Session& s) {
  auto lines = TemplateFileLines(TemplatePath(s));
  if (!lines) return std::nullopt;
  return ParseTemplates(*lines);
}

// What every show starts from: an empty output.
void StartShow(Session& s) { s.term.PagedOutput.clear(); }

namespace {

// The template file's blocks; a template file that cannot be read is said
// so rather than shown as an empty output.
template <typename Expand>
void FromTemplates(Session& s, Scratch& out, Expand expand) {
  auto blocks = Templates(s);
  if (!blocks) {
    out.push_back("% The show templates cannot be read: " + TemplatePath(s));
    return;
  }
  expand(*blocks);
}

}  // namespace

void ShowLayout(Session& s, const std::string& device,
                const std::function<void(Session&, const std::string&, Scratch&)>& layout) {
  StartShow(s);
  Scratch out;
  layout(s, device, out);
  HandOff(s, out);
}

void ShowTemplate(Session& s, const std::string& device, const std::string& name, const KeyOptions& options) {
  StartShow(s);
  s.term.PagedOutput = options.lead;
  Scratch out;
  FromTemplates(s, out,
                [&](const std::vector<TemplateBlock>& blocks) { KeyExpansion(s, device, blocks, name, options, out); });
  HandOff(s, out);
}

void ShowPerInterface(Session& s, const std::string& device, const std::string& name, PerInterfaceOptions options) {
  StartShow(s);
  Scratch out;
  FromTemplates(s, out, [&](const std::vector<TemplateBlock>& blocks) {
    PerInterfaceExpansion(s, device, blocks, name, options, out);
  });
  HandOff(s, out);
}

void ShowHistory(Session& s, const std::string&, Scratch&) {
  std::string out;
  for (const std::string& line : s.term.CmdHistory)
    if (!line.empty()) out += line + CRLF;
  s.term.PagedOutput = out;
}

void ShowClock(Session& s, const std::string& device, Scratch&) {
  s.term.PagedOutput = device::ClockText(device::DeviceTime(s, device)) + CRLF;
}

}  // namespace commands::show
