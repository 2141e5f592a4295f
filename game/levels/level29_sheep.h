#pragma once
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace qx {

class Level29_Sheep : public Component {
 public:
  SpriteRef black;

  void OnStart() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);

  /// One answer for the whole flock; every sheep clears it when its scene starts.
  static bool& Over(Context& context);
};

}  // namespace qx
