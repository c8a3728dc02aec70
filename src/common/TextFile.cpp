#include "common/TextFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "common/FileKind.h"

namespace common {

namespace {

bool IsUtf8(const std::string& s) {
  std::size_t i = 0;
  // Most text is ASCII: passed over eight bytes at a time up to the first
  // byte above 0x7F.
  while (i + 8 <= s.size()) {
    std::uint64_t word;
    std::memcpy(&word, s.data() + i, sizeof word);
    if (word & 0x8080808080808080ull) break;
    i += 8;
  }
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (n < 0 || i + n >= s.size() + (n == 0 ? 1 : 0)) {
      if (n != 0) return false;
    }
    for (int k = 1; k <= n; ++k)
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += static_cast<std::size_t>(n) + 1;
  }
  return true;
}

// Windows-1252 code points of the bytes 0x80 to 0x9F.
constexpr unsigned kCp1252[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                  0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                  0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};

std::string FromCp1252(const std::string& bytes) {
  // Written into room for the longest outcome, three bytes a character.
  std::string out(bytes.size() * 3, '\0');
  char* at = out.data();
  for (char ch : bytes) {
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      *at++ = ch;
      continue;
    }
    const unsigned cp = c < 0xA0 ? kCp1252[c - 0x80] : c;
    if (cp < 0x800) {
      *at++ = static_cast<char>(0xC0 | (cp >> 6));
    } else {
      *at++ = static_cast<char>(0xE0 | (cp >> 12));
      *at++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    }
    *at++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  out.resize(static_cast<std::size_t>(at - out.data()));
  return out;
}

}  // namespace

std::string ToUtf8(const std::string& bytes) { return IsUtf8(bytes) ? bytes : FromCp1252(bytes); }

namespace {

// Text in UTF-16: behind its byte-order mark, or without one, characters
// of the ASCII range each followed or preceded by a NUL byte. Read byte by
// byte it would give lines of broken characters with NULs between them.
bool IsUtf16(const std::string& bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
  const std::size_t n = std::min<std::size_t>(bytes.size(), 8) / 2 * 2;
  if (n < 4) return false;
  bool le = true, be = true;
  for (std::size_t i = 0; i < n; i += 2) {
    le = le && bytes[i] != '\0' && bytes[i + 1] == '\0';
    be = be && bytes[i] == '\0' && bytes[i + 1] != '\0';
  }
  return le || be;
}

bool Refuse(std::string* why, const std::string& reason) {
  if (why) *why = reason;
  return false;
}

}  // namespace

bool ReadTextFile(const std::filesystem::path& file, std::string& text, std::string* why) {
  std::string bytes;
  if (!ReadFileBytes(file, bytes, why)) return false;
  if (IsUtf16(bytes)) return Refuse(why, "it is written in UTF-16, not in UTF-8: save it as UTF-8");
  // Editors on some systems open every UTF-8 file with a byte-order mark;
  // it would otherwise stick to the first line and hide it from readers.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes = bytes.substr(3);
  text = IsUtf8(bytes) ? std::move(bytes) : FromCp1252(bytes);
  return true;
}

bool ReadTextLines(const std::filesystem::path& file, std::vector<std::string>& lines, std::string* why,
                   LineEnds ends) {
  std::string text;
  if (!ReadTextFile(file, text, why)) return false;
  const bool crAlone = ends == LineEnds::Any;
  if (!crAlone && text.find('\n') == std::string::npos && text.find('\r') != std::string::npos)
    return Refuse(why, "the lines of the file end in CR alone, not in CR LF or LF");
  lines.clear();
  // Line ends are looked for by the library's search, not byte by byte.
  for (std::size_t b = 0;;) {
    std::size_t i = crAlone ? text.find_first_of("\r\n", b) : text.find('\n', b);
    if (i == std::string::npos) {
      std::size_t e = text.size();
      if (e > b && text[e - 1] == '\r') --e;
      if (e > b) lines.emplace_back(text, b, e - b);
      return true;
    }
    std::size_t e = i;
    if (text[i] == '\n') {
      if (e > b && text[e - 1] == '\r') --e;
    } else if (i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;  // CR LF read as one line end
    }
    lines.emplace_back(text, b, e - b);
    b = i + 1;
  }
}

namespace {

namespace fs = std::filesystem;

bool Fail(std::string* why, const std::string& what, int error) {
  if (why) *why = what + ": " + std::strerror(error);
  return false;
}

// The file a chain of symbolic links ends at; the path itself when it is none.
bool FinalTarget(const fs::path& file, fs::path& target, std::string* why) {
  target = file;
  std::error_code ec;
  for (int hops = 0; fs::is_symlink(target, ec); ++hops) {
    if (hops == 40) return Fail(why, "the links to " + file.string() + " go round", ELOOP);
    fs::path next = fs::read_symlink(target, ec);
    if (ec) return Fail(why, "the link " + target.string() + " cannot be read", ec.value());
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return true;
}

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, which by
// default ends the program with the save half done. Ignored, the write
// fails with EFBIG and the save says so. A handler the program installed
// itself is left in place.
void KeepFileSizeLimitFromKilling() {
  struct sigaction current {};
  if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL && !(current.sa_flags & SA_SIGINFO))
    ::signal(SIGXFSZ, SIG_IGN);
}

mode_t NewFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteFileReplacing(const fs::path& file, const std::string& bytes, std::string* why) {
  KeepFileSizeLimitFromKilling();
  fs::path target;
  if (!FinalTarget(file, target, why)) return false;
  fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::string leaf = ".";
  leaf += target.filename().string();
  leaf += ".XXXXXX";
  std::string tmp = (folder / leaf).string();
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) return Fail(why, "no file can be made in the folder " + folder.string(), errno);
  auto abandon = [&](const std::string& what) {
    int error = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    return Fail(why, what, error);
  };
  // The new file keeps what the old one allowed (and whose it was, where we may).
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode)) {
      errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
      return abandon(target.string() + " is not a file that can be replaced");
    }
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Only the owner's own rights are kept then.
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) return abandon("the rights of " + target.string() + " cannot be kept");
  } else if (::fchmod(fd, NewFileMode()) != 0) {
    return abandon("the new file " + target.string() + " cannot be given its rights");
  }
  if (!WriteAll(fd, bytes)) return abandon(target.string() + " cannot be written");
  if (::fsync(fd) != 0) return abandon(target.string() + " cannot be written to the disk");
  int closing = ::close(fd);
  fd = -1;
  if (closing != 0) return abandon(target.string() + " cannot be written to the disk");
  if (::rename(tmp.c_str(), target.c_str()) != 0) return abandon(target.string() + " cannot be replaced");
  // The rename itself reaches the disk with its folder.
  if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool WriteTextLines(const fs::path& file, const std::vector<std::string>& lines, std::string* why) {
  std::string bytes;
  for (auto& l : lines) {
    bytes += l;
    bytes += "\r\n";
  }
  return WriteFileReplacing(file, bytes, why);
}

bool IsReadableRegularFile(const fs::path& file) {
  return KindOf(file) == FileKind::Regular && ::access(file.c_str(), R_OK) == 0;
}

}  // namespace common
