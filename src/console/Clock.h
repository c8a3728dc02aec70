// The time the console's clock shows and the uptime base it records.
#pragma once

#include <string>

namespace console {

struct LocalTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() const = 0;
};

// The machine's local time.
class SystemClock : public Clock {
 public:
  LocalTime Now() const override;
};

// A fixed hour and minute on the machine's date: transcripts that print an
// uptime stay the same from run to run.
class FixedClock : public Clock {
 public:
  FixedClock(int hour, int minute) : hour_(hour), minute_(minute) {}
  LocalTime Now() const override;

 private:
  int hour_, minute_;
};

// "14:05:09" and "31/12/2026".
std::string ShortTime(const LocalTime& t);
std::string ShortDate(const LocalTime& t);

}  // namespace console
