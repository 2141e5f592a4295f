#include "engine/platform/web_sensors.h"

#include <cmath>

namespace qx {
namespace {
constexpr double kStandardGravity = 9.80665;
// Hands shake phones at a few g; readings far past that are a broken sensor or a made-up event.
constexpr double kMostG = 20;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

std::optional<Vec3g> GravityFromMotion(double x, double y, double z) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return std::nullopt;
  if (x == 0 && y == 0 && z == 0) return std::nullopt;
  double len = std::sqrt(x * x + y * y + z * z) / kStandardGravity;
  if (len > kMostG) return std::nullopt;
  return Vec3g{float(-x / kStandardGravity), float(-y / kStandardGravity), float(-z / kStandardGravity)};
}

std::optional<Vec3g> GravityFromTilt(double betaDegrees, double gammaDegrees) {
  if (!std::isfinite(betaDegrees) || !std::isfinite(gammaDegrees)) return std::nullopt;
  double b = betaDegrees * kPi / 180, g = gammaDegrees * kPi / 180;
  // Earth's "down" turned into the device's frame (rotation about x by beta, then y by gamma).
  return Vec3g{float(std::cos(b) * std::sin(g)), float(-std::sin(b)), float(-std::cos(b) * std::cos(g))};
}

void MotionSign::Compare(Vec3g motion, Vec3g tilt) {
  Vec3g g = Apply(motion);
  float len = std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z);
  if (len < 0.8f || len > 1.2f) return;  // a moving phone says nothing about the sign
  float agree = (g.x * tilt.x + g.y * tilt.y + g.z * tilt.z) / len;
  if (agree > 0.5f) {
    votes_ = 0;
  } else if (agree < -0.5f && ++votes_ >= kVotes) {
    flipped_ = !flipped_;
    votes_ = 0;
  }
}

}  // namespace qx
