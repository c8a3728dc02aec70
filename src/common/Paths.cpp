/*
 * Chooses folders for shipped data and for per-user files, each from an in-process override first,
 * then environment variables, then a place derived from the executable or the home folder. The
 * overrides are function-local statics, so SetDataDir and SetUserDir affect every later call.
 * ResolveInside joins a relative name to a folder and refuses results outside it.
 */
#include "common/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace common {

namespace {
std::optional<fs::path>& DataOverride() {
  static std::optional<fs::path> p;
  return p;
}
std::optional<fs::path>& UserOverride() {
  static std::optional<fs::path> p;
  return p;
}

fs::path ExeDir() {
  std::error_code ec;
  // When the link to the running binary cannot be read, the current folder stands in for its
  // folder.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}
}  // namespace

fs::path DataDir() {
  if (DataOverride()) return *DataOverride();
  if (const char* env = std::getenv("KESTRINE_DATA"); env && *env) return env;
  fs::path exe = ExeDir();
  fs::path build = exe.parent_path() / "data";
  // A db folder under ../data marks a build tree; otherwise the installed share/kestrine layout is
  // assumed.
  if (fs::exists(build / "db")) return build;
  return exe.parent_path() / "share" / "kestrine";
}

void SetDataDir(const fs::path& dir) { DataOverride() = dir; }

fs::path UserDir() {
  fs::path dir;
  if (UserOverride()) {
    dir = *UserOverride();
  } else if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) {
    dir = fs::path(x) / "kestrine";
  } else if (const char* h = std::getenv("HOME"); h && *h) {
    dir = fs::path(h) / ".local" / "share" / "kestrine";
  } else {
    dir = fs::temp_directory_path() / "kestrine";
  }
  std::error_code ec;
  // Errors are ignored, so the path comes back even if the folder could not be made.
  fs::create_directories(dir, ec);
  return dir;
}

void SetUserDir(const fs::path& dir) { UserOverride() = dir; }

fs::path SimulatorDatabase() { return DataDir() / "db" / "commandsbackup.db"; }

std::optional<fs::path> ResolveInside(const fs::path& folder, const std::string& name) {
  fs::path rel(name);
  if (rel.is_absolute() || name.empty()) return std::nullopt;
  fs::path base = folder.lexically_normal();
  fs::path full = (base / rel).lexically_normal();
  auto [b, f] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
  // Every part of the normalized folder must begin the joined path. For example, folder "/d/labs"
  // with "../x" gives "/d/x", which differs at "labs" and is refused. An empty last part is the
  // folder's trailing separator.
  if (b != base.end() && !(b->empty())) return std::nullopt;
  // "." or "sub/.." come back to the folder itself (written with a
  // trailing separator), which is no file inside it.
  auto bare = [](const fs::path& p) { return p.has_filename() ? p : p.parent_path(); };
  if (bare(full) == bare(base)) return std::nullopt;
  return full;
}

}  // namespace common
