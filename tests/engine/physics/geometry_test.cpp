/*
 * Checks how outlines are cut into convex pieces for collision shapes. Each outline goes through
 * SplitIntoConvex with a limit of 8 points per piece, and the result is judged by the kind of
 * split, the shape of the pieces and their summed area, not by exact vertices. The hull function
 * is also tested directly.
 */
#include "engine/physics/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qx {
namespace {

// Areas are signed, so a clockwise piece would subtract from the sum and fail the comparison.
float TotalArea(const ConvexPieces& p) {
  float a = 0;
  for (auto& piece : p.pieces) a += SignedArea(piece);
  return a;
}

bool AllConvexCcw(const ConvexPieces& p, int maxVertices) {
  for (auto& piece : p.pieces) {
    if (piece.size() < 3 || int(piece.size()) > maxVertices) return false;
    for (size_t i = 0; i < piece.size(); ++i) {
      Vec2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
      // The cross product is negative for a right turn, which a convex counter-clockwise piece
      // never makes. The small tolerance admits corners that are straight up to rounding.
      if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-3f) return false;
    }
  }
  return true;
}

std::vector<Vec2> RegularPolygon(int n, float r) {
  std::vector<Vec2> p;
  for (int i = 0; i < n; ++i) p.push_back({r * std::cos(6.2831853f * i / n), r * std::sin(6.2831853f * i / n)});
  return p;
}

struct SplitCase {
  const char* name;
  std::vector<Vec2> outline;
  PolygonSplit split;
  float area;  // area covered by the pieces; < 0: the outline's own area
};

TEST(SplitIntoConvex, CoversTheOutlineWithConvexPiecesOfAtMostEightPoints) {
  // Ten triangles of 0.5 * r * r * sin(36 degrees) with r = 100 give about 29389. Ten points
  // exceed the limit of 8, so this convex outline still has to be divided.
  const float kDecagonArea = 0.5f * 10 * 100 * 100 * std::sin(6.2831853f / 10);
  std::vector<SplitCase> cases = {
      {"square clockwise", {{0, 0}, {0, 100}, {100, 100}, {100, 0}}, PolygonSplit::Convex, 10000},
      {"square with a repeated and a collinear point",
       {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {100, 100}, {0, 100}},
       PolygonSplit::Convex,
       10000},
      {"decagon", RegularPolygon(10, 100), PolygonSplit::Fan, kDecagonArea},
      {"L shape", {{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}}, PolygonSplit::Triangulated, 30000},
      {"bow tie crosses itself", {{0, 0}, {100, 100}, {100, 0}, {0, 100}}, PolygonSplit::Hull, 10000},
      {"two points", {{0, 0}, {100, 0}}, PolygonSplit::Degenerate, 0},
      {"all on one line", {{0, 0}, {50, 0}, {100, 0}}, PolygonSplit::Degenerate, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    ConvexPieces p = SplitIntoConvex(c.outline, 8);
    EXPECT_EQ(p.split, c.split);
    EXPECT_TRUE(AllConvexCcw(p, 8));
    EXPECT_NEAR(TotalArea(p), c.area, 1.f);
  }
}

TEST(ConvexHull, DropsInnerAndCollinearPoints) {
  // (50, 0) lies on an edge and (50, 50) inside, so just the four corners of the 100 by 100 square
  // remain.
  auto hull = ConvexHull({{0, 0}, {50, 0}, {100, 0}, {50, 50}, {100, 100}, {0, 100}});
  EXPECT_EQ(hull.size(), 4u);
  EXPECT_NEAR(SignedArea(hull), 10000, 1e-3f);
}

}  // namespace
}  // namespace qx
