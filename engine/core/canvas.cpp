/*
 * Fits the fixed canvas into a window with one uniform scale and splits the leftover space into
 * equal bars. Fit computes the numbers that both conversions and Viewport rely on.
 */
#include "engine/core/canvas.h"

#include <algorithm>
#include <cmath>

namespace qx {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight) {
  Letterbox box;
  box.windowWidth = std::max(1, windowWidth);
  box.windowHeight = std::max(1, windowHeight);
  // The tighter axis decides: a 1080 × 2400 window gives min(1, 1.25) = 1, leaving offsetY = 240.
  box.scale = std::min(box.windowWidth / kCanvasWidth, box.windowHeight / kCanvasHeight);
  box.offsetX = (box.windowWidth - kCanvasWidth * box.scale) * 0.5f;
  box.offsetY = (box.windowHeight - kCanvasHeight * box.scale) * 0.5f;
  return box;
}

Vec2 Letterbox::WindowToCanvas(Vec2 window) const {
  return {(window.x - offsetX) / scale, kCanvasHeight - (window.y - offsetY) / scale};
}

Vec2 Letterbox::CanvasToWindow(Vec2 canvas) const {
  return {offsetX + canvas.x * scale, offsetY + (kCanvasHeight - canvas.y) * scale};
}

PixelRect Letterbox::Viewport() const {
  // Edges are rounded, not the size: spanning 218.75 to 781.25 gives x 219, width 562.
  int x = int(std::lround(offsetX)), y = int(std::lround(offsetY));
  int right = int(std::lround(offsetX + kCanvasWidth * scale));
  int bottom = int(std::lround(offsetY + kCanvasHeight * scale));
  return {x, y, std::max(1, right - x), std::max(1, bottom - y)};
}

}  // namespace qx
