#pragma once
// Anti-aliased vector shapes (rectangles, rounded rectangles, circles, ellipses, polygons) drawn by
// our own code into RGBA32 surfaces.
#include "engine/core/math.h"
#include "engine/render/sprite_manifest.h"
#include "engine/render/surface_ops.h"

namespace qx {

/// Draws `shape` on a sprite of `size` sprite units at `scale` pixels per unit. The result is
/// round(size * scale) pixels (at least 1x1), transparent outside the shape. Edges are smoothed by
/// each pixel's distance to the outline (one-pixel ramp); the outline lies inside the shape.
/// Null only when the surface cannot be allocated.
SurfacePtr RasterizeShape(const ShapeDef& shape, Vec2 size, float scale = 1);

}  // namespace qx
