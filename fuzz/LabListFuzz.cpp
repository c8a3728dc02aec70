// Bytes read as a lab list: its section tree, and for each lab named in it
// (and the first line taken as a name) the lab's page and network file.
// A page or file path that a list names must resolve inside the data
// folder or the user's folder, never outside them.
#include "FuzzSupport.h"
#include "configfiles/LabList.h"

namespace {

void CheckResolvesInside(const std::optional<std::string>& value) {
  if (!value) return;
  auto full = configfiles::ResolveListedPath(*value, false);
  if (!full) return;
  auto inside = [&](const std::filesystem::path& folder) {
    auto rel = full->lexically_relative(folder.lexically_normal());
    return !rel.empty() && *rel.begin() != ".." && rel != ".";
  };
  if (!inside(common::DataDir()) && !inside(common::UserDir()))
    fuzz::Fail("\"" + *value + "\" resolves to " + full->string() + ", outside the data and the user's folders");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file = fuzz::ScratchFile(".txt");
  fuzz::WriteBytes(file, data, size);
  std::vector<std::string> lines = configfiles::ReadListLines(file);
  std::vector<std::string> names;
  if (!lines.empty()) names.push_back(lines.front());
  for (const auto& section : configfiles::ReadLabTree(lines))
    for (const auto& lab : section.labs) names.push_back(lab);
  for (const auto& name : names) {
    CheckResolvesInside(configfiles::FindLabPage(lines, name));
    CheckResolvesInside(configfiles::FindLabFile(lines, name));
  }
  return 0;
}
