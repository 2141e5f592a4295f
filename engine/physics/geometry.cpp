/*
 * Turns an authored outline into convex pieces for colliders. SplitIntoConvex simplifies the
 * outline, then takes the first treatment that fits: the outline as it is, a fan, ear clipping, or
 * its convex hull. The order matters, since the convexity and ear tests read the sign of cross
 * products and hold only for a counter-clockwise outline without crossings. One tolerance, worked
 * out from the raw outline, serves the simplifying, area and ear steps.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Tolerance for cross products, relative to the outline's extent so canvas units and metres both work.
float AreaEpsilon(const std::vector<Vec2>& pts) {
  if (pts.empty()) return 0;
  float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
  for (Vec2 p : pts) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  float extent = std::max(x1 - x0, y1 - y0);
  // A cross product is twice a triangle's area, so the tolerance grows with the square of the
  // size: an extent of 100 gives 0.01, an extent of 1 gives 1e-6.
  return 1e-6f * extent * extent;
}

// Drops repeated and collinear vertices (the closing duplicate too).
std::vector<Vec2> Simplify(const std::vector<Vec2>& in, float eps) {
  std::vector<Vec2> pts;
  for (Vec2 p : in)
    if (pts.empty() || Vec2::Distance(pts.back(), p) > 1e-5f) pts.push_back(p);
  while (pts.size() > 1 && Vec2::Distance(pts.front(), pts.back()) <= 1e-5f) pts.pop_back();
  bool changed = true;
  while (changed && pts.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      Vec2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
      if (std::fabs(Cross(a, b, c)) <= eps) {
        pts.erase(pts.begin() + long(i));
        changed = true;
        // Removing a vertex gives its neighbours new corners, so the scan restarts; it ends when
        // no corner is flat or only two points remain.
        break;
      }
    }
  }
  return pts;
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  // Only a crossing strictly inside both segments counts; an end that touches or lies in line with
  // the other segment gives a zero product and is not a crossing.
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool SelfCrossing(const std::vector<Vec2>& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // adjacent through the closing edge
      if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  return false;
}

bool IsConvexCcw(const std::vector<Vec2>& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0) return false;
  return true;
}

// A convex outline with too many vertices becomes a fan of pieces sharing its first vertex.
std::vector<std::vector<Vec2>> Fan(const std::vector<Vec2>& p, int maxVertices) {
  std::vector<std::vector<Vec2>> out;
  size_t n = p.size(), start = 1;
  while (start + 1 < n) {
    // A piece is p[0] plus at most maxVertices - 1 others, and the next starts on the last vertex
    // used: 10 points with a limit of 8 give 0,1..7 and 0,7,8,9. A limit below 3 would never
    // advance start, so SplitIntoConvex clamps it.
    size_t end = std::min(start + size_t(maxVertices) - 2, n - 1);
    std::vector<Vec2> piece{p[0]};
    for (size_t i = start; i <= end; ++i) piece.push_back(p[i]);
    out.push_back(std::move(piece));
    start = end;
  }
  return out;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

bool EarClip(std::vector<Vec2> p, float eps, std::vector<std::vector<Vec2>>& out) {
  while (p.size() > 3) {
    size_t n = p.size();
    bool found = false;
    for (size_t i = 0; i < n; ++i) {
      Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      if (Cross(a, b, c) <= eps) continue;
      bool blocked = false;
      for (size_t k = 0; k < n && !blocked; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        blocked = InTriangle(p[k], a, b, c);
      }
      if (blocked) continue;
      out.push_back({a, b, c});
      p.erase(p.begin() + long(i));
      found = true;
      break;
    }
    // No ear was left to cut. Triangles already in out stay there, so the caller must drop them;
    // SplitIntoConvex does so by returning a fresh result from HullPieces.
    if (!found) return false;
  }
  if (Cross(p[0], p[1], p[2]) > eps) out.push_back(p);
  return true;
}

}  // namespace

namespace {
ConvexPieces HullPieces(const std::vector<Vec2>& p, int maxVertices) {
  ConvexPieces out;
  std::vector<Vec2> hull = ConvexHull(p);
  if (hull.size() < 3) return out;
  out.pieces = int(hull.size()) <= maxVertices ? std::vector<std::vector<Vec2>>{hull} : Fan(hull, maxVertices);
  out.split = PolygonSplit::Hull;
  return out;
}
}  // namespace

float SignedArea(const std::vector<Vec2>& poly) {
  float a = 0;
  for (size_t i = 0, n = poly.size(); i < n; ++i) {
    Vec2 p = poly[i], q = poly[(i + 1) % n];
    a += p.x * q.y - q.x * p.y;
  }
  return a * 0.5f;
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> pts) {
  std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  if (pts.size() < 3) return pts;
  float eps = AreaEpsilon(pts);
  std::vector<Vec2> hull(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {  // lower chain
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= eps) --k;
    hull[k++] = pts[i];
  }
  // Starts at the second-last point, as the last already ends the lower chain; the bound in lower
  // keeps the pops from eating into that chain.
  for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {  // upper chain
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i]) <= eps) --k;
    hull[k++] = pts[i];
  }
  // The upper chain ends on the starting point again, so that repeat is cut off.
  hull.resize(k - 1);
  return hull;
}

ConvexPieces SplitIntoConvex(std::vector<Vec2> outline, int maxVertices) {
  maxVertices = std::max(maxVertices, 3);
  ConvexPieces out;
  float eps = AreaEpsilon(outline);
  std::vector<Vec2> p = Simplify(outline, eps);
  if (p.size() < 3) return out;
  // Tested before the area, because the two lobes of a symmetric bow-tie cancel to zero and it
  // would otherwise yield no pieces.
  if (SelfCrossing(p)) return HullPieces(p, maxVertices);
  if (std::fabs(SignedArea(p)) <= eps) return out;
  if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
  if (IsConvexCcw(p)) {
    if (int(p.size()) <= maxVertices) {
      out.pieces.push_back(p);
      out.split = PolygonSplit::Convex;
    } else {
      out.pieces = Fan(p, maxVertices);
      out.split = PolygonSplit::Fan;
    }
    return out;
  }
  if (EarClip(p, eps, out.pieces)) {
    out.split = PolygonSplit::Triangulated;
    return out;
  }
  return HullPieces(p, maxVertices);
}

}  // namespace qx
