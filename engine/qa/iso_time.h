#pragma once
// ISO-8601 times for `clock set`: "YYYY-MM-DD", "YYYY-MM-DDTHH:MM[:SS]" in local time, or with
// "Z" / "+HH:MM" / "-HH:MM" for a fixed offset.
#include <string>

#include "engine/core/services.h"

namespace qx {

/// False for anything else, including out-of-range fields (month 13, 25:00, Feb 30) and moments
/// the system clock cannot hold (`why`, when given, then says so).
bool ParseIsoTime(const std::string& text, Clock::time_point& out, std::string* why = nullptr);

/// Whether the system clock can hold the moment `seconds` after 1970 (its unit decides: with
/// nanoseconds, from 1677 to 2262).
bool ClockHolds(double seconds);
/// "the clock holds 1677-09-21T00:12:44Z to 2262-04-11T23:47:16Z", for errors.
std::string ClockRangeText();

}  // namespace qx
