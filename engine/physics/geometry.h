#pragma once
// Polygon helpers for colliders: Box2D takes convex pieces of at most eight vertices, so
// authored outlines are split before they become fixtures.
#include <vector>

#include "engine/core/math.h"

namespace qx {

/// Signed area: positive for a counter-clockwise outline.
float SignedArea(const std::vector<Vec2>& poly);

/// Convex hull, counter-clockwise, collinear points dropped. Fewer than 3 points for a
/// degenerate input.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

/// How an outline was turned into convex pieces.
enum class PolygonSplit {
  Convex,        ///< already convex with few enough vertices: one piece
  Fan,           ///< convex with too many vertices: split into a fan of pieces
  Triangulated,  ///< concave: ear-clipped into triangles
  Hull,          ///< not a simple polygon (self-crossing): replaced by its convex hull
  Degenerate,    ///< fewer than three distinct points or no area: no pieces
};

struct ConvexPieces {
  std::vector<std::vector<Vec2>> pieces;  ///< each counter-clockwise, 3..maxVertices points
  PolygonSplit split = PolygonSplit::Degenerate;
};

/// Splits an outline (either winding) into convex pieces of at most `maxVertices` points.
ConvexPieces SplitIntoConvex(std::vector<Vec2> outline, int maxVertices = 8);

}  // namespace qx
