// The files of the network model include one another without a cycle: a
// file and its header, taken as one, never reach themselves again through
// what they include, so each can be read, changed and tested on what lies
// below it alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "SourceLines.h"

namespace {

// Each file of `folder` (under src/, its .h and .cpp as one, by the path
// without its extension) and the files of that folder it includes.
std::map<std::string, std::set<std::string>> IncludesWithin(const std::string& folder) {
  const std::regex include("^#include \"(" + folder + R"(/[^"]+)\.h")");
  std::map<std::string, std::set<std::string>> out;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(layers::kSrc / folder)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    auto unit = std::filesystem::relative(entry.path(), layers::kSrc);
    unit.replace_extension();
    auto& reached = out[unit.generic_string()];
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (std::regex_search(line, m, include) && m[1] != unit.generic_string()) reached.insert(m[1]);
    }
  }
  return out;
}

// A cycle of `graph` as "a -> b -> a"; empty when there is none.
std::string ACycle(const std::map<std::string, std::set<std::string>>& graph) {
  std::map<std::string, int> state;  // 1: on the path walked, 2: done
  std::vector<std::string> path;
  std::string found;
  std::function<bool(const std::string&)> walk = [&](const std::string& unit) {
    state[unit] = 1;
    path.push_back(unit);
    if (auto it = graph.find(unit); it != graph.end())
      for (const auto& next : it->second) {
        if (state[next] == 1) {
          for (auto at = std::find(path.begin(), path.end(), next); at != path.end(); ++at) found += *at + " -> ";
          found += next;
          return true;
        }
        if (state[next] == 0 && walk(next)) return true;
      }
    path.pop_back();
    state[unit] = 2;
    return false;
  };
  for (const auto& [unit, reached] : graph)
    if (state[unit] == 0 && walk(unit)) break;
  return found;
}

TEST(IncludeCycles, NoneAmongTheNetworkModelsFiles) {
  const auto graph = IncludesWithin("net");
  ASSERT_TRUE(graph.count("net/Network") && graph.at("net/NetworkBuild").count("net/Network"))
      << "the scan of src/net found none of its includes";
  EXPECT_EQ(ACycle(graph), "") << "src/net: a file reaches itself again through what it includes";
}

}  // namespace
