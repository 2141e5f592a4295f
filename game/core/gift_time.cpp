/*
 * Converts clock moments to 100 ns ticks counted from year 1 and packs them into signed decimal
 * text, with UtcTicks on the way in and FromUtcTicks on the way out, so a round trip drops
 * anything finer than a tick.
 */
#include "game/core/gift_time.h"

#include <algorithm>
#include <charconv>
#include <ctime>

namespace qx {

namespace {
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since year 1
constexpr uint64_t kLocalFlag = 1ull << 63;
constexpr uint64_t kTickMask = (1ull << 62) - 1;
}  // namespace

int64_t UtcTicks(Clock::time_point t) {
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
  // Floor division keeps moments before 1970 on the right tick.
  int64_t ticks = ns / 100;
  // Integer division truncates toward zero: -150 ns gives -1 with remainder -50, and this step
  // makes it -2.
  if (ns % 100 < 0) --ticks;
  return kUnixEpochTicks + ticks;
}

Clock::time_point FromUtcTicks(int64_t ticks) {
  // Ticks reach back to year 1, the clock only a few centuries around 1970: outside moments clamp.
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  int64_t lo = std::chrono::duration_cast<Ticks>(Clock::duration::min()).count();
  int64_t hi = std::chrono::duration_cast<Ticks>(Clock::duration::max()).count();
  int64_t since1970 = std::clamp(ticks - kUnixEpochTicks, lo, hi);
  return Clock::time_point(std::chrono::duration_cast<Clock::duration>(Ticks(since1970)));
}

std::string EncodeGiftTime(Clock::time_point t) {
  // Bit 63 makes the stored number negative, though the ticks beneath it are UTC ones, not local.
  uint64_t bits = (uint64_t(UtcTicks(t)) & kTickMask) | kLocalFlag;
  return std::to_string(int64_t(bits));
}

std::optional<Clock::time_point> DecodeGiftTime(const std::string& text) {
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  // The mask drops both top bits, so a value decodes to the same moment with or without the local
  // flag.
  int64_t ticks = int64_t(uint64_t(value) & kTickMask);
  return FromUtcTicks(ticks);
}

int64_t LocalTicks(Clock::time_point t) {
  std::time_t secs = Clock::to_time_t(t);
  std::tm local{};
  localtime_r(&secs, &local);
  // tm_gmtoff is in seconds east of UTC: 10800 at UTC+3 adds 108,000,000,000 ticks.
  return UtcTicks(t) + int64_t(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace qx
