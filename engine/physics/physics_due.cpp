// Whether the next physics step can change anything: a still world is left to sleep.
#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/collider_geometry.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sync_thresholds.h"
#include "engine/physics/units.h"
#include "engine/scene/registry.h"

namespace qx {
namespace {

// A component without type information counts as listening: that may cost a needless step, but
// never loses a stay callback.
bool HearsStays(Object* o) {
  if (!o) return false;
  for (auto& c : o->Components())
    if (c->isActiveAndEnabled() && (!c->Type() || c->Type()->hearsStays)) return true;
  return false;
}

bool HearsStays(Collider2D* c) {
  if (!c) return false;
  Rigidbody2D* rb = c->attachedRigidbody();
  return HearsStays(c->gameObject()) || (rb && HearsStays(rb->gameObject()));
}

}  // namespace

// Read-only twin of the checks in SyncBody, ApplyMass and ApplyPending. A property that gets
// synced there must be compared here too, or changing it on a sleeping body goes unnoticed until
// something else makes a step due.
bool PhysicsSystem::BodyChanged(const Rigidbody2D& rb) const {
  const b2Body* b = rb.body_;
  if (!b) return true;
  if (rb.movePosition_ || rb.moveRotation_ || rb.force_ != Vec2{} || rb.impulse_ != Vec2{} || rb.torque_ != 0 ||
      rb.angularImpulse_ != 0)
    return true;
  const b2BodyType type = rb.bodyType == BodyType::Static      ? b2_staticBody
                          : rb.bodyType == BodyType::Kinematic ? b2_kinematicBody
                                                               : b2_dynamicBody;
  if (b->GetType() != type || b->GetGravityScale() != rb.gravityScale || b->GetLinearDamping() != rb.linearDrag ||
      b->GetAngularDamping() != rb.angularDrag || b->IsFixedRotation() != rb.fixedRotation ||
      b->IsEnabled() != rb.simulated || (type == b2_dynamicBody && (rb.massDirty_ || rb.appliedMass_ != rb.mass)))
    return true;
  const Object& o = rb.object();
  return MovedByCode(o.Position(), rb.lastPos_) || TurnedByCode(o.Rotation(), rb.lastRot_);
}

bool PhysicsSystem::ColliderChanged(const Collider2D& c) const {
  // Empty built_ means the fixtures were not made yet or went away with their body.
  if (!c.body_ || c.built_.empty()) return true;
  Rigidbody2D* rb = c.attachedRigidbody();
  // With a rigidbody the collider must hang on that body, without one on its own; a mismatch means
  // SyncCollider has to move it.
  if (rb ? c.body_ != rb->body_ : !c.ownBody_) return true;
  if (c.ownBody_ && (MovedByCode(c.object().Position(), c.lastPos_) || TurnedByCode(c.object().Rotation(), c.lastRot_)))
    return true;
  return !SameGeometry(BuildColliderGeometry(c, c.body_->GetTransform()).signature, c.built_);
}

// The answer is either 0 or kNeverDue. The geometry comparison computes a collider's whole shape
// again, so it comes last and runs only when the cheaper checks found nothing to do.
double PhysicsSystem::NextDue(Engine&) {
  if (colliders_.empty() && bodies_.empty()) return kNeverDue;
  // Something is registered but no world exists, so a step is needed to build it.
  if (!world_) return 0;
  for (auto& w : bodies_)
    if (Rigidbody2D* rb = w.Get(); rb && rb->isActiveAndEnabled() && BodyChanged(*rb)) return 0;
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    if (b->GetType() != b2_staticBody && b->IsAwake() && b->IsEnabled()) return 0;
  // Sleeping bodies that still touch owe a stay callback each step, but only if somebody listens.
  for (auto& [key, pair] : pairs_)
    if (pair.entered && (HearsStays(pair.a.Get()) || HearsStays(pair.b.Get()))) return 0;
  for (auto& w : colliders_)
    if (Collider2D* c = w.Get(); c && c->isActiveAndEnabled() && ColliderChanged(*c)) return 0;
  return kNeverDue;
}

}  // namespace qx
