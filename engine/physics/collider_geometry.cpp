/*
 * Converts a collider's authored shape into circles and convex polygons in metres, relative to its
 * body. A circle becomes a piece directly; boxes and polygons first become local outlines, which
 * are then mapped, hulled and checked for size. Problems are returned as warnings and cost at most
 * the affected pieces. The signature is taken from the finished pieces, so SameGeometry notices a
 * change of scale or of pose relative to the body, but not object and body moving together.
 */
#include "engine/physics/collider_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/geometry.h"
#include "engine/physics/units.h"

namespace qx {
namespace {

std::string Where(const Collider2D& c) { return "Collider2D on \"" + c.object().Path() + "\""; }

// Box2D welds points closer than half a slop and needs some area; such pieces are dropped.
bool Buildable(const std::vector<b2Vec2>& v) {
  if (v.size() < 3 || v.size() > b2_maxPolygonVertices) return false;
  for (size_t i = 0; i < v.size(); ++i)
    if (b2Distance(v[i], v[(i + 1) % v.size()]) < b2_linearSlop) return false;
  float area = 0;
  for (size_t i = 0; i < v.size(); ++i) area += b2Cross(v[i], v[(i + 1) % v.size()]);
  // The sum is twice the signed area: a counter-clockwise unit square gives 2, so 1 here, and a
  // clockwise one gives -1 and fails. Callers must pass the points counter-clockwise.
  return area * 0.5f > 10 * b2_epsilon;
}

}  // namespace

ColliderGeometry BuildColliderGeometry(const Collider2D& c, const b2Transform& body) {
  ColliderGeometry out;
  const Object& o = c.object();
  Affine toWorld = o.LocalToWorld();
  // Goes from local to world canvas units, then to metres, then through the inverse of the body's
  // transform.
  auto toBody = [&](Vec2 local) { return b2MulT(body, ToMeters(toWorld.Apply(local))); };
  Rect rect = o.LocalRect();

  std::vector<std::vector<Vec2>> outlines;  // local, canvas units
  ColliderShape shape = c.shape;
  if (shape == ColliderShape::Polygon && c.points.size() < 3) {
    out.warnings.push_back(Where(c) + ": field \"points\" has " + std::to_string(c.points.size()) +
                           " points (at least 3 needed); using the rect as a box");
    // Carries on in the Box branch, so size and offset apply as for an authored box.
    shape = ColliderShape::Box;
  }
  if (shape == ColliderShape::Circle) {
    bool fromRect = c.radius <= 0;
    float r = fromRect ? 0.5f * std::min(rect.w, rect.h) : c.radius;
    // A defaulted circle sits on the rect's centre, one with its own radius on the pivot; offset
    // shifts either.
    Vec2 center = (fromRect ? rect.Center() : Vec2{}) + c.offset;
    Vec2 s = o.LossyScale();
    // A Box2D circle cannot become an ellipse, so the larger axis scale wins, without its sign:
    // radius 10 at scale (2, -3) becomes 30 canvas units before the division.
    float radius = r * std::max(std::fabs(s.x), std::fabs(s.y)) / PhysicsSystem::kUnitsPerMeter;
    if (radius < 0.5f * b2_linearSlop) {
      out.warnings.push_back(Where(c) + ": circle radius " + std::to_string(r) + " is too small; no shape");
    } else {
      ColliderPiece p;
      p.circle = true;
      p.center = toBody(center);
      p.radius = radius;
      out.pieces.push_back(p);
    }
  } else if (shape == ColliderShape::Box) {
    // Both sides must be 0 to use the rect. A size of (0, 50) is taken as given, collapses to a
    // line and is dropped below.
    bool fromRect = c.size.x == 0 && c.size.y == 0;
    Vec2 size = fromRect ? rect.Size() : c.size;
    Vec2 center = (fromRect ? rect.Center() : Vec2{}) + c.offset;
    // Size (100, 40) with offset (10, 0) gives corners from x -40 to 60 and y -20 to 20.
    Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    outlines.push_back(
        {center + Vec2{-h.x, -h.y}, center + Vec2{h.x, -h.y}, center + Vec2{h.x, h.y}, center + Vec2{-h.x, h.y}});
  } else {
    std::vector<Vec2> pts;
    for (Vec2 p : c.points) pts.push_back(p + c.offset);
    ConvexPieces split = SplitIntoConvex(pts, b2_maxPolygonVertices);
    // The switch only chooses a warning; whatever pieces the split returned are used in each case.
    switch (split.split) {
      case PolygonSplit::Fan:
      case PolygonSplit::Triangulated:
        out.warnings.push_back(Where(c) + ": polygon of " + std::to_string(pts.size()) + " points is " +
                               (split.split == PolygonSplit::Fan ? "over 8 points" : "concave") + "; split into " +
                               std::to_string(split.pieces.size()) + " convex parts");
        break;
      case PolygonSplit::Hull:
        out.warnings.push_back(Where(c) + ": polygon outline crosses itself; using its convex hull");
        break;
      case PolygonSplit::Degenerate:
        out.warnings.push_back(Where(c) + ": polygon has no area; no shape");
        break;
      case PolygonSplit::Convex:
        break;
    }
    outlines = std::move(split.pieces);
  }

  int dropped = 0;
  for (auto& outline : outlines) {
    std::vector<Vec2> mapped;
    for (Vec2 p : outline) {
      b2Vec2 q = toBody(p);
      mapped.push_back({q.x, q.y});
    }
    // A mirroring scale flips the winding; the hull restores it and drops what collapsed.
    std::vector<Vec2> hull = ConvexHull(mapped);
    ColliderPiece piece;
    for (Vec2 p : hull) piece.vertices.push_back({p.x, p.y});
    if (!Buildable(piece.vertices)) {
      ++dropped;
      continue;
    }
    out.pieces.push_back(std::move(piece));
  }
  if (dropped)
    out.warnings.push_back(Where(c) + ": " + std::to_string(dropped) + " part(s) too small for physics; left out");

  auto& sig = out.signature;
  // A box yields 17 floats: 5 here, 4 for the piece and 8 for its corners. A new input that
  // affects fixtures must be added here, or its change goes unnoticed.
  sig = {float(c.isTrigger), c.density, c.friction, c.bounciness, float(out.pieces.size())};
  for (auto& p : out.pieces) {
    sig.push_back(p.circle ? 1.f : 0.f);
    sig.insert(sig.end(), {p.center.x, p.center.y, p.radius});
    for (auto& v : p.vertices) sig.insert(sig.end(), {v.x, v.y});
  }
  return out;
}

bool SameGeometry(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size()) return false;
  // The tolerance absorbs rounding from mapping the same shape through changing transforms.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::fabs(a[i] - b[i]) > 1e-4f) return false;
  return true;
}

}  // namespace qx
