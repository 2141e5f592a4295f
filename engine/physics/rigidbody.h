#pragma once
// Rigidbody2D: makes an object (and the colliders on it and its children) move with physics.
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/registry.h"

class b2Body;

namespace qx {

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

/// Units are the canvas's: positions in canvas units, velocities in canvas units/s, angles in
/// degrees. Dynamic and kinematic bodies write their pose back to the object after each step;
/// moving the object by code teleports the body. Field changes take effect at the next step.
class Rigidbody2D : public Component {
 public:
  BodyType bodyType = BodyType::Dynamic;
  float gravityScale = 1;
  /// Mass in kg; 0 or less means computed from the colliders' density.
  float mass = 0;
  float linearDrag = 0;
  float angularDrag = 0.05f;
  bool fixedRotation = false;
  /// Off: the body and its colliders take no part in physics (no contacts, no queries).
  bool simulated = true;

  static void Bind(Binder& b);

  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;  ///< degrees/s, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);
  /// The body's position (canvas units) and rotation (degrees).
  Vec2 position() const;
  float rotation() const;
  /// The mass the body has (computed or set).
  float Mass() const;

  /// Kinematic bodies travel to `target` during the next step (pushing dynamic bodies on the
  /// way); other bodies are placed there at the next step.
  void MovePosition(Vec2 target);
  void MoveRotation(float degrees);
  /// Force in kg·canvas units/s² (or an impulse in kg·canvas units/s), applied at the next step.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  /// Torque in kg·canvas units²/s² (or an angular impulse), applied at the next step.
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  b2Body* body_ = nullptr;
  Vec2 velocity_;  ///< held until the body exists
  float angularVelocity_ = 0;
  std::optional<Vec2> movePosition_;
  std::optional<float> moveRotation_;
  Vec2 force_, impulse_;
  float torque_ = 0, angularImpulse_ = 0;
  bool restoreVelocity_ = false;  ///< a kinematic move borrowed the velocity for one step
  Vec2 keptVelocity_;
  float keptAngular_ = 0;
  Vec2 lastPos_;
  float lastRot_ = 0;
  bool massDirty_ = true;  ///< fixtures changed since the mass was set
  float appliedMass_ = 0;
};

}  // namespace qx

QX_ENUM_NAMES(qx::BodyType, "Dynamic", "Kinematic", "Static");
QX_ENUM_NAMES(qx::ForceMode, "Force", "Impulse");
