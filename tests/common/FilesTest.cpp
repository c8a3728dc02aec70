#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/Paths.h"
#include "common/Settings.h"
#include "common/TextFile.h"

namespace fs = std::filesystem;

namespace {
fs::path TempDir() {
  fs::path d = fs::temp_directory_path() / ("kestrine-files-" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}
}  // namespace

TEST(TextFile, WritesCrLfAndReadsEitherEnding) {
  fs::path f = TempDir() / "a.txt";
  ASSERT_TRUE(common::WriteTextLines(f, {"one", "two"}));
  std::string raw;
  ASSERT_TRUE(common::ReadTextFile(f, raw));
  EXPECT_EQ(raw, "one\r\ntwo\r\n");
  std::ofstream(f, std::ios::binary) << "x\ny\r\nz";
  std::vector<std::string> lines;
  ASSERT_TRUE(common::ReadTextLines(f, lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_FALSE(fs::exists(f.string() + ".tmp"));
}

TEST(TextFile, NonUtf8ReadsAsWindows1252) {
  EXPECT_EQ(common::ToUtf8("Cisco\xe2"), "Cisco\xc3\xa2");
  EXPECT_EQ(common::ToUtf8("\x93q\x94"), "\xe2\x80\x9cq\xe2\x80\x9d");
  EXPECT_EQ(common::ToUtf8("caf\xc3\xa9"), "caf\xc3\xa9");
}

TEST(Settings, RoundTripAndMissingFile) {
  fs::path f = TempDir() / "s.ini";
  fs::remove(f);
  common::Settings empty(f);
  EXPECT_EQ(empty.Get("a", "b", "def"), "def");
  common::Settings s(f);
  s.Set("dsn", "DBQ", "/path with blanks/x.db");
  ASSERT_TRUE(s.Save());
  EXPECT_EQ(common::Settings(f).Get("dsn", "DBQ"), "/path with blanks/x.db");
}

TEST(Paths, ResolveInsideRefusesEscapes) {
  fs::path base = "/data/user";
  EXPECT_EQ(common::ResolveInside(base, "lab1.con").value(), fs::path("/data/user/lab1.con"));
  EXPECT_EQ(common::ResolveInside(base, "sub/../lab1.con").value(), fs::path("/data/user/lab1.con"));
  EXPECT_FALSE(common::ResolveInside(base, "../etc/passwd"));
  EXPECT_FALSE(common::ResolveInside(base, "/etc/passwd"));
  EXPECT_FALSE(common::ResolveInside(base, ""));
}

// The folder itself is not a file inside it, however the name comes back to it.
TEST(Paths, ResolveInsideRefusesTheFolderItself) {
  for (fs::path base : {fs::path("/data/user"), fs::path("/data/user/")}) {
    for (const char* name : {".", "./", "sub/..", "sub/../.", "./sub/../"})
      EXPECT_FALSE(common::ResolveInside(base, name)) << base << " + " << name;
    EXPECT_EQ(common::ResolveInside(base, "./lab1.con").value(), fs::path("/data/user/lab1.con"));
  }
}
