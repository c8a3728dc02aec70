// A bound on a test that would wait for ever if the code under test waited
// on a pipe: past it the test program ends at once, saying which test ran
// over, so that the suite fails instead of hanging. Held for the length of
// a scope; one at a time.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace testsupport {

class Deadline {
 public:
  explicit Deadline(unsigned seconds, const char* what) {
    What() = what;
    struct sigaction action {};
    action.sa_handler = [](int) {
      const char* head = "\nthe test did not end within its deadline: ";
      // Only what may run in a signal handler.
      (void)!::write(STDERR_FILENO, head, std::strlen(head));
      (void)!::write(STDERR_FILENO, What(), std::strlen(What()));
      (void)!::write(STDERR_FILENO, "\n", 1);
      ::_exit(124);
    };
    ::sigaction(SIGALRM, &action, &previous_);
    ::alarm(seconds);
  }
  ~Deadline() {
    ::alarm(0);
    ::sigaction(SIGALRM, &previous_, nullptr);
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

 private:
  static const char*& What() {
    static const char* what = "";
    return what;
  }
  struct sigaction previous_ {};
};

}  // namespace testsupport
