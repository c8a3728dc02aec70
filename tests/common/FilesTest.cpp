#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/FileKind.h"
#include "common/Paths.h"
#include "common/Settings.h"
#include "common/TextFile.h"
#include "support/Deadline.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {
// The process's own folder, which goes when the process ends.
fs::path TempDir() {
  static const testsupport::ScratchDir mine("kestrine-files");
  return mine.path();
}

// A fresh, empty folder for one test.
fs::path FreshDir(const std::string& name) {
  fs::path d = TempDir() / name;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

std::string Bytes(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

mode_t Mode(const fs::path& f) {
  struct stat st {};
  ::stat(f.c_str(), &st);
  return st.st_mode & 07777;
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

TEST(TextFile, LeadingByteOrderMarkIsDropped) {
  fs::path f = FreshDir("bom") / "bom.txt";
  std::ofstream(f, std::ios::binary) << "\xEF\xBB\xBF[admin]\r\nname=\xEF\xBB\xBFx\r\n";
  std::vector<std::string> lines;
  ASSERT_TRUE(common::ReadTextLines(f, lines));
  // Only the mark that opens the file goes; one inside a line is text.
  EXPECT_EQ(lines, (std::vector<std::string>{"[admin]", "name=\xEF\xBB\xBFx"}));
  std::ofstream(f, std::ios::binary) << "\xEF\xBB\xBF";
  ASSERT_TRUE(common::ReadTextLines(f, lines));
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(common::ReadTextLines(f.parent_path(), lines));  // a folder is no text file
}

// Each way a write can fail leaves the old file as it was, no temporary file
// beside it, and a reason.
TEST(TextFile, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
  fs::path dir = FreshDir("failures");
  fs::path target = dir / "net.con";
  ASSERT_TRUE(common::WriteTextLines(target, {"old"}));
  std::string big(1 << 20, 'x');

  // A file-size limit (ulimit -f): the child may write no more than 4 KiB.
  // Its SIGXFSZ is the default one, which ends a process unless the write
  // keeps it away.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string why;
    bool written = common::WriteTextLines(target, {big}, &why);
    ::_exit(written ? 1 : why.find("too large") != std::string::npos ? 0 : 2);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written anyway, 2: no reason given";
  EXPECT_EQ(Bytes(target), "old\r\n");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"net.con"});

  // Paths that stop the write even for root: through a regular file, and
  // onto a folder.
  fs::create_directories(dir / "folder.con");
  struct Case {
    fs::path path;
    const char* reason;
  } cases[] = {{target / "inner.con", "Not a directory"}, {dir / "folder.con", "Is a directory"}};
  for (auto& c : cases) {
    std::string why;
    EXPECT_FALSE(common::WriteTextLines(c.path, {"new"}, &why)) << c.path;
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
  EXPECT_EQ(Bytes(target), "old\r\n");
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"folder.con", "net.con"}));
  if (::geteuid() != 0) {  // root writes into read-only folders
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    std::string why;
    EXPECT_FALSE(common::WriteTextLines(target, {"new"}, &why));
    EXPECT_NE(why.find("Permission denied"), std::string::npos) << why;
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(Bytes(target), "old\r\n");
  }
}

TEST(TextFile, AWriteKeepsTheRightsOfTheFileAndGoesThroughLinks) {
  fs::path dir = FreshDir("rights");
  fs::path target = dir / "labs-sim.txt";
  ASSERT_TRUE(common::WriteTextLines(target, {"one"}));
  ::chmod(target.c_str(), 0640);
  // A file of the old fixed temporary name is someone else's and stays.
  std::ofstream(target.string() + ".tmp") << "keep";
  ASSERT_TRUE(common::WriteTextLines(target, {"two"}));
  EXPECT_EQ(Mode(target), 0640u);
  EXPECT_EQ(Bytes(target.string() + ".tmp"), "keep");

  fs::create_directories(dir / "real");
  fs::path real = dir / "real" / "kestrine.ini";
  ASSERT_TRUE(common::WriteTextLines(real, {"[admin]"}));
  ::chmod(real.c_str(), 0600);
  fs::create_symlink("real/kestrine.ini", dir / "kestrine.ini");
  ASSERT_TRUE(common::WriteTextLines(dir / "kestrine.ini", {"[admin]", "password=x"}));
  EXPECT_TRUE(fs::is_symlink(dir / "kestrine.ini"));
  EXPECT_EQ(Bytes(real), "[admin]\r\npassword=x\r\n");
  EXPECT_EQ(Mode(real), 0600u);
  EXPECT_EQ(Names(dir / "real"), std::vector<std::string>{"kestrine.ini"});
}

