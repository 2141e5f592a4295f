/*
 * Records where and whether an area is pressed, and measures pulls by angle and length.
 */
#include "game/levels/pull_gesture.h"

#include <cmath>

#include "engine/scene/camera.h"
#include "engine/scene/engine.h"
#include "game/interaction/button_extended.h"

namespace qx {

Vec2 PointerViewport() { return Camera::ScreenToViewportPoint(GetInput().mousePosition); }

// Passing x before y measures from straight up: a pull of (-0.2, 0) gives -90 degrees.
float PullAngle(Vec2 pull) { return std::atan2(pull.x, pull.y) * 57.29578f; }

float PullDistance(Vec2 pull) { return pull.Length(); }

void PullGesture::Listen(ButtonExtended& area, const Component& owner) {
  // The listeners capture this, so the gesture must live as long as they do.
  area.onPress.AddListener(&owner, [this] {
    holding = true;
    startVec = PointerViewport();
  });
  area.onRelease.AddListener(&owner, [this] { holding = false; });
}

}  // namespace qx
