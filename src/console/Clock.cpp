/*
 * Reads the machine's local time into a LocalTime and formats it as zero-padded time and date
 * strings; FixedClock takes today's date from the system clock and replaces only the time.
 */
#include "console/Clock.h"

#include <cstdio>
#include <ctime>

namespace console {

LocalTime SystemClock::Now() const {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // std::tm counts years from 1900 and months from 0, so a tm_year of 126 and tm_mon of 11 become
  // 2026 and 12.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

LocalTime FixedClock::Now() const {
  LocalTime t = SystemClock().Now();
  t.hour = hour_;
  t.minute = minute_;
  // The seconds are zeroed too, so every call in a run gives the same time.
  t.second = 0;
  return t;
}

std::string ShortTime(const LocalTime& t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return buf;
}

std::string ShortDate(const LocalTime& t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", t.day, t.month, t.year);
  return buf;
}

}  // namespace console
