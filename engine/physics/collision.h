#pragma once
// The contact record handed to OnCollisionEnter2D / Stay2D / Exit2D.
#include <vector>

#include "engine/core/math.h"

namespace qx {

class Collider2D;
class Object;

/// One side's view of a contact between two colliders. The pointers are valid during the
/// callback only: keep the object through a Weak reference if it is needed later.
struct Collision2D {
  Collider2D* collider = nullptr;       ///< the other collider
  Collider2D* otherCollider = nullptr;  ///< this side's collider
  std::vector<Vec2> contacts;           ///< world contact points (canvas units); empty on exit
  /// This side's velocity minus the other's at the contact (canvas units/s); measured before
  /// the step resolved the contact for an enter.
  Vec2 relativeVelocity;

  /// The other collider's object.
  Object* gameObject() const;
};

}  // namespace qx
