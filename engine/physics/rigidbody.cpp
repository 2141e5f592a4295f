/*
 * Gives game code one view of a body's motion whether or not its Box2D body exists. Getters read
 * body_ when it is set and otherwise fall back to the stored velocities, the object's transform or
 * the mass field. Velocity setters write through at once, while moves, forces and torques only
 * collect in members for PhysicsSystem, a friend, to use. Enabling registers the component there;
 * disabling or destroying unregisters it.
 */
#include "engine/physics/rigidbody.h"

#include <box2d/box2d.h>

#include "engine/physics/physics_system.h"
#include "engine/physics/units.h"

namespace qx {

QX_COMPONENT(Rigidbody2D);

void Rigidbody2D::Bind(Binder& b) {
  // fixedRotation and freezeRotation are two names for the same field.
  b.Field("bodyType", &Rigidbody2D::bodyType)
      .Field("gravityScale", &Rigidbody2D::gravityScale)
      .Field("mass", &Rigidbody2D::mass)
      .Field("linearDrag", &Rigidbody2D::linearDrag)
      .Field("angularDrag", &Rigidbody2D::angularDrag)
      .Field("fixedRotation", &Rigidbody2D::fixedRotation)
      .Field("freezeRotation", &Rigidbody2D::fixedRotation)
      .Field("simulated", &Rigidbody2D::simulated);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? ToCanvas(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 v) {
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(ToMeters(v));
}

float Rigidbody2D::angularVelocity() const { return body_ ? ToDegrees(body_->GetAngularVelocity()) : angularVelocity_; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(ToRadians(degreesPerSecond));
}

Vec2 Rigidbody2D::position() const { return body_ ? ToCanvas(body_->GetPosition()) : object().Position(); }
float Rigidbody2D::rotation() const { return body_ ? ToDegrees(body_->GetAngle()) : object().Rotation(); }
// Without a body this is the raw setting, so it can be 0, which stands for a computed mass.
float Rigidbody2D::Mass() const { return body_ ? body_->GetMass() : mass; }

// A later call before the step replaces the earlier target.
void Rigidbody2D::MovePosition(Vec2 target) { movePosition_ = target; }
void Rigidbody2D::MoveRotation(float degrees) { moveRotation_ = degrees; }

// Calls add up: forces of (3, 0) and (2, 0) leave (5, 0), with impulses summed apart.
void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) { (mode == ForceMode::Force ? force_ : impulse_) += force; }
void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
  (mode == ForceMode::Force ? torque_ : angularImpulse_) += torque;
}

void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}
bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody2D::OnEnable() {
  if (auto* physics = PhysicsSystem::Of(*this)) physics->Register(*this);
}
void Rigidbody2D::OnDisable() {
  if (auto* physics = PhysicsSystem::Of(*this)) physics->Unregister(*this);
}
void Rigidbody2D::OnDestroy() {
  if (auto* physics = PhysicsSystem::Of(*this)) physics->Unregister(*this);
}

}  // namespace qx