// A pipe or a device given for a file is refused at once: reading it would
// wait for a writer, or never end.
TEST(TextFile, OnlyRegularFilesAreRead) {
  fs::path dir = FreshDir("regular");
  ASSERT_EQ(::mkfifo((dir / "pipe.con").c_str(), 0600), 0);
  ASSERT_TRUE(common::WriteTextLines(dir / "net.con", {"x"}));
  fs::create_symlink("net.con", dir / "link.con");
  fs::create_symlink("pipe.con", dir / "pipe-link.con");
  struct Case {
    fs::path path;
    bool read;
  } cases[] = {{dir / "net.con", true},
               {dir / "link.con", true},
               {dir / "pipe.con", false},
               {dir / "pipe-link.con", false},
               {"/dev/zero", false},
               {"/dev/null", false},
               {dir, false},
               {dir / "missing", false}};
  for (auto& c : cases) {
    std::vector<std::string> lines;
    EXPECT_EQ(common::ReadTextLines(c.path, lines), c.read) << c.path;
  }
}

TEST(TextFile, OnlyReadableRegularFilesCanBeShown) {
  fs::path dir = FreshDir("shown");
  ASSERT_TRUE(common::WriteTextLines(dir / "net.jpg", {"x"}));
  EXPECT_TRUE(common::IsReadableRegularFile(dir / "net.jpg"));
  EXPECT_FALSE(common::IsReadableRegularFile(dir));
  EXPECT_FALSE(common::IsReadableRegularFile(dir / "missing.jpg"));
  EXPECT_FALSE(common::IsReadableRegularFile("/dev/zero"));
  EXPECT_FALSE(common::IsReadableRegularFile(""));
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

TEST(Settings, NamesMatchInAnyLetterCaseBehindAByteOrderMark) {
  fs::path f = TempDir() / "case.ini";
  std::ofstream(f, std::ios::binary) << "\xEF\xBB\xBF[Admin]\r\nUserName = chief\r\n";
  common::Settings s(f);
  EXPECT_EQ(s.Get("admin", "username"), "chief");
  s.Set("ADMIN", "PASSWORD", "secret");
  s.Set("admin", "USERNAME", "boss");
  ASSERT_TRUE(s.Save());
  // The names keep the spelling they were first given.
  EXPECT_EQ(Bytes(f), "[Admin]\r\nPASSWORD=secret\r\nUserName=boss\r\n\r\n");
}

// A settings file reads alike whatever editor ended its lines; a line the
// reader cannot take is kept with its section and number, for the caller
// to judge.
TEST(Settings, ReadAlikeWhateverEndsTheLines) {
  const fs::path f = FreshDir("settings-ends") / "s.ini";
  const std::vector<std::string> lines = {"[dsn]", "DBQ=/x", "[admin]", "username = chief", "password: s3cret"};
  for (const std::string end : {"\r\n", "\n", "\r"}) {
    std::string bytes;
    for (auto& l : lines) bytes += l + end;
    std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes;
    common::Settings s(f);
    EXPECT_EQ(s.ReadError(), "");
    EXPECT_EQ(s.Get("dsn", "DBQ"), "/x");
    EXPECT_EQ(s.Get("admin", "username"), "chief");
    EXPECT_EQ(s.Keys("admin"), std::vector<std::string>{"username"});
    ASSERT_EQ(s.UnreadLines().size(), 1u);
    EXPECT_EQ(s.UnreadLines()[0].section, "admin");
    EXPECT_EQ(s.UnreadLines()[0].number, 5);
    EXPECT_EQ(s.UnreadLines()[0].text, "password: s3cret");
  }
}

// A settings file that is there but cannot be read says why, and nothing
// writes over it: what it holds would be lost. A pipe is not waited on.
TEST(Settings, AFileThatCannotBeReadIsNeverWrittenOver) {
  testsupport::Deadline deadline(30, "Settings: a pipe was waited on");
  const fs::path dir = FreshDir("settings-unreadable");
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* why;
  };
  const Case cases[] = {
      {"UTF-16",
       [](const fs::path& f) { std::ofstream(f, std::ios::binary) << std::string("\xFF\xFE[\0d\0]\0\r\0\n\0", 12); },
       "UTF-16"},
      {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "named pipe"},
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path f = dir / (std::string(c.what) + ".ini");
    c.make(f);
    const auto kind = common::KindOf(f);
    const std::string before = kind == common::FileKind::Regular ? Bytes(f) : "";
    common::Settings s(f);
    EXPECT_NE(s.ReadError().find(c.why), std::string::npos) << s.ReadError();
    s.Set("dsn", "DBQ", "/x");
    std::string why;
    EXPECT_FALSE(s.Save(&why));
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    why.clear();
    EXPECT_FALSE(common::Settings::SetInFile(f, "admin", "hash", "new", {}, &why));
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    EXPECT_EQ(common::KindOf(f), kind);
    if (kind == common::FileKind::Regular) {
      EXPECT_EQ(Bytes(f), before);
    }
  }
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"UTF-16.ini", "a folder.ini", "a pipe.ini"}));
}

