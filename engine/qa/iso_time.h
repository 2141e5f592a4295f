#pragma once
// ISO-8601 times for `clock set`: "YYYY-MM-DD", "YYYY-MM-DDTHH:MM[:SS]" in local time, or with
// "Z" / "+HH:MM" / "-HH:MM" for a fixed offset.
#include <string>

#include "engine/core/services.h"

namespace qx {

/// False for anything else, including out-of-range fields (month 13, 25:00, Feb 30).
bool ParseIsoTime(const std::string& text, Clock::time_point& out);

}  // namespace qx
