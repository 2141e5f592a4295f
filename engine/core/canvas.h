#pragma once
// The 1080 × 1920 portrait canvas that every scene is laid out on, and the letterbox that fits
// it into an output of any size (a window, a screenshot), centred, with black bars, converting
// output pixels to canvas units (origin bottom-left, y up) and back. The one place for both.
#include "engine/core/math.h"

namespace qx {

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;
inline constexpr Vec2 kCanvasSize{kCanvasWidth, kCanvasHeight};
/// The whole canvas in canvas units.
inline constexpr Rect kCanvasRect{0, 0, kCanvasWidth, kCanvasHeight};

/// Whole-pixel rectangle in window coordinates (origin top-left, y down).
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

struct Letterbox {
  int windowWidth = int(kCanvasWidth), windowHeight = int(kCanvasHeight);
  float scale = 1;                 ///< window pixels per canvas unit
  float offsetX = 0, offsetY = 0;  ///< the canvas's top-left corner in window pixels

  /// The largest centred fit; sizes below 1 pixel count as 1.
  static Letterbox Fit(int windowWidth, int windowHeight);
  /// A window point (pixels, y down) in canvas units (y up). Points in the bars land outside the canvas.
  Vec2 WindowToCanvas(Vec2 window) const;
  Vec2 CanvasToWindow(Vec2 canvas) const;
  /// Where the canvas is drawn in the window, rounded to whole pixels (at least 1 × 1).
  PixelRect Viewport() const;
};

}  // namespace qx
