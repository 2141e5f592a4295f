/*
 * Turns a date text into a clock value and refuses moments the clock can't represent. ParseIsoTime
 * reads fields at fixed positions through Digits and checks their ranges. A text with Z or an
 * offset is then worked out by calendar arithmetic, and one without goes through mktime as local
 * time. Both ways end at the same limits, kFirst and kLast.
 */
#include "engine/qa/iso_time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace qx {
namespace {

bool Digits(const std::string& s, size_t at, size_t n, int& out) {
  // Checking the length here lets callers pass any position, even one past the end of a short
  // text.
  if (at + n > s.size()) return false;
  out = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

std::string Iso(std::chrono::sys_seconds t) {
  using namespace std::chrono;
  auto day = floor<days>(t);
  year_month_day ymd{day};
  hh_mm_ss<seconds> hms{t - day};
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(ymd.year()), unsigned(ymd.month()),
                unsigned(ymd.day()), int(hms.hours().count()), int(hms.minutes().count()), int(hms.seconds().count()));
  return buf;
}

// The clock's ends in whole seconds; converting seconds up to the clock's unit could overflow.
constexpr auto kFirst = std::chrono::ceil<std::chrono::seconds>(Clock::duration::min());
// Both ends round inward, so every whole second between them converts without overflow.
constexpr auto kLast = std::chrono::floor<std::chrono::seconds>(Clock::duration::max());

}  // namespace

bool ClockHolds(double seconds) { return seconds >= double(kFirst.count()) && seconds <= double(kLast.count()); }

std::string ClockRangeText() {
  return "the clock holds " + Iso(std::chrono::sys_seconds(kFirst)) + " to " + Iso(std::chrono::sys_seconds(kLast));
}

bool ParseIsoTime(const std::string& s, Clock::time_point& out, std::string* why) {
  int y, mo, d, h = 0, mi = 0, sec = 0;
  if (!Digits(s, 0, 4, y) || s.size() < 10 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' || !Digits(s, 8, 2, d))
    return false;
  size_t at = 10;
  if (at < s.size()) {
    if (s[at] != 'T' && s[at] != ' ') return false;
    if (!Digits(s, at + 1, 2, h) || at + 3 >= s.size() || s[at + 3] != ':' || !Digits(s, at + 4, 2, mi)) return false;
    at += 6;
    if (at < s.size() && s[at] == ':') {
      if (!Digits(s, at + 1, 2, sec)) return false;
      at += 3;
    }
  }
  bool utc = false;
  int offsetMinutes = 0;
  if (at < s.size()) {
    if (s[at] == 'Z' && at + 1 == s.size()) {
      utc = true;
    } else if ((s[at] == '+' || s[at] == '-') && at + 6 == s.size() && s[at + 3] == ':') {
      int oh, om;
      if (!Digits(s, at + 1, 2, oh) || !Digits(s, at + 4, 2, om) || oh > 14 || om > 59) return false;
      utc = true;
      // The sign covers hours and minutes alike: -03:30 gives -210. The offset is subtracted
      // later, so 12:00+02:00 becomes 10:00 UTC.
      offsetMinutes = (s[at] == '+' ? 1 : -1) * (oh * 60 + om);
    } else {
      return false;
    }
  }
  using namespace std::chrono;
  year_month_day ymd{year(y), month(unsigned(mo)), day(unsigned(d))};
  // The calendar check knows leap years: 29 February passes for 2024 but not for 2023.
  if (!ymd.ok() || h > 23 || mi > 59 || sec > 59) return false;
  auto fits = [&](std::chrono::seconds since1970) {
    if (since1970 >= kFirst && since1970 <= kLast) return true;
    if (why) *why = ClockRangeText();
    return false;
  };
  if (utc) {
    auto since = (sys_days(ymd) + hours(h) + minutes(mi) + seconds(sec) - minutes(offsetMinutes)).time_since_epoch();
    if (!fits(since)) return false;
    out = Clock::time_point(duration_cast<Clock::duration>(since));
    return true;
  }
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = sec;
  // A negative value lets mktime work out whether daylight saving time applies on that date.
  tm.tm_isdst = -1;
  std::time_t t = std::mktime(&tm);
  if (t == std::time_t(-1) || !fits(seconds(t))) return false;
  out = Clock::from_time_t(t);
  return true;
}

}  // namespace qx
