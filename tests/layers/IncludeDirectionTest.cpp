// A file of src/ includes only headers of its own library and of the
// libraries that its library links, directly or through others. The links
// come from the target_link_libraries lines of src/*/CMakeLists.txt and
// src/*/ui/CMakeLists.txt, so the CMake files stay the one statement of the
// layers (console -> interpreter -> commands -> common, never back; a ui/
// library over its core). A forward declaration is not an include and is
// not checked here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSrc = fs::path(KESTRINE_SOURCE_DIR) / "src";

// Includes that break the direction today, each with the reason it stands.
// An entry goes once its include is gone (the last test says so).
struct Exception {
  std::string file;      // under src/
  std::string included;  // as written in the #include line
};
const std::vector<Exception> kExceptions = {};

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The libraries of src/ as CMake declares them.
struct Layers {
  std::map<std::string, std::vector<std::string>> librariesOf;  // folder ("console/ui") -> libraries
  std::map<std::string, std::set<std::string>> sourceStems;     // library -> stems of its listed .cpp
  std::map<std::string, std::set<std::string>> links;           // library -> libraries it names

  bool IsLibrary(const std::string& name) const { return sourceStems.count(name) > 0; }

  // Every library of src/ that `lib` links, directly or through others.
  std::set<std::string> Reached(const std::string& lib) const {
    std::set<std::string> seen;
    std::vector<std::string> todo{lib};
    while (!todo.empty()) {
      std::string l = todo.back();
      todo.pop_back();
      auto it = links.find(l);
      if (it == links.end()) continue;
      for (const auto& d : it->second)
        if (IsLibrary(d) && seen.insert(d).second) todo.push_back(d);
    }
    return seen;
  }
};

Layers ReadLayers() {
  Layers layers;
  const std::regex addLibrary(R"(add_library\(\s*([\w-]+)([^)]*)\))");
  const std::regex linkLibraries(R"(target_link_libraries\(\s*([\w-]+)([^)]*)\))");
  const std::regex comment("#[^\n]*");
  for (const auto& entry : fs::directory_iterator(kSrc)) {
    for (const std::string sub : {"", "ui"}) {
      fs::path cmake = entry.path() / sub / "CMakeLists.txt";
      if (!fs::exists(cmake)) continue;
      std::string folder = entry.path().filename().string() + (sub.empty() ? "" : "/" + sub);
      std::string text = std::regex_replace(ReadFile(cmake), comment, "");
      for (std::sregex_iterator m(text.begin(), text.end(), addLibrary), end; m != end; ++m) {
        std::string lib = (*m)[1];
        layers.librariesOf[folder].push_back(lib);
        std::istringstream words((*m)[2].str());
        auto& stems = layers.sourceStems[lib];
        for (std::string w; words >> w;)
          if (w.ends_with(".cpp")) stems.insert(fs::path(w).stem().string());
      }
      for (std::sregex_iterator m(text.begin(), text.end(), linkLibraries), end; m != end; ++m) {
        std::istringstream words((*m)[2].str());
        for (std::string w; words >> w;) layers.links[(*m)[1]].insert(w);
      }
    }
  }
  return layers;
}

// The folder of a path under src/: its first part, with "/ui" for the windows.
std::string FolderOf(const std::string& path) {
  std::vector<std::string> parts;
  for (const auto& p : fs::path(path)) parts.push_back(p.string());
  if (parts.size() > 2 && parts[1] == "ui") return parts[0] + "/ui";
  return parts.empty() ? std::string() : parts[0];
}

// The library a file belongs to: the folder's only library, or the one
// whose source list names the file's stem; empty when neither tells.
std::string LibraryOf(const Layers& layers, const std::string& path) {
  auto it = layers.librariesOf.find(FolderOf(path));
  if (it == layers.librariesOf.end()) return {};
  if (it->second.size() == 1) return it->second.front();
  std::string stem = fs::path(path).stem().string();
  std::string found;
  for (const auto& lib : it->second)
    if (layers.sourceStems.at(lib).count(stem)) {
      if (!found.empty()) return {};
      found = lib;
    }
  return found;
}

struct Include {
  std::string file;  // under src/
  int line;
  std::string included;
};

