/*
 * Converts clock moments to the text stored for a daily gift and back, and computes local
 * wall-clock ticks. EncodeGiftTime and DecodeGiftTime share one bit layout, so a change to either
 * mask must suit both.
 */
#include "game/core/gift_time.h"

#include <charconv>
#include <ctime>

namespace qx {

namespace {
constexpr uint64_t kLocalFlag = 1ull << 63;
constexpr uint64_t kTickMask = (1ull << 62) - 1;
}  // namespace

int64_t UtcTicks(Clock::time_point t) { return TicksSinceYearOne(t.time_since_epoch()); }

Clock::time_point FromUtcTicks(int64_t ticks) {
  // Ticks reach back to year 1, the clock only a few centuries around 1970: outside moments clamp.
  return Clock::time_point(SinceUnixEpoch<Clock::duration>(ticks));
}

std::string EncodeGiftTime(Clock::time_point t) {
  uint64_t bits = (uint64_t(UtcTicks(t)) & kTickMask) | kLocalFlag;
  return std::to_string(int64_t(bits));
}

std::optional<Clock::time_point> DecodeGiftTime(const std::string& text) {
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  // The mask drops the flag, so a text decodes alike with or without bit 63.
  int64_t ticks = int64_t(uint64_t(value) & kTickMask);
  return FromUtcTicks(ticks);
}

int64_t LocalTicks(Clock::time_point t) {
  std::time_t secs = Clock::to_time_t(t);
  std::tm local{};
  localtime_r(&secs, &local);
  // At UTC+3 tm_gmtoff is 10800, which adds 108,000,000,000 ticks.
  return UtcTicks(t) + int64_t(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace qx
