#pragma once
// Turns a Collider2D's authored shape into Box2D pieces in its body's frame (metres).
#include <box2d/box2d.h>

#include <string>
#include <vector>

namespace qx {

class Collider2D;

struct ColliderPiece {
  bool circle = false;
  b2Vec2 center{0, 0};
  float radius = 0;
  std::vector<b2Vec2> vertices;  ///< convex, counter-clockwise, 3..8 points
};

struct ColliderGeometry {
  std::vector<ColliderPiece> pieces;
  /// Everything the fixtures depend on, to notice when they must be rebuilt.
  std::vector<float> signature;
  std::vector<std::string> warnings;
};

/// Maps the collider's shape through its object's transform into the frame of `body`.
ColliderGeometry BuildColliderGeometry(const Collider2D& c, const b2Transform& body);
bool SameGeometry(const std::vector<float>& a, const std::vector<float>& b);

}  // namespace qx
