/*
 * Builds delayed calls from timed sequences and does small colour and vector sums, keeping no
 * state of its own.
 */
#include "game/core/extension_methods.h"

#include <cmath>

namespace qx::ExtensionMethods {

TimedSequence WaitAndDoEnumerator(float waitTime, std::function<void()> action) {
  return TimedSequence().Wait(waitTime).Do(std::move(action));
}

SequenceHandle WaitAndDo(Component* mono, float waitTime, std::function<void()> action) {
  // Without a component the action is never called and the handle is empty.
  if (!mono) return {};
  return mono->StartSequence(WaitAndDoEnumerator(waitTime, std::move(action)));
}

Color Set(Color c, std::optional<float> r, std::optional<float> g, std::optional<float> b, std::optional<float> a) {
  return {r.value_or(c.r), g.value_or(c.g), b.value_or(c.b), a.value_or(c.a)};
}

Vec2 Rotate(Vec2 v, float degrees) {
  // Converts to radians by pi / 180; (1, 0) rotated by 90 degrees gives about (0, 1).
  float r = degrees * 0.017453292f;
  float cs = std::cos(r), sn = std::sin(r);
  return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}

}  // namespace qx::ExtensionMethods
