#pragma once
// The 2D physics of a scene: one Box2D world per scene, stepped at the engine's fixed rate,
// with trigger and contact callbacks raised after each step and mouse-style press events on
// colliders.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/engine.h"

class b2World;
class b2Body;

namespace qx {

class Collider2D;
class Rigidbody2D;
struct Collision2D;

/// A hit of PhysicsSystem::RaycastAll.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;   ///< world, canvas units
  Vec2 normal;  ///< zero for colliders that contain the ray's origin
  float distance = 0;
};

/// Box2D works in metres: 100 canvas units are 1 m. Gravity comes from the scene file's
/// top-level "gravity": [x, y] (canvas units/s², default (0, -981)).
///
/// Each fixed step: bodies and fixtures are built for colliders that became live, objects moved
/// by code teleport their bodies, pending moves and forces apply, the world steps, dynamic and
/// kinematic bodies write their pose back to their objects, then contact callbacks run:
/// exits, then enters, then stays (a pair's first step gives its enter only), each pair in a
/// stable order, to every active and enabled component of both objects (and of each
/// collider's Rigidbody2D object when that differs).
/// A pair is a trigger pair when either collider is a trigger. Trigger pairs report for any
/// body types, also two colliders without a Rigidbody2D; collision pairs need a dynamic body.
///
/// A collider that is disabled, deactivated or destroyed ends its pairs at once: the other side
/// gets the exit callback, and so does the collider's own object if it stays active and is not
/// being destroyed. Nothing is called into a scene that is being unloaded.
class PhysicsSystem : public EngineSystem {
 public:
  static constexpr float kUnitsPerMeter = 100;
  static constexpr Vec2 kDefaultGravity{0, -981};

  PhysicsSystem();
  ~PhysicsSystem() override;

  /// The physics system of the component's engine (nullptr while it is in no engine's tree).
  static PhysicsSystem* Of(const Component& c);

  Vec2 gravity();
  /// Gravity for the current scene (reset by the next scene's file).
  void SetGravity(Vec2 g);

  /// Every live collider containing the point, topmost first: drawing order reversed (later
  /// siblings and children on top, persistent objects over the scene; colliders of one object
  /// in component order).
  std::vector<Collider2D*> OverlapPointAll(Vec2 world);
  Collider2D* OverlapPoint(Vec2 world);
  /// Colliders containing `origin` first (distance 0, topmost first), then those the ray
  /// crosses within `distance`, nearest first. A zero direction gives the containing ones only.
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = 1e30f);

  /// Builds pending bodies and fixtures and moves bodies to their objects; queries call it.
  void Sync();

  // --- engine hooks ---
  void OnInput(Engine& e) override;
  void OnFixedStep(Engine& e, float dt) override;
  void OnSceneUnloading(Engine& e) override;
  /// 0 while a step would change anything: a body awake, a collider or body still to build or
  /// moved, resized or pushed by code, or a touching pair whose objects hear every step of it.
  double NextDue(Engine& e) override;

  // --- component hooks ---
  void Register(Collider2D& c);
  void Unregister(Collider2D& c);
  void Register(Rigidbody2D& rb);
  void Unregister(Rigidbody2D& rb);

  /// The Box2D world (tests, debug drawing); null until something needed it.
  b2World* world() const { return world_.get(); }

 private:
  class Listener;
  using PairKey = std::pair<uint64_t, uint64_t>;
  struct Pair {
    Weak<Collider2D> a, b;  ///< a has the lower id
    bool trigger = false;
    bool entered = false;  ///< the enter callback ran, so an exit is owed
  };
  struct Touching {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    bool trigger = false;
    std::vector<Vec2> points;
  };

  void EnsureWorld();
  void EnsureGravity();
  void DropWorld();
  void SyncBody(Rigidbody2D& rb);
  void SyncCollider(Collider2D& c);
  void ApplyMass(Rigidbody2D& rb);
  void DestroyFixtures(Collider2D& c);
  void ApplyPending(Rigidbody2D& rb, float dt);
  void WriteBack(Rigidbody2D& rb);
  void FollowOwnBody(Collider2D& c);
  bool BodyChanged(const Rigidbody2D& rb) const;
  bool ColliderChanged(const Collider2D& c) const;

  std::map<PairKey, Touching> GatherTouching();
  void AddSensorOverlaps(std::map<PairKey, Touching>& out);
  void DispatchContacts(std::map<PairKey, Touching> now);
  void EndPairsOf(Collider2D& c);
  enum class Phase { Enter, Stay, Exit };
  void Deliver(Collider2D& self, Collider2D& other, bool trigger, Phase phase, const std::vector<Vec2>& points,
               Vec2 relativeVelocity);
  Vec2 RelativeVelocity(const Collider2D& a, const Collider2D& b) const;
  static PairKey KeyOf(const Collider2D& a, const Collider2D& b);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::vector<Weak<Collider2D>> colliders_;
  std::vector<Weak<Rigidbody2D>> bodies_;
  std::map<PairKey, Pair> pairs_;
  std::map<PairKey, Vec2> beginVelocity_;  ///< a − b at the moment Box2D began the contact
  uint64_t nextId_ = 1;
  bool gravityKnown_ = false;  ///< the scene's gravity was applied (or code set one)
  Weak<Object> mouseTarget_;
};

/// Queries of the component's physics world; empty answers while it is in no engine's tree.
inline std::vector<Collider2D*> OverlapPointAll(const Component& c, Vec2 p) {
  auto* s = PhysicsSystem::Of(c);
  return s ? s->OverlapPointAll(p) : std::vector<Collider2D*>{};
}

}  // namespace qx
