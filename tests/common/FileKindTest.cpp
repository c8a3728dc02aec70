// What a path is, asked before it is opened; text files whatever their line
// ends; UTF-16 refused with its reason. Nothing here may wait on a pipe: a
// deadline ends the program rather than let the suite hang.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/Db.h"
#include "common/FileKind.h"
#include "common/TextFile.h"
#include "support/Deadline.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

// A fresh, empty folder in the process's own, which goes when the process ends.
fs::path FreshDir(const std::string& name) {
  static const testsupport::ScratchDir mine("kestrine-kinds");
  fs::path d = mine / name;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

void WriteBytes(const fs::path& f, const std::string& bytes) {
  std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes;
}

// Every reader refuses what is no regular file with the same reason, at once.
TEST(FileKind, EachPathIsToldWhatItIsAndNoReaderWaitsOnIt) {
  testsupport::Deadline deadline(30, "FileKind: a reader waited on a path that is no regular file");
  const fs::path dir = FreshDir("kinds");
  WriteBytes(dir / "file.txt", "text\r\n");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  fs::create_directory(dir / "folder");
  fs::create_symlink("file.txt", dir / "link");
  fs::create_symlink("pipe", dir / "link-to-pipe");
  fs::create_symlink("gone", dir / "link-to-nothing");
  int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string sockPath = (dir / "socket").string();
  ASSERT_LT(sockPath.size(), sizeof addr.sun_path);
  std::strcpy(addr.sun_path, sockPath.c_str());
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  struct Case {
    fs::path path;
    common::FileKind kind;
    const char* why;  // nullptr: a file that is read
  };
  const Case cases[] = {
      {dir / "file.txt", common::FileKind::Regular, nullptr},
      {dir / "link", common::FileKind::Regular, nullptr},
      {dir / "missing", common::FileKind::Missing, "there is no such file"},
      {dir / "folder", common::FileKind::Folder, "no regular file but a folder"},
      {dir / "pipe", common::FileKind::Pipe, "no regular file but a named pipe (FIFO)"},
      {dir / "link-to-pipe", common::FileKind::Pipe, "no regular file but a named pipe (FIFO)"},
      {"/dev/zero", common::FileKind::Device, "no regular file but a device"},
      {dir / "socket", common::FileKind::Socket, "no regular file but a socket"},
      {dir / "link-to-nothing", common::FileKind::LinkToNothing, "a link to nothing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    EXPECT_EQ(common::KindOf(c.path), c.kind);
    auto why = common::WhyNotAFile(c.path);
    ASSERT_EQ(why.has_value(), c.why != nullptr);
    std::vector<std::string> lines;
    std::string read;
    EXPECT_EQ(common::ReadTextLines(c.path, lines, &read), !c.why);
    std::string bytes;
    EXPECT_EQ(common::ReadFileBytes(c.path, bytes), !c.why);
    if (!c.why) continue;
    EXPECT_NE(why->find(c.why), std::string::npos) << *why;
    EXPECT_EQ(read, *why);
    // The database engine would open a pipe and wait; it is never given one.
    try {
      common::Db::OpenCopy(c.path.string());
      ADD_FAILURE() << "opened as a database";
    } catch (const common::DbError& e) {
      EXPECT_NE(std::string(e.what()).find(*why), std::string::npos) << e.what();
    }
    if (c.kind != common::FileKind::Missing) {
      EXPECT_THROW(common::Db::OpenFile(c.path.string()), common::DbError);
    }
  }
  ::close(sock);
  EXPECT_FALSE(common::WhyNotAFile(dir / "file.txt"));
}

// Files the programs write end their lines in CR LF and take LF; one whose
// lines end in CR alone is refused rather than read as one line. Files
// edited by hand read alike whatever ends their lines.
TEST(TextFile, LinesEndInCrLfLfOrCrAlone) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<Lines> strict;  // nullopt: refused
    Lines any;
  };
  const Case cases[] = {
      {"CR LF", "a\r\nb\r\n", Lines{"a", "b"}, {"a", "b"}},
      {"LF, no end after the last line", "a\nb", Lines{"a", "b"}, {"a", "b"}},
      {"CR alone", "a\rb\r", std::nullopt, {"a", "b"}},
      {"CR alone behind a byte-order mark", "\xEF\xBB\xBF[admin]\rname=x", std::nullopt, {"[admin]", "name=x"}},
      {"empty lines of each kind", "a\r\n\r\n\n\r\rb", Lines{"a", "", "", "\r\rb"}, {"a", "", "", "", "", "b"}},
      {"a CR inside a line of a CR LF file", "a\rx\r\nb\r\n", Lines{"a\rx", "b"}, {"a", "x", "b"}},
      {"LF CR", "a\n\rb", Lines{"a", "\rb"}, {"a", "", "b"}},
      {"one empty line", "\r\n", Lines{""}, {""}},
      {"nothing", "", Lines{}, {}},
  };
  const fs::path f = FreshDir("ends") / "lines.txt";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(f, c.bytes);
    Lines lines;
    std::string why;
    EXPECT_EQ(common::ReadTextLines(f, lines, &why), c.strict.has_value());
    if (c.strict) {
      EXPECT_EQ(lines, *c.strict);
    } else {
      EXPECT_NE(why.find("CR alone"), std::string::npos) << why;
    }
    ASSERT_TRUE(common::ReadTextLines(f, lines, &why, common::LineEnds::Any)) << why;
    EXPECT_EQ(lines, c.any);
  }
}

// UTF-16, with its byte-order mark or without, would read as broken
// characters with NULs between them: it is refused and told as such. A NUL
// byte elsewhere does not make a file UTF-16.
TEST(TextFile, Utf16IsRefusedWithItsReason) {
  const fs::path f = FreshDir("utf16") / "text.ini";
  const std::string le("\xFF\xFE[\0a\0]\0\r\0\n\0", 12), be("\xFE\xFF\0[\0a\0]\0\r\0\n", 12);
  const std::string leBare("[\0a\0]\0\r\0\n\0", 10), beBare("\0[\0a\0]\0\r\0\n", 10);
  for (const std::string& bytes : {le, be, leBare, beBare}) {
    WriteBytes(f, bytes);
    std::vector<std::string> lines;
    std::string why;
    EXPECT_FALSE(common::ReadTextLines(f, lines, &why, common::LineEnds::Any));
    EXPECT_NE(why.find("UTF-16"), std::string::npos) << why;
  }
  WriteBytes(f, std::string("[admin]\r\nname=a\0b\r\n", 19));
  std::vector<std::string> lines;
  ASSERT_TRUE(common::ReadTextLines(f, lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"[admin]", std::string("name=a\0b", 8)}));
}

}  // namespace

// A file whose size reads as nothing, as the kernel's own files do, is
// read to its end all the same.
TEST(FileKind, AFileLongerThanItsSizeSaysIsReadWhole) {
  std::string bytes;
  ASSERT_TRUE(common::ReadFileBytes("/proc/self/smaps", bytes));
  EXPECT_GT(bytes.size(), 4096u);
  EXPECT_EQ(bytes.back(), '\n');
  EXPECT_EQ(bytes.find('\0'), std::string::npos);
}