// Every #include "folder/..." of src/ that names a header of src/.
std::vector<Include> IncludesOfSrc(const Layers& layers) {
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
    auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::string file = entry.path().lexically_relative(kSrc).generic_string();
    std::istringstream lines(ReadFile(entry.path()));
    int n = 0;
    for (std::string line; std::getline(lines, line);) {
      ++n;
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      std::string included = m[1];
      if (included.find('/') == std::string::npos || !layers.librariesOf.count(FolderOf(included))) continue;
      out.push_back({file, n, included});
    }
  }
  std::sort(out.begin(), out.end(),
            [](const Include& a, const Include& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
  return out;
}

bool Listed(const Include& inc) {
  return std::any_of(kExceptions.begin(), kExceptions.end(),
                     [&](const Exception& e) { return e.file == inc.file && e.included == inc.included; });
}

// The includes that go against the links, exceptions aside.
std::vector<std::string> Breaches(const Layers& layers, bool withExceptions) {
  std::vector<std::string> out;
  for (const auto& inc : IncludesOfSrc(layers)) {
    std::string from = LibraryOf(layers, inc.file), to = LibraryOf(layers, inc.included);
    std::string where = inc.file + ":" + std::to_string(inc.line) + " includes " + inc.included;
    if (from.empty() || to.empty()) {
      out.push_back(where + ": no library of its CMake file lists it by name");
      continue;
    }
    if (from == to || layers.Reached(from).count(to)) continue;
    if (withExceptions && Listed(inc)) continue;
    out.push_back(where + ": " + from + " does not link " + to);
  }
  return out;
}

// The windows: each core folder's ui/, the helpers they share and the main window.
bool IsWindowFolder(const std::string& folder) {
  return folder.ends_with("/ui") || folder == "windows" || folder == "mainwindow";
}

std::string Lines(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& l : v) s += "  " + l + "\n";
  return s;
}

}  // namespace

// The CMake links themselves keep the direction: down the core chain and
// never back, and no core library over a window library.
TEST(IncludeDirection, LinksRunDownTheLayers) {
  Layers layers = ReadLayers();
  const std::vector<std::string> chain = {"console", "interpreter", "commands", "store", "common"};
  for (std::size_t i = 0; i < chain.size(); ++i) {
    ASSERT_TRUE(layers.IsLibrary(chain[i])) << chain[i];
    auto reached = layers.Reached(chain[i]);
    for (std::size_t j = 0; j < chain.size(); ++j) {
      if (j > i) {
        EXPECT_TRUE(reached.count(chain[j])) << chain[i] << " does not reach " << chain[j];
      } else {
        EXPECT_FALSE(reached.count(chain[j])) << chain[i] << " reaches " << chain[j] << " back";
      }
    }
  }
  std::set<std::string> windowLibraries;
  for (const auto& [folder, libs] : layers.librariesOf)
    if (IsWindowFolder(folder)) windowLibraries.insert(libs.begin(), libs.end());
  for (const auto& [folder, libs] : layers.librariesOf) {
    if (IsWindowFolder(folder)) continue;
    for (const auto& lib : libs) {
      for (const auto& reached : layers.Reached(lib)) {
        EXPECT_FALSE(windowLibraries.count(reached))
            << "the core library " << lib << " reaches the window library " << reached;
      }
    }
  }
}

TEST(IncludeDirection, EveryIncludeFollowsTheLinks) {
  Layers layers = ReadLayers();
  ASSERT_FALSE(IncludesOfSrc(layers).empty());
  auto breaches = Breaches(layers, true);
  EXPECT_TRUE(breaches.empty()) << "includes against the direction of the links:\n" << Lines(breaches);
}

TEST(IncludeDirection, EveryExceptionIsStillNeeded) {
  Layers layers = ReadLayers();
  auto breaches = Breaches(layers, false);
  for (const auto& e : kExceptions) {
    bool found = std::any_of(breaches.begin(), breaches.end(), [&](const std::string& b) {
      return b.starts_with(e.file + ":") && b.find(" includes " + e.included + ":") != std::string::npos;
    });
    EXPECT_TRUE(found) << e.file << " no longer includes " << e.included
                       << " against the links: drop it from the exceptions";
  }
}
