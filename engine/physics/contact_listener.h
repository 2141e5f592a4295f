#pragma once
// Box2D's contact callbacks run inside the step: they only note what the dispatch after the
// step needs (the approach velocity of a new contact), never call game code.
#include <box2d/box2d.h>

#include "engine/physics/physics_system.h"

namespace qx {

class PhysicsSystem::Listener : public b2ContactListener {
 public:
  explicit Listener(PhysicsSystem& system) : system_(system) {}
  void BeginContact(b2Contact* contact) override;

 private:
  PhysicsSystem& system_;
};

}  // namespace qx
