/*
 * Connects colliders to the physics system of their engine: enabling one registers it, disabling
 * or destroying it unregisters it, and its Box2D fixtures are built later, when the system syncs.
 * Point tests run that sync first, so they answer for the objects' current transforms.
 */
#include "engine/physics/collider.h"

#include <box2d/box2d.h>

#include "engine/physics/collision.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/units.h"

namespace qx {

QX_COMPONENT(Collider2D);

void Collider2D::Bind(Binder& b) {
  b.Field("shape", &Collider2D::shape)
      .Field("size", &Collider2D::size)
      .Field("radius", &Collider2D::radius)
      .Field("points", &Collider2D::points)
      .Field("offset", &Collider2D::offset)
      .Field("isTrigger", &Collider2D::isTrigger)
      .Field("density", &Collider2D::density)
      .Field("friction", &Collider2D::friction)
      .Field("bounciness", &Collider2D::bounciness);
}

// Climbs from the collider's own object towards the root; a disabled Rigidbody2D is passed over,
// so one further up can still be the answer.
Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (const Object* o = gameObject(); o; o = o->Parent())
    for (auto* rb : o->GetComponents<Rigidbody2D>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

bool Collider2D::OverlapPoint(Vec2 world) const {
  if (auto* physics = PhysicsSystem::Of(*this)) physics->Sync();
  // A body whose Rigidbody2D has simulated off is disabled in Box2D, and its fixtures contain no
  // point.
  for (b2Fixture* f : fixtures_)
    if (f->GetBody()->IsEnabled() && f->TestPoint(ToMeters(world))) return true;
  return false;
}

void Collider2D::OnEnable() {
  if (auto* physics = PhysicsSystem::Of(*this)) physics->Register(*this);
}

void Collider2D::OnDisable() {
  if (auto* physics = PhysicsSystem::Of(*this)) physics->Unregister(*this);
}

// After OnDisable has run, the collider is no longer listed and Unregister returns at once.
void Collider2D::OnDestroy() {
  if (auto* physics = PhysicsSystem::Of(*this)) physics->Unregister(*this);
}

Object* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

}  // namespace qx
