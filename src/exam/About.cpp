/*
 * Supplies the About box's caption, description and disclaimer texts, and finds a
 * system-information program at one of two fixed paths.
 */
#include "exam/About.h"

#include <unistd.h>

#include "exam/ExamState.h"

namespace exam {

std::string About::Caption() { return std::string("About ") + kAppTitle; }

std::string About::Description() {
  return "Each practice exam holds 108 questions to be answered in 120 minutes or less. The exams cover the "
         "objectives of the network certification exam.";
}

std::string About::Disclaimer() {
  return "Warning: this test, in whole or in part, may not be copied or distributed without the publisher's "
         "written consent.";
}

std::optional<std::filesystem::path> About::SystemInfoProgram() {
  // The paths are tried in order, and the first that is a regular file the process may execute
  // wins; a filesystem error counts as absent, since the error_code overload does not throw.
  for (const char* p : {"/usr/bin/hardinfo2", "/usr/bin/hardinfo"}) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec) && ::access(p, X_OK) == 0) return std::filesystem::path(p);
  }
  return std::nullopt;
}

}  // namespace exam
