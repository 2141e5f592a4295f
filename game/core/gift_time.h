#pragma once
// The stored form of the moment a daily gift was taken: the decimal text of a signed 64-bit
// value whose bit 63 marks a local time and whose low 62 bits count 100 ns ticks since
// 0001-01-01 00:00:00 UTC. 2020-01-01 00:00:00 UTC is "-8586237700854775808".
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <ratio>
#include <string>
#include <type_traits>

#include "engine/core/services.h"

namespace qx {

/// 100 ns ticks since 0001-01-01 00:00:00 UTC.
int64_t UtcTicks(Clock::time_point t);
Clock::time_point FromUtcTicks(int64_t ticks);

inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since year 1

/// Ticks as a duration since 1970 in `Duration`'s own unit, rounded down. Moments the duration
/// cannot hold clamp to its ends; whichever unit a system clock counts in (100 ns, 1 us, 1 ns),
/// none of the arithmetic overflows.
template <class Duration>
Duration SinceUnixEpoch(int64_t ticks) {
  using Rep = typename Duration::rep;
  static_assert(std::is_integral_v<Rep> && sizeof(Rep) == 8, "a 64-bit integer clock");
  // Ticks to the duration's unit is ticks * num / den.
  using Scale = std::ratio_divide<std::ratio<1, 10'000'000>, typename Duration::period>;
  constexpr int64_t num = Scale::num, den = Scale::den;
  const int64_t lo = std::numeric_limits<int64_t>::min() / num, hi = std::numeric_limits<int64_t>::max() / num;
  // Ticks and the epoch both lie in [0, 2^63): their difference never overflows.
  const int64_t since = std::clamp(ticks - kUnixEpochTicks, lo, hi) * num;
  int64_t q = since / den;
  if (since % den < 0) --q;
  return Duration(Rep(q));
}

/// The inverse: a duration since 1970 in any 64-bit unit as ticks since year 1, rounded down and
/// kept within the 62 bits the stored form holds.
template <class Duration>
int64_t TicksSinceYearOne(Duration since1970) {
  using Scale = std::ratio_divide<typename Duration::period, std::ratio<1, 10'000'000>>;
  constexpr int64_t num = Scale::num, den = Scale::den;
  const int64_t lo = std::numeric_limits<int64_t>::min() / num, hi = std::numeric_limits<int64_t>::max() / num;
  const int64_t scaled = std::clamp(int64_t(since1970.count()), lo, hi) * num;
  int64_t q = scaled / den;
  if (scaled % den < 0) --q;
  constexpr int64_t kLast = (int64_t(1) << 62) - 1;
  return std::clamp(q, -kUnixEpochTicks, kLast - kUnixEpochTicks) + kUnixEpochTicks;
}
std::string EncodeGiftTime(Clock::time_point t);
/// The stored moment, or nothing when the text is not a whole signed 64-bit decimal number.
std::optional<Clock::time_point> DecodeGiftTime(const std::string& text);
/// Wall-clock ticks of the system's local time zone at instant `t` (what the gift compares).
int64_t LocalTicks(Clock::time_point t);

inline constexpr int64_t kTicksPerSecond = 10'000'000;

}  // namespace qx
