#pragma once
// Collider2D: a physics shape on an object (UI elements too). Shapes are authored in the
// object's local space (canvas units, y up) and scale with the object.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/registry.h"

class b2Body;
class b2Fixture;

namespace qx {

class Rigidbody2D;

enum class ColliderShape { Box, Circle, Polygon };

/// Without a Rigidbody2D on its object or a parent, a collider is a body of its own that
/// follows its object's transform (moved by code, tweens or drags) and reports triggers.
/// Disabling it, deactivating its object or destroying it ends its contacts with exit
/// callbacks at once.
class Collider2D : public Component {
 public:
  ColliderShape shape = ColliderShape::Box;
  /// Box size; (0, 0) means the object's rect size, centred on the rect.
  Vec2 size;
  /// Circle radius; 0 means half the smaller side of the rect, centred on the rect.
  float radius = 0;
  /// Polygon outline, local to the pivot (plus offset), y up. Concave outlines or more than
  /// eight points are split into several convex parts (logged as a warning).
  std::vector<Vec2> points;
  /// Shifts the shape from the pivot (or from the rect centre for a defaulted size).
  Vec2 offset;
  bool isTrigger = false;
  float density = 1;
  float friction = 0.4f;
  float bounciness = 0;

  static void Bind(Binder& b);

  /// The Rigidbody2D this collider moves with (on its object or the nearest parent), or null.
  Rigidbody2D* attachedRigidbody() const;
  /// Whether the point (world, canvas units) lies inside the shape as the physics world has it.
  bool OverlapPoint(Vec2 world) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  uint64_t physicsId_ = 0;  ///< stable order for contact pairs
  b2Body* body_ = nullptr;  ///< the body its fixtures hang on
  bool ownBody_ = false;    ///< body_ belongs to this collider (no Rigidbody2D)
  std::vector<b2Fixture*> fixtures_;
  std::vector<float> built_;  ///< geometry the fixtures were built from
  Vec2 lastPos_;              ///< own body: object pose last synced
  float lastRot_ = 0;
  bool warned_ = false;
};

}  // namespace qx

QX_ENUM_NAMES(qx::ColliderShape, "Box", "Circle", "Polygon");
