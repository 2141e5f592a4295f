#pragma once
// What a browser's motion and orientation events mean to the game, kept apart from the page so
// the rules can be checked anywhere: gravity in g from devicemotion's m/s², and the gravity a
// deviceorientation tilt implies. Empty events (browsers without sensors send nulls, often as
// zeros) and garbage are refused.
#include <optional>

#include "engine/platform/sdl_input.h"

namespace qx {

/// devicemotion's accelerationIncludingGravity (m/s², the reaction to gravity: +y up when
/// upright) as the game's gravity in g; nothing for a missing, all-zero, non-finite or absurd event.
std::optional<Vec3g> GravityFromMotion(double x, double y, double z);
/// The gravity a device tilted by deviceorientation's beta (front-back) and gamma (left-right)
/// feels, in degrees; nothing for non-finite angles.
std::optional<Vec3g> GravityFromTilt(double betaDegrees, double gammaDegrees);

}  // namespace qx
