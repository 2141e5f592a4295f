#pragma once
// Small helpers that markers, panels and levels share.
#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace qx::ExtensionMethods {

/// A two-step timed sequence: wait `waitTime` seconds of game time, then call `action` once.
TimedSequence WaitAndDoEnumerator(float waitTime, std::function<void()> action);
/// Runs WaitAndDoEnumerator on `mono`; it stops, uncalled, when `mono`'s object goes away or inactive.
SequenceHandle WaitAndDo(Component* mono, float waitTime, std::function<void()> action);
/// `c` with the given components replaced.
Color Set(Color c, std::optional<float> r = {}, std::optional<float> g = {}, std::optional<float> b = {},
          std::optional<float> a = {});
/// `v` rotated counter-clockwise by `degrees`.
Vec2 Rotate(Vec2 v, float degrees);

}  // namespace qx::ExtensionMethods
