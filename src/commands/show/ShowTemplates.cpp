/*
 * Reads the template file through one cache that every caller shares under one mutex, splits its
 * lines into blocks with ParseTemplates, and fills each body line with ExpandLine, which asks a
 * ValueOf for each "$" name. A cache entry is reused only while both the file's write time and its
 * size match.
 */
#include "commands/show/ShowTemplates.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "common/TextFile.h"

namespace commands::show {

std::vector<TemplateBlock> ParseTemplates(const std::vector<std::string>& lines) {
  std::vector<TemplateBlock> blocks;
  bool inBlock = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty()) {
      inBlock = false;
    } else if (!inBlock) {
      blocks.push_back({line, {}, i + 1});
      inBlock = true;
    } else {
      blocks.back().body.push_back(line);
    }
  }
  return blocks;
}

std::optional<std::vector<std::string>> TemplateFileLines(const std::string& path) {
  struct Cached {
    std::filesystem::file_time_type stamp;
    std::uintmax_t size = 0;
    std::vector<std::string> lines;
  };
  static std::mutex guard;
  static std::map<std::string, Cached> cache;

  std::error_code ec;
  auto stamp = std::filesystem::last_write_time(path, ec);
  // A file whose time or size cannot be read yields nullopt without touching the cache.
  if (ec) return std::nullopt;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) return std::nullopt;
  // The lock is also held across the read, so a concurrent caller waits for the entry instead of
  // reading the same file again.
  std::lock_guard<std::mutex> lock(guard);
  auto it = cache.find(path);
  if (it != cache.end() && it->second.stamp == stamp && it->second.size == size) return it->second.lines;
  std::vector<std::string> lines;
  if (!common::ReadTextLines(path, lines)) return std::nullopt;
  cache[path] = {stamp, size, lines};
  return lines;
}

std::vector<std::string> FieldNames(const std::string& line) {
  std::vector<std::string> names;
  for (auto dollar = line.find('$'); dollar != std::string::npos; dollar = line.find('$', dollar + 1))
    names.push_back(line.substr(dollar + 1, line.find_first_of(" $", dollar + 1) - dollar - 1));
  return names;
}

std::string ExpandLine(const std::string& line, const ValueOf& valueOf, const std::function<std::string()>& uptime) {
  auto dollar = line.find('$');
  if (dollar == std::string::npos) return line;
  std::string out = line.substr(0, dollar);
  while (dollar != std::string::npos) {
    auto next = line.find('$', dollar + 1);
    std::string piece = line.substr(dollar + 1, next == std::string::npos ? std::string::npos : next - dollar - 1);
    dollar = next;
    auto blank = piece.find(' ');
    std::string name = piece.substr(0, blank);
    std::string tail = blank == std::string::npos ? std::string() : piece.substr(blank);

    if (uptime && name == "uptime") {
      out = uptime();
      continue;
    }
    auto value = valueOf(name);
    if (!value) continue;

    auto start = tail.find_first_not_of(' ');
    std::size_t column = 1;
    if (start != std::string::npos) column = line.find(tail.substr(start)) + 1;
    // The output is padded with blanks to `column` characters before the tail only when the value
    // fits; otherwise the tail follows the value directly.
    if (out.size() + value->size() <= column) {
      out += *value;
      out.append(column - out.size(), ' ');
      out += tail;
    } else {
      out += *value + tail;
    }
  }
  return out;
}

}  // namespace commands::show