// A key set in the file itself leaves every other line as it was written.
TEST(Settings, SetInFileKeepsTheRestOfTheFile) {
  struct Case {
    const char* what;
    std::string before, after;
  };
  const Case cases[] = {
      {"replaced keys give way to one line where the first stood, any letter case",
       "\xEF\xBB\xBF; mine\n[ADMIN]\nUserName = chief\nPassWord = s3cret\n# note\nHash = old\n\n[Other]\nk = v\n",
       "\xEF\xBB\xBF; mine\r\n[ADMIN]\r\nUserName = chief\r\nhash=new\r\n# note\r\n\r\n[Other]\r\nk = v\r\n"},
      {"lines of the same names in other sections stay", "[other]\r\npassword=x\r\n[admin]\r\npassword=y\r\n",
       "[other]\r\npassword=x\r\n[admin]\r\nhash=new\r\n"},
      {"a section without the key takes it after its last line", "[admin]\r\nusername=chief\r\n\r\n[other]\r\n",
       "[admin]\r\nusername=chief\r\nhash=new\r\n\r\n[other]\r\n"},
      {"a file without the section gets it at its end", "[other]\r\nk=v\r\n",
       "[other]\r\nk=v\r\n\r\n[admin]\r\nhash=new\r\n"},
      {"an empty file", "", "[admin]\r\nhash=new\r\n"},
  };
  fs::path f = TempDir() / "inplace.ini";
  for (const auto& c : cases) {
    std::ofstream(f, std::ios::binary | std::ios::trunc) << c.before;
    ASSERT_TRUE(common::Settings::SetInFile(f, "admin", "hash", "new", {"password"})) << c.what;
    EXPECT_EQ(Bytes(f), c.after) << c.what;
    EXPECT_EQ(common::Settings(f).Get("Admin", "HASH"), "new") << c.what;
    EXPECT_FALSE(common::Settings(f).Has("admin", "password")) << c.what;
  }
  std::string why;
  EXPECT_FALSE(common::Settings::SetInFile(f / "inner.ini", "admin", "hash", "new", {}, &why));
  EXPECT_NE(why.find("Not a directory"), std::string::npos) << why;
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
