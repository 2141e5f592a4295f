/*
 * Tracks a press on an area and measures the pull from it in viewport units.
 */
#include "game/levels/pull_gesture.h"

#include <cmath>

#include "engine/scene/camera.h"
#include "engine/scene/engine.h"
#include "game/interaction/button_extended.h"

namespace qx {

Vec2 PointerViewport(const Input& input) { return Camera::ScreenToViewportPoint(input.mousePosition); }

// x comes first, so straight up is 0 and (-1, 0) gives -90.
float PullAngle(Vec2 pull) { return std::atan2(pull.x, pull.y) * 57.29578f; }

float PullDistance(Vec2 pull) { return pull.Length(); }

void PullGesture::Listen(ButtonExtended& area, const Component& owner) {
  input = &owner.GetInput();
  // Both listeners capture this, so the gesture must stay at its address while owner lives.
  area.onPress.AddListener(&owner, [this] {
    holding = true;
    startVec = PointerViewport(*input);
  });
  area.onRelease.AddListener(&owner, [this] { holding = false; });
}

}  // namespace qx
