#pragma once
// Conversions between canvas units (y up, degrees) and Box2D's metres and radians.
#include <box2d/box2d.h>

#include "engine/core/math.h"
#include "engine/physics/physics_system.h"

namespace qx {

inline b2Vec2 ToMeters(Vec2 v) { return {v.x / PhysicsSystem::kUnitsPerMeter, v.y / PhysicsSystem::kUnitsPerMeter}; }
inline Vec2 ToCanvas(b2Vec2 v) { return {v.x * PhysicsSystem::kUnitsPerMeter, v.y * PhysicsSystem::kUnitsPerMeter}; }
inline float ToRadians(float degrees) { return degrees * 0.017453292519943295f; }
inline float ToDegrees(float radians) { return radians * 57.29577951308232f; }

}  // namespace qx
