#pragma once
// The main camera shows the whole 1080 × 1920 canvas: world points are canvas points and
// viewport points run 0..1 across it, (0, 0) at the lower-left corner.
#include "engine/core/canvas.h"

namespace qx::Camera {

inline constexpr Vec2 ScreenToWorldPoint(Vec2 screen) { return screen; }
inline constexpr Vec2 ScreenToViewportPoint(Vec2 screen) {
  return {screen.x / qx::kCanvasSize.x, screen.y / qx::kCanvasSize.y};
}

}  // namespace qx::Camera
