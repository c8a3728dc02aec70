// The administrator's password: kept as a salted hash, a password written by
// hand taken once and replaced by its hash in the file.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <regex>

#include "ConfigFixture.h"
#include "configfiles/AdminLogin.h"
#include "configfiles/PasswordHash.h"
#include "support/Deadline.h"

namespace configtest {
namespace {

using namespace configfiles;

std::string Bytes(const std::filesystem::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteSettings(const std::string& bytes) {
  std::ofstream(AdminLogin::SettingsFile(), std::ios::binary | std::ios::trunc) << bytes;
}

TEST(PasswordHash, StoredFormAndCheck) {
  std::string a = HashPassword("s3cret", 1000), b = HashPassword("s3cret", 1000);
  EXPECT_TRUE(std::regex_match(a, std::regex(R"(pbkdf2-sha256\$1000\$[0-9a-f]{32}\$[0-9a-f]{64})"))) << a;
  EXPECT_NE(a, b);  // each hash has its own salt
  EXPECT_TRUE(std::regex_match(HashPassword("x"), std::regex(R"(pbkdf2-sha256\$600000\$.*)")));
  struct Case {
    const char* password;
    std::string stored;
    bool matches;
  };
  // The published PBKDF2-HMAC-SHA256 vectors ("passwd", "salt", 1 round, 64
  // bytes; "password", "salt", 2 rounds, 32 bytes): hex of either case.
  const std::string rfc =
      "pbkdf2-sha256$1$73616c74$55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
      "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783";
  const std::string two = "pbkdf2-sha256$2$73616C74$AE4D0C95AF6B46D32D0ADFF928F06DD02A303F8EF3C251DFD6E2D85A95474C43";
  const Case cases[] = {
      {"s3cret", a, true},
      {"s3cret", b, true},
      {"S3cret", a, false},
      {"s3cret ", a, false},
      {"", a, false},
      {"passwd", rfc, true},
      {"password", two, true},
      {"password", rfc, false},
      // Damaged stored forms match nothing.
      {"passwd", "", false},
      {"passwd", "!", false},
      {"passwd", "pbkdf2-sha1$1$73616c74$55ac046e56e3089fec1691c22544b605", false},
      {"passwd", "pbkdf2-sha256$0$73616c74$55ac046e56e3089fec1691c22544b605", false},
      {"passwd", "pbkdf2-sha256$-1$73616c74$55ac046e56e3089fec1691c22544b605", false},
      {"passwd", "pbkdf2-sha256$99999999$73616c74$55ac046e56e3089fec1691c22544b605", false},
      {"passwd", "pbkdf2-sha256$1$$55ac046e56e3089fec1691c22544b605", false},
      {"passwd", "pbkdf2-sha256$1$73616c7$55ac046e56e3089fec1691c22544b605", false},
      {"passwd", "pbkdf2-sha256$1$73616c74$55ac046e56e3089fec1691c22544b6zz", false},
      {"passwd", "pbkdf2-sha256$1$73616c74$55ac", false},  // too short a hash to stand for the password
      {"passwd", "pbkdf2-sha256$1$73616c74", false},
      {"passwd", rfc + "$", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PasswordMatches(c.password, c.stored), c.matches) << c.password << " " << c.stored;
}

TEST_F(ConfigTest, TheDefaultLoginWritesNothing) {
  AdminLogin login;
  EXPECT_TRUE(login.Accepts("velox", "velox"));
  EXPECT_FALSE(login.Accepts("velox", "wrong"));
  EXPECT_FALSE(std::filesystem::exists(AdminLogin::SettingsFile()));
  EXPECT_TRUE(login.ClearPasswordKept().empty());
}

// A password written by hand (behind a byte-order mark, in any letter case)
// counts once; the file then holds its hash and everything else as it was.
TEST_F(ConfigTest, AClearPasswordIsReplacedByItsHash) {
  WriteSettings(
      "\xEF\xBB\xBF; my settings\r\n[ADMIN]\r\nUserName = chief\r\nPassWord = s3cret\r\n\r\n[dsn]\r\nDBQ=x\r\n");
  AdminLogin first;
  EXPECT_TRUE(first.ClearPasswordKept().empty());
  std::string file = Bytes(AdminLogin::SettingsFile());
  EXPECT_EQ(file.find("s3cret"), std::string::npos) << file;
  EXPECT_TRUE(std::regex_match(
      file,
      std::regex("\xEF\xBB\xBF; my settings\r\n\\[ADMIN\\]\r\nUserName = chief\r\n"
                 "password_hash=pbkdf2-sha256\\$600000\\$[0-9a-f]{32}\\$[0-9a-f]{64}\r\n\r\n\\[dsn\\]\r\nDBQ=x\r\n")))
      << file;
  EXPECT_TRUE(first.Accepts("chief", "s3cret"));

  AdminLogin next;  // reads the hash; the file stays as it is
  EXPECT_EQ(Bytes(AdminLogin::SettingsFile()), file);
  struct Case {
    const char* user;
    const char* password;
    bool ok;
  };
  const Case cases[] = {{"chief", "s3cret", true},
                        {"chief", "S3CRET", false},
                        {"velox", "velox", false},
                        {"Chief", "s3cret", false},
                        {"chief", "", false}};
  for (const auto& c : cases) EXPECT_EQ(next.Accepts(c.user, c.password), c.ok) << c.user << "/" << c.password;
}

// The help page's way to change the password: a new clear line under the hash.
TEST_F(ConfigTest, ANewClearPasswordTakesThePlaceOfTheHash) {
  WriteSettings("[admin]\npassword_hash=" + HashPassword("old", 1000) + "\npassword=n3w\n");
  AdminLogin login;
  EXPECT_TRUE(login.Accepts("velox", "n3w"));
  EXPECT_FALSE(login.Accepts("velox", "old"));
  std::vector<std::string> lines = Lines(AdminLogin::SettingsFile());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "[admin]");
  EXPECT_TRUE(lines[1].starts_with("password_hash=pbkdf2-sha256$600000$")) << lines[1];
}

// A hash line that was set admits nobody when it is empty or damaged, the
// default password included, and says why without showing what it holds
// (a password written there by mistake would stay in the clear).
TEST_F(ConfigTest, ADamagedHashAdmitsNobodyAndSaysWhy) {
  const auto file = AdminLogin::SettingsFile().string();
  struct Case {
    const char* stored;
    const char* why;
    bool clear;
  } cases[] = {
      {"", " is empty, so nobody can log in", false},
      {"garbage", " is no password hash, so nobody can log in", true},
      {"velox", " is no password hash", true},
      {"pbkdf2-sha256$1$zz$00", " is no password hash", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    const std::string bytes = std::string("[admin]\r\npassword_hash = ") + c.stored + "\r\n";
    WriteSettings(bytes);
    AdminLogin login;
    EXPECT_FALSE(login.Accepts("velox", "velox"));
    EXPECT_FALSE(login.Accepts("velox", c.stored));
    EXPECT_NE(login.Refusal().find("The password_hash under [admin] in " + file + c.why), std::string::npos)
        << login.Refusal();
    EXPECT_NE(login.Refusal().find("password=... under [admin]"), std::string::npos) << login.Refusal();
    EXPECT_EQ(login.Refusal().find("in the clear") != std::string::npos, c.clear) << login.Refusal();
    if (*c.stored) {
      EXPECT_EQ(login.Refusal().find(c.stored), std::string::npos) << login.Refusal();
    }
    EXPECT_EQ(Bytes(AdminLogin::SettingsFile()), bytes);
  }
  // A sound hash beside it is no refusal.
  WriteSettings("[admin]\r\npassword_hash = " + HashPassword("s3cret", 1000) + "\r\n");
  AdminLogin sound;
  EXPECT_EQ(sound.Refusal(), "");
  EXPECT_TRUE(sound.Accepts("velox", "s3cret"));
}

// A file that cannot be rewritten (a full disk) keeps the clear password,
// and the login says so; the password still works.
TEST_F(ConfigTest, AClearPasswordThatCannotBeReplacedIsToldOf) {
  const std::string before = "[admin]\r\npassword=s3cret\r\n";
  WriteSettings(before);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{64, 64};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    AdminLogin login;
    bool told = login.ClearPasswordKept().find("too large") != std::string::npos;
    ::_exit(!told ? 1 : login.Accepts("velox", "s3cret") ? 0 : 2);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not told, 2: the password was refused";
  EXPECT_EQ(Bytes(AdminLogin::SettingsFile()), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);  // no temporary file left
}

// A settings file that is there but cannot be read admits nobody, not the
// default administrator, and says why; a pipe is not waited on.
TEST_F(ConfigTest, AnUnreadableSettingsFileAdmitsNobody) {
  testsupport::Deadline deadline(60, "AdminLogin: the settings pipe was waited on");
  namespace fs = std::filesystem;
  const fs::path file = AdminLogin::SettingsFile();
  struct Case {
    const char* what;
    void (*make)(const fs::path&);
    const char* why;
  };
  const Case cases[] = {
      {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "no regular file"},
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "no regular file"},
      {"a link to nothing", [](const fs::path& f) { fs::create_symlink(f.parent_path() / "gone.ini", f); },
       "link to nothing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(file);
    c.make(file);
    AdminLogin login;
    EXPECT_FALSE(login.Accepts("velox", "velox"));
    EXPECT_NE(login.Refusal().find(file.string() + " cannot be read"), std::string::npos) << login.Refusal();
    EXPECT_NE(login.Refusal().find(c.why), std::string::npos) << login.Refusal();
  }
  fs::remove_all(file);

  // A file without read permission; the superuser reads any file, so the
  // check runs as nobody then, who may pass through the folder to it.
  WriteSettings("[admin]\r\npassword_hash=" + HashPassword("s3cret", 1000) + "\r\n");
  fs::permissions(file, fs::perms::none);
  fs::permissions(file.parent_path(), fs::perms::others_exec, fs::perm_options::add);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    AdminLogin login;
    bool told = login.Refusal().find("Permission denied") != std::string::npos;
    ::_exit(!told ? 1 : login.Accepts("velox", "velox") ? 2 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not told, 2: the default was let in, 3: could not become nobody";
}

// The administrator's keys under any header but [admin] (a blank in its
// brackets, a misspelling, a header left without its bracket, no header)
// admit nobody and say where they stand; a clear password there is told of
// and left as it is, not taken.
TEST_F(ConfigTest, AdministratorKeysUnderAnotherHeaderAdmitNobody) {
  struct Case {
    const char* settings;
    const char* where;
    bool clearPassword;
  };
  const Case cases[] = {
      {"[Admin ]\r\npassword=s3cret\r\n", "under [Admin ]", true},
      {"[ admin]\r\nusername=chief\r\n", "under [ admin]", false},
      {"[admn]\r\nusername=chief\r\npassword_hash=x\r\n", "under [admn]", false},
      {"[dsn]\r\nDBQ=x\r\n[admin\r\npassword=s3cret\r\n", "under [dsn]", true},
      {"password=s3cret\r\n[admin]\r\n", "before any section header", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    WriteSettings(c.settings);
    AdminLogin login;
    for (const char* password : {"velox", "s3cret"}) {
      EXPECT_FALSE(login.Accepts("velox", password));
      EXPECT_FALSE(login.Accepts("chief", password));
    }
    EXPECT_NE(login.Refusal().find(c.where), std::string::npos) << login.Refusal();
    EXPECT_EQ(login.Refusal().find("in the clear") != std::string::npos, c.clearPassword) << login.Refusal();
    EXPECT_EQ(Bytes(AdminLogin::SettingsFile()), c.settings);
  }
  // Other sections that hold none of its keys are no concern of the login.
  WriteSettings("[dsn]\r\nDBQ=x\r\n");
  AdminLogin login;
  EXPECT_TRUE(login.Refusal().empty()) << login.Refusal();
  EXPECT_TRUE(login.Accepts("velox", "velox"));
}

// A settings file bent as editors and hands bend them: with the password
// written in the clear under [admin], each either admits the name and the
// password it holds and keeps only their hash, or admits nobody, says why,
// leaves the file as it was and tells of the clear password left in it. The
// default administrator is never let in, and no password is passed over
// without a word. The same holds for a hash that was set.
// No pipe is among these files, so no deadline: each admitted case hashes a
// password at full strength, which on a loaded machine under the sanitizers
// takes minutes and is no hang.
TEST_F(ConfigTest, SettingsBentAnyWayNeitherFailOpenNorKeepAPasswordUntold) {
  auto utf16 = [](const std::string& text, bool bigEndian, bool mark) {
    std::string out = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (char c : text) out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
  };
  const std::string hash = HashPassword("s3cret", 1000);
  struct Case {
    const char* what;
    std::string bytes;
    const char* refusal;  // nullptr: chief and s3cret are admitted
  };
  const Case cases[] = {
      {"LF", "[admin]\nusername=chief\npassword=s3cret\n", nullptr},
      {"CR LF", "[admin]\r\nusername=chief\r\npassword=s3cret\r\n", nullptr},
      {"CR alone", "[admin]\rusername=chief\rpassword=s3cret\r", nullptr},
      {"CR alone behind a byte-order mark", "\xEF\xBB\xBF[admin]\rusername=chief\rpassword=s3cret", nullptr},
      {"mixed ends", "; mine\r[admin]\r\nusername=chief\npassword=s3cret\r", nullptr},
      {"blanks and tabs around", " [admin]\t\r\n\tusername = chief \r\n password\t=\ts3cret \r\n", nullptr},
      {"a hash set, CR alone", "[admin]\rusername=chief\rpassword_hash=" + hash + "\r", nullptr},
      {"UTF-16 with its mark", utf16("[admin]\r\nusername=chief\r\npassword=s3cret\r\n", false, true), "UTF-16"},
      {"UTF-16, big-endian", utf16("[admin]\r\nusername=chief\r\npassword=s3cret\r\n", true, true), "UTF-16"},
      {"UTF-16 without its mark", utf16("[admin]\nusername=chief\npassword=s3cret\n", false, false), "UTF-16"},
      {"a hash set, UTF-16", utf16("[admin]\r\nusername=chief\r\npassword_hash=" + hash + "\r\n", false, true),
       "UTF-16"},
      {"a colon for the equals sign", "[admin]\r\nusername=chief\r\npassword: s3cret\r\n", "Line 3 of "},
      {"a blank for the equals sign", "[admin]\r\nusername=chief\r\npassword s3cret\r\n", "Line 3 of "},
      {"a colon in the name's line", "[admin]\r\nusername: chief\r\npassword=s3cret\r\n", "Line 2 of "},
      {"a misspelt key", "[admin]\r\nusername=chief\r\npasswrod=s3cret\r\n", "The key passwrod under [admin]"},
      {"a colon, CR alone", "[admin]\rusername=chief\rpassword:s3cret\r", "Line 3 of "},
      {"a header with a comment", "[dsn]\r\nDBQ=x\r\n[admin] ; mine\r\nusername=chief\r\npassword=s3cret\r\n",
       "under [dsn]"},
      {"a broken header and a colon", "[admin\r\nusername=chief\r\npassword:s3cret\r\n", "before any section header"},
  };
  const auto file = AdminLogin::SettingsFile();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteSettings(c.bytes);
    AdminLogin login;
    EXPECT_FALSE(login.Accepts("velox", "velox"));
    if (!c.refusal) {
      EXPECT_EQ(login.Refusal(), "");
      EXPECT_TRUE(login.Accepts("chief", "s3cret"));
      EXPECT_EQ(Bytes(file).find("s3cret"), std::string::npos) << Bytes(file);
      EXPECT_TRUE(AdminLogin().Accepts("chief", "s3cret"));
      continue;
    }
    EXPECT_FALSE(login.Accepts("chief", "s3cret"));
    EXPECT_NE(login.Refusal().find(c.refusal), std::string::npos) << login.Refusal();
    EXPECT_NE(login.Refusal().find(file.string()), std::string::npos) << login.Refusal();
    EXPECT_EQ(Bytes(file), c.bytes);
    // Told of wherever it may stand (in a file that cannot be read, it may
    // stand anywhere), and never shown.
    const bool clear = c.bytes.find("password_hash") == std::string::npos || std::string(c.refusal) == "UTF-16";
    EXPECT_EQ(login.Refusal().find("in the clear") != std::string::npos, clear) << login.Refusal();
    EXPECT_EQ(login.Refusal().find("s3cret"), std::string::npos) << login.Refusal();
  }
}

}  // namespace
}  // namespace configtest
