/*
 * Classifies a path with stat before anything opens it, words any kind other than a regular file
 * as a reason for the user, and opens or reads only regular files. OpenFileForReading checks the
 * path, opens it without waiting, then checks the descriptor again. ReadFileBytes reads that
 * descriptor to the end. Every failure goes through Fail into the optional why string.
 */
#include "common/FileKind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace common {

namespace {

FileKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::Regular;
  if (S_ISDIR(mode)) return FileKind::Folder;
  if (S_ISFIFO(mode)) return FileKind::Pipe;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::Device;
  if (S_ISSOCK(mode)) return FileKind::Socket;
  return FileKind::Other;
}

std::optional<std::string> WhyNot(FileKind kind) {
  switch (kind) {
    case FileKind::Regular:
      return std::nullopt;
    case FileKind::Missing:
      return "there is no such file";
    case FileKind::Folder:
      return "it is no regular file but a folder";
    case FileKind::Pipe:
      return "it is no regular file but a named pipe (FIFO)";
    case FileKind::Device:
      return "it is no regular file but a device";
    case FileKind::Socket:
      return "it is no regular file but a socket";
    case FileKind::LinkToNothing:
      return "it is a link to nothing";
    case FileKind::Other:
      break;
  }
  return "it is no regular file";
}

// Returns false so a caller can report and fail in one return; a null why just drops the reason.
bool Fail(std::string* why, const std::string& reason) {
  if (why) *why = reason;
  return false;
}

}  // namespace

FileKind KindOf(const std::filesystem::path& file) {
  struct stat st {};
  if (file.empty()) return FileKind::Missing;
  if (::stat(file.c_str(), &st) == 0) return KindOfMode(st.st_mode);
  // stat failed, so lstat tells a link whose target is gone from a path that is not there; any
  // other failure counts as Missing.
  if (::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return FileKind::LinkToNothing;
  return FileKind::Missing;
}

std::optional<std::string> WhyNotAFile(const std::filesystem::path& file) { return WhyNot(KindOf(file)); }

int OpenFileForReading(const std::filesystem::path& file, std::string* why) {
  if (auto reason = WhyNotAFile(file)) {
    Fail(why, *reason);
    return -1;
  }
  // O_NONBLOCK stops the open from waiting for a writer if a pipe now stands at the path, and
  // O_NOCTTY stops a terminal from becoming the controlling one.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    Fail(why, std::strerror(errno));
    return -1;
  }
  struct stat st {};
  // The path may have changed since WhyNotAFile, so the opened descriptor is asked again; on any
  // failure it is closed before -1 returns.
  if (::fstat(fd, &st) != 0) {
    Fail(why, std::strerror(errno));
  } else if (auto reason = WhyNot(KindOfMode(st.st_mode))) {
    Fail(why, *reason);
  } else {
    return fd;
  }
  ::close(fd);
  return -1;
}

bool ReadFileBytes(const std::filesystem::path& file, std::string& bytes, std::string* why) {
  int fd = OpenFileForReading(file, why);
  if (fd < 0) return false;
  // Read straight into the string, grown as the file turns out longer
  // than its size said.
  struct stat st {};
  // One byte more than the reported size lets the final read return 0 without growing the buffer.
  // For example, a 100-byte file gets 101 bytes: one read of 100, then a read of 0. A reported
  // size of 0 starts at 4096.
  std::size_t room = ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096;
  std::string read(room, '\0');
  std::size_t size = 0;
  for (;;) {
    if (size == read.size()) read.resize(read.size() * 2);
    ssize_t n = ::read(fd, read.data() + size, read.size() - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int error = errno;
      ::close(fd);
      return Fail(why, std::strerror(error));
    }
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  ::close(fd);
  read.resize(size);
  bytes = std::move(read);
  return true;
}

}  // namespace common
