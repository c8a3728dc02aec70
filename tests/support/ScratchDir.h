// A test's own folder in the temporary directory. ctest runs the cases of
// one program as processes of their own, side by side: a name made of a
// seed, the time or a process id can be another case's too, and one case
// then removes the folder the other is working in. mkdtemp makes the folder
// under a name no other process holds.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

// A new, empty folder named `tag` and six random characters; the caller
// removes it.
inline std::filesystem::path NewScratchDir(const std::string& tag) {
  std::string name = (std::filesystem::temp_directory_path() / (tag + "-XXXXXX")).string();
  if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + name);
  return name;
}

// A folder of NewScratchDir's that goes, with all it holds, with this object.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& tag) : path_(NewScratchDir(tag)) {}
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
