#pragma once
// The stored form of the moment a daily gift was taken: the decimal text of a signed 64-bit
// value whose bit 63 marks a local time and whose low 62 bits count 100 ns ticks since
// 0001-01-01 00:00:00 UTC. 2020-01-01 00:00:00 UTC is "-8586237700854775808".
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/services.h"

namespace qx {

/// 100 ns ticks since 0001-01-01 00:00:00 UTC.
int64_t UtcTicks(Clock::time_point t);
Clock::time_point FromUtcTicks(int64_t ticks);
std::string EncodeGiftTime(Clock::time_point t);
/// The stored moment, or nothing when the text is not a whole signed 64-bit decimal number.
std::optional<Clock::time_point> DecodeGiftTime(const std::string& text);
/// Wall-clock ticks of the system's local time zone at instant `t` (what the gift compares).
int64_t LocalTicks(Clock::time_point t);

inline constexpr int64_t kTicksPerSecond = 10'000'000;

}  // namespace qx
