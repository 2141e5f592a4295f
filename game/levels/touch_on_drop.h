#pragma once
// A tool the player carries over the scene and puts down on its target (a paint pot, a brush):
// while it is carried its collider is off, so it touches only what it is dropped on, not
// everything it passes on the way.
#include "engine/scene/registry.h"

namespace qx {

class TouchOnDrop : public Component {
 public:
  void OnStart() override;
  static void Bind(Binder&) {}
};

}  // namespace qx
