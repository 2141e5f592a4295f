#pragma once
// The tap-order rule shared by the ordering levels: each item gets the next free position once,
// with a numbered badge shown on it; submitting hides the badges, a wrong submit starts over.
#include <vector>

#include "engine/scene/object.h"

namespace qx::TapOrder {

/// Gives `sel` the position `lastNum` and shows badge `numbers[lastNum]` at `at`, unless `sel`
/// already has one or `limit` positions are given. Returns whether a position was given.
bool Give(int& sel, int& lastNum, int limit, const std::vector<Weak<Object>>& numbers, Vec2 at);
void HideBadges(const std::vector<Weak<Object>>& numbers);

}  // namespace qx::TapOrder
