#pragma once
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "engine/tween/animator.h"

namespace qx {

class Level45_red : public Component {
 public:
  Weak<Object> bull;
  /// Once the road is clear the horn plays "Calm" and the car "Drive" (optional).
  Weak<Animator> car, horn;
  /// How far from the paddock's middle the bull may stop, how far above it, and how far aside
  /// the cloth is swept (canvas units).
  static constexpr float reach = 110, lift = 60, sweep = 260;

  void OnStart() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);

 private:
  bool over = false;
  Vec2 home;
};

}  // namespace qx
