/*
 * Keeps each device's clock as a signed offset in seconds from the console's time, held per device
 * in the session's remembered clockAhead map. "clock set" is checked before its write; after it,
 * the offset stored is the time set minus the console's time now. DeviceTime adds that offset back
 * to the console's time on every read, so a set clock runs on with the console's. Conversions
 * between std::tm and chrono go through civil dates with no zone or daylight rule.
 */
#include "commands/device/DeviceClock.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "commands/show/ShowOutputs.h"
#include "common/Text.h"

namespace commands::device {

namespace {

namespace chrono = std::chrono;

// tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1.
chrono::sys_seconds SecondsOf(const std::tm& t) {
  const chrono::year_month_day date{chrono::year{t.tm_year + 1900}, chrono::month{static_cast<unsigned>(t.tm_mon + 1)},
                                    chrono::day{static_cast<unsigned>(t.tm_mday)}};
  return chrono::sys_days{date} + chrono::hours{t.tm_hour} + chrono::minutes{t.tm_min} + chrono::seconds{t.tm_sec};
}

std::tm TimeOf(chrono::sys_seconds at) {
  const auto midnight = chrono::floor<chrono::days>(at);
  const chrono::year_month_day date{midnight};
  // hh_mm_ss splits the part of the day after midnight into hours, minutes and seconds.
  const chrono::hh_mm_ss time{at - midnight};
  std::tm t{};
  t.tm_year = static_cast<int>(date.year()) - 1900;
  t.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  t.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  t.tm_hour = static_cast<int>(time.hours().count());
  t.tm_min = static_cast<int>(time.minutes().count());
  t.tm_sec = static_cast<int>(time.seconds().count());
  return t;
}

// The time the line sets; none when its date is not one of the calendar.
// The placeholders have checked each value's range (the month comes as its
// number, whether typed so or by name).
std::optional<chrono::sys_seconds> TimeSet(const Args& args) {
  // The time word must split at colons into exactly three numbers: "10:00:00" passes, "10:00"
  // fails.
  const auto hms = common::Split(args.Word(0).value_or(""), ':');
  const auto day = args.Number(0), month = args.Number(1), year = args.Number(2);
  long long h = 0, m = 0, sec = 0;
  if (hms.size() != 3 || !common::ParseInt(hms[0], h) || !common::ParseInt(hms[1], m) ||
      !common::ParseInt(hms[2], sec) || !day || !month || !year)
    return std::nullopt;
  const chrono::year_month_day date{chrono::year{static_cast<int>(*year)}, chrono::month{static_cast<unsigned>(*month)},
                                    chrono::day{static_cast<unsigned>(*day)}};
  // ok() rejects a day past its month's end, such as 31 4 2005.
  if (!date.ok()) return std::nullopt;
  return chrono::sys_days{date} + chrono::hours{h} + chrono::minutes{m} + chrono::seconds{sec};
}

}  // namespace

bool ClockSetBeforeWrite(ConfigLine& line) {
  // A bad date stops the line before its variables are written.
  if (TimeSet(line.args)) return true;
  line.Refuse();
  return false;
}

void ClockSetAfterWrite(ConfigLine& line) {
  auto set = TimeSet(line.args);
  if (!set) return;
  store::Session& s = line.session;
  // Setting 10:00:00 while the console reads 09:00:00 the same day stores 3600; an earlier time
  // stores a negative offset.
  s.remembered.clockAhead[line.target.device] = (*set - SecondsOf(show::Now(s))).count();
}

std::string ClockText(const std::tm& t) {
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  // The weekday comes from the date itself, not tm_wday; c_encoding gives 0 for Sunday, matching
  // days.
  const unsigned weekday = chrono::weekday{chrono::floor<chrono::days>(SecondsOf(t))}.c_encoding();
  char text[64];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.000 UTC %s %s %d %d", t.tm_hour, t.tm_min, t.tm_sec, days[weekday],
                months[(t.tm_mon % 12 + 12) % 12], t.tm_mday, t.tm_year + 1900);
  return text;
}

std::tm DeviceTime(const store::Session& s, const std::string& device) {
  const std::tm console = show::Now(s);
  auto ahead = s.remembered.clockAhead.find(device);
  // A device never set reads the console's time unchanged.
  if (ahead == s.remembered.clockAhead.end()) return console;
  return TimeOf(SecondsOf(console) + chrono::seconds{ahead->second});
}

}  // namespace commands::device
