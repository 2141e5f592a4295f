/*
 * Keeps a Box2D world and the scene's objects in agreement. A fixed step syncs bodies, colliders
 * and masses, applies queued moves and forces, steps the world, writes poses back and then
 * dispatches contacts. The system lists components through weak references, while the raw Box2D
 * pointers sit in the components, so code that destroys a body or the world must also clear those
 * pointers. The last synced pose, kept per component, is what tells a move by game code from one
 * by the simulation.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_geometry.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sync_thresholds.h"
#include "engine/physics/units.h"

namespace qx {

QX_SYSTEM(PhysicsSystem);

namespace {

b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

// Bodies made by FollowOwnBody carry no user data, so they give null here.
Rigidbody2D* OwnerOf(b2Body* body) {
  return body ? reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer) : nullptr;
}

// A missing "gravity" gives the default silently, a malformed one logs an error first. The result
// is in canvas units: [0, -500] becomes 5 m/s² downwards once converted.
Vec2 SceneGravity(Engine& e) {
  const auto& src = e.SceneRoot().source;
  if (!src || !src->is_object() || !src->contains("gravity")) return PhysicsSystem::kDefaultGravity;
  const Json& g = (*src)["gravity"];
  if (g.is_array() && g.size() == 2 && g[0].is_number() && g[1].is_number())
    return {g[0].get<float>(), g[1].get<float>()};
  Log::Error("scene \"" + e.ActiveSceneName() + "\": field \"gravity\" must be [x, y] numbers, got " +
             g.dump().substr(0, 60) + "; using the default");
  return PhysicsSystem::kDefaultGravity;
}

}  // namespace

// Defined here because the unique_ptr members need the full b2World and Listener types.
PhysicsSystem::PhysicsSystem() = default;
PhysicsSystem::~PhysicsSystem() { DropWorld(); }

PhysicsSystem* PhysicsSystem::Of(const Component& c) {
  auto* e = c.engine();
  return e ? e->GetSystem<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::EnsureWorld() {
  if (world_) return;
  world_ = std::make_unique<b2World>(ToMeters(kDefaultGravity));
  listener_ = std::make_unique<Listener>(*this);
  // Box2D keeps only this raw pointer, so listener_ has to live as long as the world does.
  world_->SetContactListener(listener_.get());
}

void PhysicsSystem::EnsureGravity() {
  // Read late, not when the world is made: a query while the old scene is freed may make it.
  EnsureWorld();
  // Also true after SetGravity, so a value set by code before the first step is not overwritten by
  // the scene file.
  if (gravityKnown_) return;
  gravityKnown_ = true;
  world_->SetGravity(ToMeters(SceneGravity(engine())));
}

Vec2 PhysicsSystem::gravity() {
  EnsureGravity();
  return ToCanvas(world_->GetGravity());
}

void PhysicsSystem::SetGravity(Vec2 g) {
  EnsureWorld();
  gravityKnown_ = true;
  world_->SetGravity(ToMeters(g));
  // Sleeping bodies would otherwise hang where they are, ignoring the new gravity.
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

// --- registration ---

void PhysicsSystem::Register(Collider2D& c) {
  if (std::find(colliders_.begin(), colliders_.end(), &c) != colliders_.end()) return;
  // The id is kept when a collider is disabled and enabled again, so its place in the pair order
  // does not change.
  if (!c.physicsId_) c.physicsId_ = nextId_++;
  colliders_.emplace_back(&c);
}

void PhysicsSystem::Unregister(Collider2D& c) {
  auto it = std::find(colliders_.begin(), colliders_.end(), &c);
  if (it == colliders_.end()) return;
  // Removed before its pairs end, so an exit callback that leads back here finds nothing left to
  // do.
  colliders_.erase(it);
  DestroyFixtures(c);
  EndPairsOf(c);
}

void PhysicsSystem::Register(Rigidbody2D& rb) {
  if (std::find(bodies_.begin(), bodies_.end(), &rb) == bodies_.end()) bodies_.emplace_back(&rb);
}

void PhysicsSystem::Unregister(Rigidbody2D& rb) {
  auto it = std::find(bodies_.begin(), bodies_.end(), &rb);
  if (it == bodies_.end()) return;
  bodies_.erase(it);
  if (!rb.body_) return;
  // Its colliders lose their fixtures with the body; they become bodies of their own next step.
  for (auto& w : colliders_)
    if (Collider2D* c = w.Get(); c && c->body_ == rb.body_) {
      c->fixtures_.clear();
      c->built_.clear();
      c->body_ = nullptr;
    }
  // Saved before the body goes: SyncBody starts a new body with these velocities if the component
  // is enabled again.
  rb.velocity_ = ToCanvas(rb.body_->GetLinearVelocity());
  rb.angularVelocity_ = ToDegrees(rb.body_->GetAngularVelocity());
  world_->DestroyBody(rb.body_);
  rb.body_ = nullptr;
}

void PhysicsSystem::OnSceneUnloading(Engine&) { DropWorld(); }

void PhysicsSystem::DropWorld() {
  // The world goes without callbacks; persistent components rebuild in the next scene's world.
  for (auto& w : colliders_)
    if (Collider2D* c = w.Get()) {
      c->body_ = nullptr;
      c->ownBody_ = false;
      c->fixtures_.clear();
      c->built_.clear();
    }
  for (auto& w : bodies_)
    if (Rigidbody2D* rb = w.Get()) {
      if (rb->body_) rb->velocity_ = ToCanvas(rb->body_->GetLinearVelocity());
      rb->body_ = nullptr;
    }
  // Forgetting the pairs here drops the exits they were owed, so nothing is called into the old
  // scene.
  pairs_.clear();
  beginVelocity_.clear();
  mouseTarget_ = {};
  gravityKnown_ = false;
  // The world goes before the listener it points to.
  world_.reset();
  listener_.reset();
}

// --- building and following ---

void PhysicsSystem::DestroyFixtures(Collider2D& c) {
  if (c.body_ && world_) {
    // Destroying a collider's own body frees its fixtures too. A rigidbody's body is shared, so
    // only this collider's fixtures leave it and the mass must be worked out again.
    if (c.ownBody_) {
      world_->DestroyBody(c.body_);
    } else {
      for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
      if (Rigidbody2D* rb = OwnerOf(c.body_)) rb->massDirty_ = true;
    }
  }
  c.body_ = nullptr;
  c.ownBody_ = false;
  c.fixtures_.clear();
  c.built_.clear();
}

// Creates the body on first sight; afterwards it copies only settings that differ.
void PhysicsSystem::SyncBody(Rigidbody2D& rb) {
  Object& o = rb.object();
  Vec2 pos = o.Position();
  float rot = o.Rotation();
  if (!rb.body_) {
    b2BodyDef def;
    def.type = ToB2(rb.bodyType);
    def.position = ToMeters(pos);
    def.angle = ToRadians(rot);
    def.linearVelocity = ToMeters(rb.velocity_);
    def.angularVelocity = ToRadians(rb.angularVelocity_);
    def.linearDamping = rb.linearDrag;
    def.angularDamping = rb.angularDrag;
    def.gravityScale = rb.gravityScale;
    def.fixedRotation = rb.fixedRotation;
    def.enabled = rb.simulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    rb.lastPos_ = pos;
    rb.lastRot_ = rot;
    rb.massDirty_ = true;
    return;
  }
  b2Body* b = rb.body_;
  // Box2D recomputes the mass from the fixtures on a type or fixed-rotation change, so the
  // authored mass must be applied again.
  if (b->GetType() != ToB2(rb.bodyType)) {
    b->SetType(ToB2(rb.bodyType));
    rb.massDirty_ = true;
  }
  if (b->GetGravityScale() != rb.gravityScale) b->SetGravityScale(rb.gravityScale);
  if (b->GetLinearDamping() != rb.linearDrag) b->SetLinearDamping(rb.linearDrag);
  if (b->GetAngularDamping() != rb.angularDrag) b->SetAngularDamping(rb.angularDrag);
  if (b->IsFixedRotation() != rb.fixedRotation) {
    b->SetFixedRotation(rb.fixedRotation);
    rb.massDirty_ = true;
  }
  if (b->IsEnabled() != rb.simulated) b->SetEnabled(rb.simulated);
  // Compared with the last synced pose, not the body's current one, so motion from the simulation
  // is not taken for a teleport.
  if (MovedByCode(pos, rb.lastPos_) || TurnedByCode(rot, rb.lastRot_)) {
    b->SetTransform(ToMeters(pos), ToRadians(rot));
    b->SetAwake(true);
    rb.lastPos_ = pos;
    rb.lastRot_ = rot;
  }
}

void PhysicsSystem::FollowOwnBody(Collider2D& c) {
  Object& o = c.object();
  Vec2 pos = o.Position();
  float rot = o.Rotation();
  if (!c.body_) {
    // Kinematic rather than static: Box2D then keeps the body awake to wake what it touches.
    b2BodyDef def;
    def.type = b2_kinematicBody;
    def.position = ToMeters(pos);
    def.angle = ToRadians(rot);
    c.body_ = world_->CreateBody(&def);
    c.ownBody_ = true;
  } else if (MovedByCode(pos, c.lastPos_) || TurnedByCode(rot, c.lastRot_)) {
    c.body_->SetTransform(ToMeters(pos), ToRadians(rot));
    c.body_->SetAwake(true);
  } else {
    // The stored pose stays as it was, so moves too small to count add up until they pass the
    // threshold.
    return;
  }
  c.lastPos_ = pos;
  c.lastRot_ = rot;
}

// Hangs the collider on its rigidbody's body or on one of its own, then rebuilds its fixtures if
// the geometry differs. Needs the rigidbody's body to exist already, which is why Sync handles
// bodies first.
void PhysicsSystem::SyncCollider(Collider2D& c) {
  Rigidbody2D* rb = c.attachedRigidbody();
  b2Body* target = rb ? rb->body_ : nullptr;
  if (target) {
    // This also empties built_, which forces the rebuild below on the new body.
    if (c.body_ != target) DestroyFixtures(c);
    c.body_ = target;
    c.ownBody_ = false;
  } else {
    if (c.body_ && !c.ownBody_) DestroyFixtures(c);
    FollowOwnBody(c);
  }

  ColliderGeometry geo = BuildColliderGeometry(c, c.body_->GetTransform());
  if (!c.built_.empty() && SameGeometry(geo.signature, c.built_)) return;
  for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
  c.fixtures_.clear();
  // Stored even when there are no pieces, so a degenerate outline is not built again at every sync
  // while its signature stays the same.
  c.built_ = geo.signature;
  if (!c.warned_)
    for (const std::string& w : geo.warnings) Log::Warn(w);
  c.warned_ = c.warned_ || !geo.warnings.empty();  // once per collider, not at every resize
  for (auto& piece : geo.pieces) {
    b2FixtureDef def;
    b2PolygonShape poly;
    b2CircleShape circle;
    if (piece.circle) {
      circle.m_p = piece.center;
      circle.m_radius = piece.radius;
      def.shape = &circle;
    } else {
      poly.Set(piece.vertices.data(), int32(piece.vertices.size()));
      def.shape = &poly;
    }
    def.density = std::max(c.density, 0.f);
    def.friction = std::max(c.friction, 0.f);
    def.restitution = std::max(c.bounciness, 0.f);
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    // CreateFixture clones the shape, so the local poly and circle may go out of scope.
    c.fixtures_.push_back(c.body_->CreateFixture(&def));
  }
  if (rb) rb->massDirty_ = true;
}

// Scales the inertia along with the mass: fixtures weighing 2 kg with inertia 0.5 and an authored
// mass of 6 give k = 3 and inertia 1.5. A mass of zero or less keeps what the densities give.
void PhysicsSystem::ApplyMass(Rigidbody2D& rb) {
  if (!rb.body_ || rb.body_->GetType() != b2_dynamicBody) return;
  if (!rb.massDirty_ && rb.appliedMass_ == rb.mass) return;
  rb.massDirty_ = false;
  rb.appliedMass_ = rb.mass;
  rb.body_->ResetMassData();
  if (rb.mass <= 0) return;
  b2MassData md;
  rb.body_->GetMassData(&md);
  // Fixtures without density weigh nothing; k = 1 avoids dividing by zero.
  float k = md.mass > 0 ? rb.mass / md.mass : 1;
  md.mass = rb.mass;
  md.I *= k;
  rb.body_->SetMassData(&md);
}

void PhysicsSystem::Sync() {
  EnsureWorld();
  // Expired references must go first, since the loops below dereference each entry unchecked.
  std::erase_if(colliders_, [](const Weak<Collider2D>& w) { return !w; });
  std::erase_if(bodies_, [](const Weak<Rigidbody2D>& w) { return !w; });
  for (auto& w : bodies_) SyncBody(*w.Get());
  for (auto& w : colliders_) SyncCollider(*w.Get());
  // Last, because ResetMassData sums up the fixtures the colliders have just built.
  for (auto& w : bodies_) ApplyMass(*w.Get());
}

// --- stepping ---

void PhysicsSystem::ApplyPending(Rigidbody2D& rb, float dt) {
  b2Body* b = rb.body_;
  if (!b) return;
  if (rb.movePosition_ || rb.moveRotation_) {
    if (b->GetType() == b2_kinematicBody) {
      // Travel there within the step so dynamic bodies on the way get pushed.
      rb.keptVelocity_ = ToCanvas(b->GetLinearVelocity());
      rb.keptAngular_ = b->GetAngularVelocity();
      rb.restoreVelocity_ = true;
      // The velocity that covers the distance in one step: from 1 m to a target of 150 units (1.5
      // m) with dt 0.02 it is 0.5 / 0.02 = 25 m/s.
      b2Vec2 v =
          rb.movePosition_ ? (1.f / dt) * (ToMeters(*rb.movePosition_) - b->GetPosition()) : b->GetLinearVelocity();
      float w = rb.moveRotation_ ? (ToRadians(*rb.moveRotation_) - b->GetAngle()) / dt : b->GetAngularVelocity();
      b->SetLinearVelocity(v);
      b->SetAngularVelocity(w);
      b->SetAwake(true);
    } else {
      // Dynamic and static bodies jump to the target instead; a dynamic one keeps its velocity.
      b2Vec2 p = rb.movePosition_ ? ToMeters(*rb.movePosition_) : b->GetPosition();
      float a = rb.moveRotation_ ? ToRadians(*rb.moveRotation_) : b->GetAngle();
      b->SetTransform(p, a);
      b->SetAwake(true);
      if (b->GetType() == b2_staticBody) {
        // Static bodies do not write back; the object goes there now so the body is not pulled back.
        Object& o = rb.object();
        if (rb.movePosition_) o.SetPosition(*rb.movePosition_);
        if (rb.moveRotation_) o.SetRotation(*rb.moveRotation_);
        rb.lastPos_ = o.Position();
        rb.lastRot_ = o.Rotation();
        rb.movePosition_.reset();
        rb.moveRotation_.reset();
      }
    }
  }
  if (rb.force_ != Vec2{}) b->ApplyForceToCenter(ToMeters(rb.force_), true);
  if (rb.impulse_ != Vec2{}) b->ApplyLinearImpulseToCenter(ToMeters(rb.impulse_), true);
  // Torque holds length squared, so it is divided by 100 twice: 10000 in canvas units is 1 N·m.
  constexpr float kSq = PhysicsSystem::kUnitsPerMeter * PhysicsSystem::kUnitsPerMeter;
  if (rb.torque_ != 0) b->ApplyTorque(rb.torque_ / kSq, true);
  if (rb.angularImpulse_ != 0) b->ApplyAngularImpulse(rb.angularImpulse_ / kSq, true);
  // Forces last for one step; code that wants a steady push has to add them again each time.
  rb.force_ = rb.impulse_ = {};
  rb.torque_ = rb.angularImpulse_ = 0;
}

void PhysicsSystem::WriteBack(Rigidbody2D& rb) {
  b2Body* b = rb.body_;
  if (!b) return;
  // Set only for a kinematic move, whose targets are still held at this point; they are cleared
  // just after.
  if (rb.restoreVelocity_) {
    // The move ends exactly on its target (Box2D caps travel per step), then the velocity is given back.
    b2Vec2 p = rb.movePosition_ ? ToMeters(*rb.movePosition_) : b->GetPosition();
    float a = rb.moveRotation_ ? ToRadians(*rb.moveRotation_) : b->GetAngle();
    b->SetTransform(p, a);
    b->SetLinearVelocity(ToMeters(rb.keptVelocity_));
    b->SetAngularVelocity(rb.keptAngular_);
    rb.restoreVelocity_ = false;
  }
  rb.movePosition_.reset();
  rb.moveRotation_.reset();
  if (b->GetType() == b2_staticBody) return;
  Vec2 pos = ToCanvas(b->GetPosition());
  float rot = ToDegrees(b->GetAngle());
  // Any drift is written, however small: only moves by code are filtered by the epsilon.
  bool moved = std::fabs(pos.x - rb.lastPos_.x) > 1e-4f || std::fabs(pos.y - rb.lastPos_.y) > 1e-4f;
  bool turned = std::fabs(rot - rb.lastRot_) > 1e-4f;
  if (!moved && !turned) return;
  Object& o = rb.object();
  if (moved) o.SetPosition(pos);
  if (turned) o.SetRotation(rot);
  // Read back from the object rather than taken from pos, so the next sync compares against
  // exactly what the object reports and sees no move by code.
  rb.lastPos_ = o.Position();
  rb.lastRot_ = o.Rotation();
}

void PhysicsSystem::OnFixedStep(Engine&, float dt) {
  // ApplyPending divides by dt.
  if (dt <= 0) return;
  Sync();
  EnsureGravity();
  for (auto& w : bodies_) ApplyPending(*w.Get(), dt);
  // Emptied before the step, as the listener notes approach velocities while it runs.
  beginVelocity_.clear();
  // 8 velocity and 3 position iterations.
  world_->Step(dt, 8, 3);
  for (auto& w : bodies_)
    if (Rigidbody2D* rb = w.Get()) WriteBack(*rb);
  // Runs after every pose is written back, so callbacks see objects where the step left them.
  DispatchContacts(GatherTouching());
}

}  // namespace qx
