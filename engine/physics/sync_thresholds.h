#pragma once
// Below these a transform change is float noise from the round trip through the physics world, not
// a move by code: Sync and the check whether a step is due must agree on them.
#include <cmath>

#include "engine/core/math.h"

namespace qx {

inline bool MovedByCode(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) > 0.01f || std::fabs(a.y - b.y) > 0.01f; }
inline bool TurnedByCode(float a, float b) { return std::fabs(a - b) > 0.01f; }

}  // namespace qx
