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

/// Browsers have disagreed on the sign of devicemotion's readings (some iOS versions report gravity
/// itself, not its reaction). The tilt, which every browser reports alike, settles it: readings of
/// a phone held still are compared with the tilt, and a few that clearly point the other way turn
/// every later reading around.
class MotionSign {
 public:
  static constexpr int kVotes = 5;  ///< clear disagreements in a row that turn the sign

  /// Compares a reading (already in the game's gravity) with the gravity the tilt implies.
  void Compare(Vec3g motion, Vec3g tilt);
  Vec3g Apply(Vec3g g) const { return flipped_ ? Vec3g{-g.x, -g.y, -g.z} : g; }
  bool flipped() const { return flipped_; }

 private:
  bool flipped_ = false;
  int votes_ = 0;
};

}  // namespace qx
